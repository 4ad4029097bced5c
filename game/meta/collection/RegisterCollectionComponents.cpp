/*
 * Tells the component registry which types make up the collection popup and which of their members
 * a template can fill. Each entry pairs a name with a member pointer: Reference is used for
 * members pointing to a component and Object for those pointing to a GameObject. The panels go
 * through RegisterPanels, and the tabs, the slot and the popup follow in the public function. The
 * names are strings the compiler cannot check against the templates, so renaming one here has to
 * go together with the templates that use it.
 */
#include "game/meta/collection/RegisterCollectionComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frame/popups/PopupFields.h"
#include "game/meta/collection/CollectionBot.h"
#include "game/meta/collection/CollectionMenu.h"
#include "game/meta/collection/CollectionSlot.h"
#include "game/meta/collection/FriendInfo.h"
#include "game/meta/collection/Popup_Collection.h"
#include "game/meta/collection/SubMarineInfo.h"
#include "game/meta/collection/TreasureInfo.h"

namespace zuli {

namespace {

using engine::Button;
using engine::Image;
using engine::Text;

// Friend and treasure panels have the same reward layout, so one template lists the fields for
// both and a field added here reaches both. The word "template" before Reference is required
// because type depends on T; without it the compiler would read the angle bracket as a less-than
// sign.
template <class T>
void RewardInfoFields(engine::ComponentTypeBuilder<T> type) {
    type.template Reference<Text>("TitleText", &T::TitleText)
        .template Reference<Image>("MainImg", &T::MainImg)
        .template Reference<Image>("BarImg", &T::BarImg)
        .template Reference<Text>("BarText", &T::BarText)
        .template Reference<Text>("RewardText", &T::RewardText)
        .template Reference<Button>("RewardButton", &T::RewardButton)
        .template Reference<Text>("RewardButtonText", &T::RewardButtonText)
        .Object("AlarmImg", &T::AlarmImg);
}

void RegisterPanels(engine::ComponentRegistry& r) {
    // CostumeTableData and onEquipped are left out on purpose of the list: SetData and the popup's
    // Awake fill them at run time.
    r.Register<SubMarineInfo>("SubMarineInfo")
        .Reference<Text>("TitleText", &SubMarineInfo::TitleText)
        .Reference<Image>("MainImg", &SubMarineInfo::MainImg)
        .Object("GradeNormal", &SubMarineInfo::GradeNormal)
        .Reference<Text>("NormalText", &SubMarineInfo::NormalText)
        .Object("GradeRare", &SubMarineInfo::GradeRare)
        .Reference<Text>("RareText", &SubMarineInfo::RareText)
        .Object("GradeEpic", &SubMarineInfo::GradeEpic)
        .Reference<Text>("EpicText", &SubMarineInfo::EpicText)
        .Reference<Text>("SkillText", &SubMarineInfo::SkillText)
        .Reference<Button>("ButtonEquip", &SubMarineInfo::ButtonEquip)
        .Reference<Text>("ButtonText", &SubMarineInfo::ButtonText);
    // The builder is handed over by value, which works as long as a copy still adds its fields to
    // the same registered type.
    RewardInfoFields(r.Register<FriendInfo>("FriendInfo"));
    RewardInfoFields(r.Register<TreasureInfo>("TreasureInfo"));
    r.Register<CollectionBot>("CollectionBot")
        .Reference<Text>("SubTitleText", &CollectionBot::SubTitleText)
        .Reference<Image>("BarImg", &CollectionBot::BarImg)
        .Reference<Text>("BarText", &CollectionBot::BarText)
        .Reference<Text>("RateTitleText", &CollectionBot::RateTitleText)
        .Reference<Text>("RateText", &CollectionBot::RateText)
        .Reference<Text>("SecTitleText", &CollectionBot::SecTitleText)
        .Reference<Text>("SecText", &CollectionBot::SecText);
}

}  // namespace

// Registers each type once, the panels first and the popup that refers to them last.
void RegisterCollectionComponents(engine::ComponentRegistry& r) {
    RegisterPanels(r);
    // The name Text stands for two things here: the engine's text type in the angle brackets and
    // the menu's own member behind the ampersand.
    r.Register<CollectionMenu>("CollectionMenu")
        .Object("On", &CollectionMenu::On)
        .Object("Off", &CollectionMenu::Off)
        .Object("Lock", &CollectionMenu::Lock)
        .Reference<Text>("Text", &CollectionMenu::Text)
        .Object("Alarm", &CollectionMenu::Alarm)
        .Reference<Button>("Btn", &CollectionMenu::Btn);
    // These fields serve costumes, friends and treasures alike, since the popup reuses one slot
    // template for all its tabs. What the slot shows comes from its Set...Slot call, not from the
    // template.
    r.Register<CollectionSlot>("CollectionSlot")
        .Reference<Text>("TitleText", &CollectionSlot::TitleText)
        .Reference<Image>("BaseBg", &CollectionSlot::BaseBg)
        .Object("GradeGroup", &CollectionSlot::GradeGroup)
        .Object("GradeNormal", &CollectionSlot::GradeNormal)
        .Reference<Text>("NormalText", &CollectionSlot::NormalText)
        .Object("GradeRare", &CollectionSlot::GradeRare)
        .Reference<Text>("RareText", &CollectionSlot::RareText)
        .Object("GradeEpic", &CollectionSlot::GradeEpic)
        .Reference<Text>("EpicText", &CollectionSlot::EpicText)
        .Object("Alarm", &CollectionSlot::Alarm)
        .Reference<Image>("MainImg", &CollectionSlot::MainImg)
        .Reference<Text>("Text", &CollectionSlot::Text)
        .Object("_checkImage", &CollectionSlot::_checkImage)
        .Reference<Button>("Btn", &CollectionSlot::Btn);
    // Kept in a variable because ScaleFields needs the builder as an argument before the chain of
    // the popup's own fields goes on.
    auto popup = r.Register<Popup_Collection>("Popup_Collection");
    ScaleFields(popup);
    // Some members end in an underscore because their plain name is already a type; the registered
    // name goes without it, as with "SubMarineInfo" for SubMarineInfo_. The open tab and the
    // opener's two callbacks are run-time state and stay unregistered.
    popup.Object("TitleKor", &Popup_Collection::TitleKor)
        .Object("TitleEng", &Popup_Collection::TitleEng)
        .Object("TitleJp", &Popup_Collection::TitleJp)
        .Reference<CollectionMenu>("SubMarineMenu", &Popup_Collection::SubMarineMenu)
        .Reference<CollectionMenu>("FriendMenu", &Popup_Collection::FriendMenu)
        .Reference<CollectionMenu>("TreasureMenu", &Popup_Collection::TreasureMenu)
        .Reference<SubMarineInfo>("SubMarineInfo", &Popup_Collection::SubMarineInfo_)
        .Reference<FriendInfo>("FriendInfo", &Popup_Collection::FriendInfo_)
        .Reference<TreasureInfo>("TreasureInfo", &Popup_Collection::TreasureInfo_)
        .Reference<engine::ScrollRect>("ScrollRect", &Popup_Collection::ScrollRect_)
        .Reference<engine::RectTransform>("Content", &Popup_Collection::Content)
        .Reference<CollectionBot>("CollectionBot", &Popup_Collection::CollectionBot_)
        .Reference<Button>("btnBack", &Popup_Collection::btnBack);
}

}  // namespace zuli
