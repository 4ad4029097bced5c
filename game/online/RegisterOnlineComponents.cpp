/*
 * Links type and field names, written as strings, to the C++ classes and members they stand for.
 * Each Register call names one component and returns a builder on which its fields are chained.
 * Field takes plain values, while Object and Reference take links to other things, Reference with
 * the component type spelled out. One field goes through a function that splits a text into a
 * list, because its member is not a plain value.
 */
#include "game/online/RegisterOnlineComponents.h"

#include <sstream>
#include <string>

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/ads/UIAdCard.h"
#include "game/online/ads/UIButton_InterstitialAD.h"
#include "game/online/ads/UIButton_MobileAds.h"
#include "game/online/ads/UIButton_NoAdsCheck.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "game/online/ads/UIPreload_RewarderAD.h"
#include "game/online/analytics/PushMessage.h"
#include "game/online/config/RemoteConfigUpdate.h"
#include "game/online/config/RemoteConfig_DisableUI.h"
#include "game/online/guards/UIDisableOffline.h"
#include "game/online/guards/UINetworkErrorCheck.h"

namespace zuli {

namespace {

// "Rewarded_Result, Rewarded_Roulette" -> the two slot names.
std::vector<std::string> SlotNames(const std::string& text) {
    std::vector<std::string> names;
    std::stringstream in(text);
    std::string name;
    // Each comma ends a piece, and an empty text gives no pieces and so an empty list.
    while (std::getline(in, name, ',')) {
        const auto first = name.find_first_not_of(" \t");
        // A piece that is empty or only blanks is skipped, so "a,,b" gives two names. Without
        // this, substr would be called with npos and throw.
        if (first == std::string::npos) continue;
        const auto last = name.find_last_not_of(" \t");
        // For " Rewarded_Roulette" first is 1 and last is 17, so 17 characters are kept from
        // position 1. Blanks inside a name stay.
        names.push_back(name.substr(first, last - first + 1));
    }
    return names;
}

}  // namespace

void RegisterOnlineComponents(engine::ComponentRegistry& r) {
    // The compiler checks the member pointers but not the strings. When a member is renamed, its
    // string has to stay as the templates spell it, odd spellings included.
    r.Register<UIButton_RewarderAD>("UIButton_RewarderAD")
        .Field("_adUnitID", &UIButton_RewarderAD::_adUnitID)
        .Field("_autoLoadAD", &UIButton_RewarderAD::_autoLoadAD)
        .Field("_autoAddListeneronClick", &UIButton_RewarderAD::_autoAddListeneronClick)
        .Object("_wait", &UIButton_RewarderAD::_wait)
        .Object("_freeObject", &UIButton_RewarderAD::_freeObject)
        .Object("_adObject", &UIButton_RewarderAD::_adObject);
    r.Register<UIButton_InterstitialAD>("UIButton_InterstitialAD").Field("_adUnitID", &UIButton_InterstitialAD::_adUnitID);
    r.Register<UIButton_NoAdsCheck>("UIButton_NoAdsCheck")
        .Object("_freeObject", &UIButton_NoAdsCheck::_freeObject)
        .Object("_adObject", &UIButton_NoAdsCheck::_adObject);
    // The template gives one text where the member is a list, so a function does the setting. It
    // replaces the whole list and does not add to it. The value type is written out because it
    // cannot be taken from a member pointer here.
    r.Register<UIPreload_RewarderAD>("UIPreload_RewarderAD")
        .Field<std::string>("_adUnitIDs", [](UIPreload_RewarderAD& p, std::string text) { p._adUnitIDs = SlotNames(text); });
    // A type with no fields is still registered, since its name is what a template uses to ask for
    // it.
    r.Register<UIButton_MobileAds>("UIButton_MobileAds");
    r.Register<UIAdCard>("UIAdCard")
        .Reference<engine::Text>("countdownText", &UIAdCard::countdownText)
        .Reference<engine::Button>("closeButton", &UIAdCard::closeButton)
        .Reference<engine::Image>("progressFill", &UIAdCard::progressFill)
        .Field("rewardedSeconds", &UIAdCard::rewardedSeconds)
        .Field("interstitialSeconds", &UIAdCard::interstitialSeconds);
    r.Register<RemoteConfigUpdate>("RemoteConfigUpdate");
    r.Register<PushMessage>("PushMessage");
    r.Register<UIDisableOffline>("UIDisableOffline").Field("CheckAnonymous", &UIDisableOffline::CheckAnonymous);
    r.Register<UINetworkErrorCheck>("UINetworkErrorCheck");
    r.Register<RemoteConfig_DisableUI>("RemoteConfig_DisableUI").Field("Key", &RemoteConfig_DisableUI::Key);
}

}  // namespace zuli
