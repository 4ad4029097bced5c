/*
 * Set fills the offer from the define table, stores three callbacks and starts the countdown.
 * Paying, an earned ad reward, the back key or the timeout each end it through SetHide, which
 * stops the countdown and drops the callbacks. fduration is shared by the countdown routine and
 * the taps that shorten it, while holdTimer, set by the ad and by focus changes, freezes it.
 */
#include "game/run/Popup_Playon.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/SB.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "game/run/BattleManager.h"
#include "game/run/PopupIcons.h"
#include "game/run/RunWiring.h"

namespace zuli {

namespace {

using DT = defineList::DefineType;

// Without a BattleManager or its tables each value reads as 0.
int Define(DT type) {
    const TableManager* tables = BattleManager::IsInstanceExists() ? BattleManager::Instance().Tables() : nullptr;
    return tables ? tables->definelist.GetValue(type) : 0;
}

// Coins already spent in this run (boosters, an earlier continue) count against the balance.
bool CanPay() {
    if (!BattleManager::IsInstanceExists()) return false;
    const int64_t used = BattleManager::Instance().iUseCoin;
    // With 500 coins, 300 already used and a price of 200 the offer can be paid, as 500 >= 500;
    // with 301 used it cannot.
    return CurrentRunSetup().user.coin >= used + Define(DT::ReviveValue);
}

std::string PlusSeconds(int seconds) { return "+ " + std::to_string(seconds) + "sec"; }

}  // namespace

// Callbacks, countdown state and listener numbers are not copied, so a clone starts with no offer
// running.
Popup_Playon::Popup_Playon(const Popup_Playon& other)
    : UIPopupScale(other),
      TitleText(other.TitleText),
      ItemObj_(other.ItemObj_),
      MainText(other.MainText),
      ItemCashImg1(other.ItemCashImg1),
      ItemCashImg2(other.ItemCashImg2),
      ItemText1(other.ItemText1),
      ItemText2(other.ItemText2),
      ItemTimeText1(other.ItemTimeText1),
      ItemTimeText2(other.ItemTimeText2),
      rewarderAD(other.rewarderAD),
      btnMinusTime(other.btnMinusTime) {}

void Popup_Playon::OnCloned(const engine::CloneMap& map) {
    UIPopupScale::OnCloned(map);
    TitleText = map.Map(TitleText);
    ItemObj_ = map.Map(ItemObj_);
    MainText = map.Map(MainText);
    ItemCashImg1 = map.Map(ItemCashImg1);
    ItemCashImg2 = map.Map(ItemCashImg2);
    ItemText1 = map.Map(ItemText1);
    ItemText2 = map.Map(ItemText2);
    ItemTimeText1 = map.Map(ItemTimeText1);
    ItemTimeText2 = map.Map(ItemTimeText2);
    rewarderAD = map.Map(rewarderAD);
    btnMinusTime = map.Map(btnMinusTime);
}

void Popup_Playon::Awake() {
    UIPopupScale::Awake();
    if (ItemObj_) listenPay_ = ItemObj_->onClick.AddListener([this] { EventItem1Click(); });
    if (btnMinusTime) listenTap_ = btnMinusTime->onClick.AddListener([this] { OnMinusTime(); });
    BindRewarded();
}

void Popup_Playon::BindRewarded() {
    if (!rewarderAD) return;
    rewarderAD->OnAdOpening = [this](std::string_view, float) {
        holdTimer = true;
        // Clears the flag so that a reward from an earlier ad cannot count for this one.
        hasReward = false;
    };
    // The reward is only noted here; the run restarts in OnAdsClosed, once the ad has closed.
    rewarderAD->OnUserEarnedReward = [this](const services::AdReward*) { hasReward = true; };
    rewarderAD->OnAdsClosed = [this](std::string_view, float) {
        const bool rewarded = hasReward;
        holdTimer = false;
        hasReward = false;
        if (!rewarded) return;  // closed early: the offer stays and the countdown runs on
        // This path restarts the run directly; EventItemUse2 is not called, and SetHide drops it.
        if (BattleManager::IsInstanceExists()) BattleManager::Instance().PlayerAdReStart();
        SetHide();
    };
}

void Popup_Playon::Set(OnMsgBoxEvent pay, OnMsgBoxEvent item2, OnMsgBoxEvent close) {
    if (TitleText) TitleText->SetText(LocalString::Get("text_gameover"));
    if (ItemText2) ItemText2->SetText(LocalString::Get("text_gameover_ads"));
    const int type = Define(DT::ReviveType);
    if (ItemCashImg1) ItemCashImg1->SetSpritePath(PopupIcons::Currency(type));
    if (ItemText1) ItemText1->SetText(SB::NumberStr(static_cast<int64_t>(Define(DT::ReviveValue))));
    if (ItemTimeText1) ItemTimeText1->SetText(PlusSeconds(Define(DT::ReviveGoldTime)));
    if (ItemTimeText2) ItemTimeText2->SetText(PlusSeconds(Define(DT::ReviveAdTime)));
    if (ItemObj_) ItemObj_->SetInteractable(CanPay());
    EventItemUse1 = std::move(pay);
    EventItemUse2 = std::move(item2);
    EventClose = std::move(close);
    holdTimer = false;
    // A countdown left from an earlier showing must stop first, or two routines would both add to
    // fduration.
    StopRoutine(coEnd);
    fduration = 0;
    ShowSeconds(Define(DT::ReviveUseTime));
    // A kept popup shown from inside a frame's walk becomes active at the walk's end.
    countdownDue_ = !isActiveAndEnabled();
    if (!countdownDue_) coEnd = StartRoutine(coEndProcess(Define(DT::ReviveUseTime)));
}

void Popup_Playon::OnEnable() {
    // Set and OnEnable share the start of the countdown: countdownDue_ is true only when Set could
    // not start it, so an enable with nothing due starts nothing.
    if (!countdownDue_) return;
    countdownDue_ = false;
    coEnd = StartRoutine(coEndProcess(Define(DT::ReviveUseTime)));
}

void Popup_Playon::ShowSeconds(int seconds) {
    if (MainText) MainText->SetText(std::to_string(seconds));
}

// With 5 seconds the label shows 5, then 4 once fduration passes 1, and so on; past 5 it shows 0
// and the popup closes in the same frame. The label drops at most one step a frame, so after a
// long frame it catches up over the next ones.
engine::Routine Popup_Playon::coEndProcess(int seconds) {
    fduration = 0;
    int next = 1;
    ShowSeconds(seconds);
    for (;;) {
        co_await engine::NextFrame();
        if (holdTimer) continue;
        // Unscaled: the game stands still (time scale 0) while the offer is up.
        fduration += engine().time().unscaledDeltaTime();
        if (fduration > static_cast<float>(next)) {
            ShowSeconds(seconds - next);
            ++next;
        }
        if (fduration > static_cast<float>(seconds)) {
            // The handle is emptied first because EventCloseClick leads to SetHide, whose
            // StopRoutine would otherwise be given the routine that is still running this code.
            coEnd = {};
            EventCloseClick();
            co_return;
        }
    }
}

void Popup_Playon::Update() {
    engine::InputSystem* input = engine().input();
    if (!input) return;
    if (input->GetFocusLost()) OnApplicationPause(true);
    // Checked after the loss, so when both fall in one frame the countdown goes on.
    if (input->GetFocusGained()) OnApplicationPause(false);
}

void Popup_Playon::OnMinusTime() {
    const float left = static_cast<float>(Define(DT::ReviveUseTime)) - fduration;
    // A tap counts only with more than a second left, so taps alone never end the offer: of 5
    // seconds, 3.9 becomes 4.9, and the next tap does nothing.
    if (left > 1) fduration += 1;
}

void Popup_Playon::EventItem1Click() {
    // Taken out before SetHide clears the member, and run after the popup has closed, so the
    // callback may call Set again without SetHide wiping it.
    OnMsgBoxEvent pay = std::move(EventItemUse1);
    SetHide();
    if (pay) pay();
}

void Popup_Playon::EventItem2Click() {
    OnMsgBoxEvent item2 = std::move(EventItemUse2);
    SetHide();
    if (item2) item2();
}

void Popup_Playon::EventCloseClick() {
    OnMsgBoxEvent close = std::move(EventClose);
    SetHide();
    if (close) close();
}

void Popup_Playon::SetHide() {
    // Hidden before it ever became active, the popup must not start its countdown at a later
    // enable.
    countdownDue_ = false;
    EventItemUse1 = nullptr;
    EventItemUse2 = nullptr;
    EventClose = nullptr;
    StopRoutine(coEnd);
    ClosePopup(false);
}

// Stops the countdown and closes, but runs no callback and leaves the stored ones in place.
void Popup_Playon::OnClose() {
    StopRoutine(coEnd);
    ClosePopup(false);
}

}  // namespace zuli
