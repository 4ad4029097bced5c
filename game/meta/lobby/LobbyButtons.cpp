// The lobby's buttons: the booster panel, the start of a run and the entry buttons.
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/meta/attendance/Popup_Attendance.h"
#include "game/meta/collection/Popup_Collection.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/meta/ranking/Popup_Rank.h"
#include "game/meta/settings/Popup_Settings.h"
#include "game/meta/shop/UIShopPage.h"
#include "game/online/web/WebApiManager.h"
#include "game/online/account/AccountManager.h"
#include "game/run/BattleManager.h"
#include "game/run/BoosterSlot.h"

namespace zuli {

namespace {

using DefineType = defineList::DefineType;

// Ties a booster slot's saved choice to the two define entries that give its currency and its
// price.
struct SlotRule {
    const char* pref;
    DefineType type;
    DefineType value;
};
constexpr SlotRule kSlots[] = {
    {PrefKeys::Slot1, DefineType::BoosterSlotType_1, DefineType::BoosterSlotValue_1},
    {PrefKeys::Slot2, DefineType::BoosterSlotType_2, DefineType::BoosterSlotValue_2},
    {PrefKeys::Slot3, DefineType::BoosterSlotType_3, DefineType::BoosterSlotValue_3},
};
// The currency codes as they stand in the define table; GameStart refuses to start on another
// value.
constexpr int kCashCoin = 1;
constexpr int kCashDia = 2;

}  // namespace

void LobbyScreen::BoosterModeOn() {
    if (BoosterObj) BoosterObj->SetActive(true);
    ChooseCaption();
    if (StartImg) {
        // The running bob has to end before the position is touched, or it would go on writing to
        // it beside the new one.
        startBob_->Kill();
        // The resting height is read a single time, before the first bob. Killing the bob leaves
        // the image wherever it was, so reading again on a later opening would let the base drift
        // upwards.
        if (!startBased_) {
            startBase_ = StartImg->anchoredPosition().y;
            startBased_ = true;
        }
        engine::RectTransform* rect = StartImg;
        rect->SetAnchoredPosition({rect->anchoredPosition().x, startBase_});
        // The bob rises by 0.5 plus 10 scaled units: 10.5 at a scale of 1, 20.5 at a scale of 2.
        // Without a root the scale counts as 1.
        const float scale = UIMainRoot::Instance() ? UIMainRoot::Instance()->ScaleFactor().y : 1.0f;
        *startBob_ = engine().tweens()
                         .To([rect] { return rect->anchoredPosition().y; },
                             [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); },
                             startBase_ + 0.5f + 10 * scale, 1)
                         .SetEase(engine::Ease::InQuad)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .SetLink(rect->gameObject());
    }
    if (!SessionBoosters.empty()) StartRoutine(TapSessionBoosters());
}

engine::Routine LobbyScreen::TapSessionBoosters() {
    // After the slots have been set up afresh as the panel became active.
    co_await engine::NextFrame();
    // A slot with bClickBtn already set is not tapped again, and a number other than 1, 2 or 3
    // finds no button and is skipped.
    for (const int slot : SessionBoosters) {
        BoosterSlot* button = slot == 1 ? Slot1 : slot == 2 ? Slot2 : slot == 3 ? Slot3 : nullptr;
        if (button && !button->bClickBtn) button->ButtonClick();
    }
}

void LobbyScreen::BoosterModeBack() {
    startBob_->Kill();
    if (BoosterObj) BoosterObj->SetActive(false);
}

// Checks whether the chosen boosters can be paid for and then switches to the game. Prices are
// taken from local copies, so the account is not charged here. They add up per currency: with 500
// coins and two slots at 300 coins each, the copy ends at -100 and the message appears, although
// either slot alone would be affordable.
void LobbyScreen::GameStart() {
    ScreenManager& screens = ScreenManager::Instance();
    // A second tap during the screen change must not start another one.
    if (screens.isSwitching()) return;
    const TableManager* t = tables();
    if (!t) return;
    int64_t coin = AccountManager::Instance().Coin();
    int64_t dia = AccountManager::Instance().Cash();
    engine::PlayerPrefs& prefs = engine().prefs();
    for (int i = 0; i < 3; ++i) {
        const SlotRule& rule = kSlots[i];
        // The first slot does not count while SlotTutorial is set, so its price is not asked for
        // then.
        const bool chosen = i == 0 ? prefs.GetInt(PrefKeys::SlotTutorial) == 0 && prefs.GetInt(rule.pref) > 0
                                   : prefs.GetInt(rule.pref) > 0;
        if (!chosen) continue;
        const int type = t->definelist.GetValue(rule.type);
        const int64_t price = t->definelist.GetValue(rule.value);
        if (type == kCashDia) {
            dia -= price;
        } else if (type == kCashCoin) {
            coin -= price;
        } else {
            engine().log().Error("===================== Item Type Error : ", type);
            return;
        }
    }
    if (coin >= 0 && dia >= 0) {
        startBob_->Kill();
        screens.Set(ScreenState::Game);
        return;
    }
    engine().log().Info("GameStart not enough: coin ", coin, ", dia ", dia);
    UIPopupManager::Instance().ShowMsgBox(LocalString::Get("msg_not_enough"));
}

void LobbyScreen::ComingSoon() { UIPopupManager::Instance().ShowMsgBox(LocalString::Get("text_lobby_coming_soon")); }

// The page opens only once the server has answered. The callback looks the lobby up afresh instead
// of capturing it, since it may be gone by then. The shop info is stored before the page is shown,
// so the page finds it there.
void LobbyScreen::Shop() {
    WebApiManager::Instance().Request_ShopInfo(
        [](const TavorneWebApi::ShopInfo_Response& info) {
            UIShopPage::SetShopInfo(info);
            LobbyScreen* lobby = Instance();
            UIShopPage* page = lobby ? lobby->ShopPage() : nullptr;
            if (!page) return;
            page->ShowCostumePage();
            // The tutorial's mask goes where the page's buttons stand once it has opened.
            if (LobbyTutorial.isShown && LobbyTutorial.isShown()) BattleManager::Instance().TutorialDelay(0.1f);
        },
        [](const std::string&) {
            // No message box during the tutorial, where it would come on top of the guided step.
            if (LobbyTutorial.isShown && LobbyTutorial.isShown()) return;
            UIPopupManager::Instance().ShowMsgBox(LocalString::Get("text_internet_connection"));
        });
}

UIShopPage* LobbyScreen::ShopPage() {
    // The page lives on the interface root's popup layer, as its template is laid out for it;
    // the lobby holds the one it made (or found) there.
    if (!shopPage_) shopPage_ = UIShopPage::Instance ? UIShopPage::Instance : UIShopPage::Create();
    return shopPage_;
}

void LobbyScreen::Collection() {
    if (_collectionAlarm) _collectionAlarm->SetActive(false);
    auto* popup = UIPopupManager::Instance().ShowPopup<Popup_Collection>(PopupType::Collection, true, false);
    if (!popup) return;
    // Looks up the lobby at each call, because the popup is reused and may keep this callback
    // longer than the lobby exists.
    popup->SetPlayerCostume = [](int costumeId) {
        LobbyScreen* lobby = Instance();
        const TableManager* tables = lobby ? lobby->tables() : nullptr;
        if (!tables) return;
        if (const costumeRow* row = tables->costumelist.GetRow(costumeId)) lobby->SetPlayerCostume(*row);
    };
    // Needed at every opening: closing left no tab open, and this call selects the costumes and
    // fills the list. It follows the callback above so that the popup is fully wired before it
    // shows anything.
    popup->SetSubMarine();
    CheckTutorialBackButton(popup->gameObject(), true);
}

// The popup opens only after the ranking call has succeeded; on failure a connection message takes
// its place.
void LobbyScreen::Ranking() {
    AccountManager::Instance().RankDatatoServer(
        1, 20,
        [] {
            if (auto* popup = UIPopupManager::Instance().ShowPopup<Popup_Rank>(PopupType::Rank, true, false))
                popup->SetWorldRankData();
        },
        [] { UIPopupManager::Instance().ShowMsgBox(LocalString::Get("text_internet_connection")); });
}

void LobbyScreen::WeeklyPass() { OpenAttendance(); }

void LobbyScreen::OpenAttendance() {
    if (auto* popup = UIPopupManager::Instance().ShowPopup<Popup_Attendance>(PopupType::Attendance, true, false))
        popup->Set();
}

void LobbyScreen::Option() {
    if (auto* popup = UIPopupManager::Instance().ShowPopup<Popup_Settings>(PopupType::Setting, true, false))
        popup->SetSetting();
}

void LobbyScreen::AddGold() {
    ComingSoon();
    UpdateGold();
}

void LobbyScreen::AddDia() {
    ComingSoon();
    UpdateDia();
}

}  // namespace zuli
