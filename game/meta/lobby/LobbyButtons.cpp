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
#include "game/meta/lobby/LobbyScreen.h"
#include "game/online/account/AccountManager.h"
#include "game/run/BoosterSlot.h"

namespace zuli {

namespace {

using DefineType = defineList::DefineType;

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
constexpr int kCashCoin = 1;
constexpr int kCashDia = 2;

}  // namespace

void LobbyScreen::BoosterModeOn() {
    if (BoosterObj) BoosterObj->SetActive(true);
    ChooseCaption();
    if (StartImg) {
        startBob_->Kill();
        if (!startBased_) {
            startBase_ = StartImg->anchoredPosition().y;
            startBased_ = true;
        }
        engine::RectTransform* rect = StartImg;
        rect->SetAnchoredPosition({rect->anchoredPosition().x, startBase_});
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
    for (const int slot : SessionBoosters) {
        BoosterSlot* button = slot == 1 ? Slot1 : slot == 2 ? Slot2 : slot == 3 ? Slot3 : nullptr;
        if (button && !button->bClickBtn) button->ButtonClick();
    }
}

void LobbyScreen::BoosterModeBack() {
    startBob_->Kill();
    if (BoosterObj) BoosterObj->SetActive(false);
}

void LobbyScreen::GameStart() {
    ScreenManager& screens = ScreenManager::Instance();
    if (screens.isSwitching()) return;
    const TableManager* t = tables();
    if (!t) return;
    int64_t coin = AccountManager::Instance().Coin();
    int64_t dia = AccountManager::Instance().Cash();
    engine::PlayerPrefs& prefs = engine().prefs();
    for (int i = 0; i < 3; ++i) {
        const SlotRule& rule = kSlots[i];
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

// Until the shop lands: Request_ShopInfo, then UIShopPage::SetShopInfo and the page shown.
void LobbyScreen::Shop() { ComingSoon(); }

void LobbyScreen::Collection() {
    if (_collectionAlarm) _collectionAlarm->SetActive(false);
    // Until the collection lands: the Collection popup, SetSubMarine, CheckTutorialBackButton.
    ComingSoon();
}

// Until the ranking lands: RankDatatoServer(1, 20, ...), then the Rank popup's world tab.
void LobbyScreen::Ranking() { ComingSoon(); }

void LobbyScreen::WeeklyPass() { OpenAttendance(false); }

void LobbyScreen::OpenAttendance(bool byItself) {
    // Until the calendar lands: the Attendance popup and its Set(). On arrival the red dot on
    // the button says that today's reward is open.
    if (!byItself) ComingSoon();
}

// Until the settings land: the Setting popup and its SetSetting().
void LobbyScreen::Option() { ComingSoon(); }

void LobbyScreen::AddGold() {
    ComingSoon();
    UpdateGold();
}

void LobbyScreen::AddDia() {
    ComingSoon();
    UpdateDia();
}

}  // namespace zuli
