/*
 * Shows one calendar day with its two rewards and claims the advertisement reward from the server.
 * The popup fills a slot with Set, then adds check marks and the button state, in that order
 * because Set hides both marks. When the rewarded advertisement reports its reward, the slot sends
 * the claim, and only a successful answer calls the popup back, updates the account data and turns
 * the button to complete.
 */
#include "game/meta/attendance/AttendanceSlot.h"

#include "game/meta/CloneRefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/utilities/SB.h"
#include "game/frame/widgets/UIIndicators.h"
#include "game/online/account/AccountManager.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "game/online/web/WebApiManager.h"

namespace zuli {

namespace {

// The picture and count of one reward: type 2 (diamond) shows picture 1, any other the coin.
void ShowItem(const TableManager& tables, int32_t itemId, int32_t value, StateToggle* picture, engine::Text* count) {
    const item_defineRow* item = tables.item_defineList.GetRow(itemId);
    // An item without a row leaves the picture and count as they were; otherwise a value of 50 is
    // written as "x50".
    if (!item) return;
    if (picture) picture->Set(item->type == static_cast<int32_t>(TableManager::ItemDefineType::cash) ? 1 : 0);
    if (count) count->SetText(SB::Str("x", value));
}

}  // namespace

// Copies only the template references, which OnCloned then re-points. The callback, row, button
// state, listener id and life_ start fresh: a shared life_ would keep the original's pending
// answers from seeing that it is gone.
AttendanceSlot::AttendanceSlot(const AttendanceSlot& other)
    : engine::Component(other),
      normalBGObj(other.normalBGObj),
      selectedBGObj(other.selectedBGObj),
      titleText(other.titleText),
      upperItem(other.upperItem),
      bottomItem(other.bottomItem),
      upperCount(other.upperCount),
      bottomCount(other.bottomCount),
      upperCheckMarkObj(other.upperCheckMarkObj),
      bottomCheckMarkObj(other.bottomCheckMarkObj),
      disableAdButtonObj(other.disableAdButtonObj),
      disableAdButtonText(other.disableAdButtonText),
      enableAdButtonObj(other.enableAdButtonObj),
      rewardAdButton(other.rewardAdButton),
      disableAdButton(other.disableAdButton) {}

void AttendanceSlot::OnCloned(const engine::CloneMap& map) {
    engine::Component::OnCloned(map);
    RemapRefs(map, normalBGObj, selectedBGObj, titleText, upperItem, bottomItem, upperCount, bottomCount,
               upperCheckMarkObj, bottomCheckMarkObj, disableAdButtonObj, disableAdButtonText, enableAdButtonObj,
               rewardAdButton, disableAdButton);
}

void AttendanceSlot::Awake() {
    if (disableAdButton) disableListener_ = disableAdButton->onClick.AddListener([this] { OnDisableAdButton(); });
    // Earning the reward only starts the claim; nothing is marked as taken until the server has
    // answered.
    if (rewardAdButton)
        rewardAdButton->OnUserEarnedReward = [this](const services::AdReward*) { OnAdRewardEarned(); };
}

void AttendanceSlot::OnDestroy() {
    // The check mark's tween carries this slot as its target, so this call finds and stops it.
    engine().tweens().Kill(this);
    if (disableAdButton && disableListener_ >= 0) disableAdButton->onClick.RemoveListener(disableListener_);
    disableListener_ = -1;
}

void AttendanceSlot::OnEnable() { RewriteTitle(); }

void AttendanceSlot::RewriteTitle() {
    // Data is null until Set has run, so an earlier OnEnable leaves the title alone. Later ones
    // write it again in the language of the moment.
    if (titleText && Data) titleText->SetText(SB::FormatStr(LocalString::Get("text_attendance_times"), Data->id));
}

void AttendanceSlot::Set(const attendanceRow& data, bool selected, std::function<void()> callback,
                         const TableManager& tables) {
    // Only the address is kept, so the table row must outlive its use by this slot.
    Data = &data;
    if (upperCheckMarkObj) upperCheckMarkObj->SetActive(false);
    if (bottomCheckMarkObj) bottomCheckMarkObj->SetActive(false);
    if (selectedBGObj) selectedBGObj->SetActive(selected);
    if (normalBGObj) normalBGObj->SetActive(!selected);
    RewriteTitle();
    callbackAdReward = std::move(callback);
    ShowItem(tables, data.item_id, data.item_value, upperItem, upperCount);
    ShowItem(tables, data.ad_item_id, data.ad_item_value, bottomItem, bottomCount);
}

void AttendanceSlot::SetAdButton(State state) {
    adRewardState = state;
    const bool ready = state == State::ready;
    if (enableAdButtonObj) enableAdButtonObj->SetActive(ready);
    // Exactly one of the two button objects shows. Past and future share the "text_attendance_get"
    // label on the disabled one, and only complete has its own.
    if (disableAdButtonObj) disableAdButtonObj->SetActive(!ready);
    if (!ready && disableAdButtonText) disableAdButtonText->SetText(LocalString::Get(GetRewardButtonStringKey()));
}

std::string_view AttendanceSlot::GetRewardButtonStringKey() const {
    return adRewardState == State::complete ? "text_attendance_complete" : "text_attendance_get";
}

void AttendanceSlot::SetCheckMark(int type, bool isAnimation) {
    engine::GameObject* mark = type == 0 ? upperCheckMarkObj : bottomCheckMarkObj;
    if (!mark) return;
    mark->SetActive(true);
    if (!isAnimation) return;
    engine::Transform& t = mark->transform();
    // An animated mark drops in from three times its size to one within 0.2 seconds; a mark set
    // without animation appears at once.
    t.SetLocalScale({3, 3, 3});
    engine().tweens().Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::OutBounce).SetTarget(this);
}

engine::Transform* AttendanceSlot::GetCoinPosition(int type) const {
    engine::GameObject* mark = type == 0 ? upperCheckMarkObj : bottomCheckMarkObj;
    // The transform is given even while the mark is hidden, so it can serve as a position before
    // the reward is granted.
    return mark ? &mark->transform() : nullptr;
}

void AttendanceSlot::OnDisableAdButton() {
    // Tells the player why the button is disabled: the reward is taken, the day has gone by, or
    // the day is still to come.
    const char* key = adRewardState == State::complete ? "text_attendance_msg_complete"
                      : adRewardState == State::past   ? "text_attendance_msg_past"
                                                       : "text_attendance_msg_future";
    UIPopupManager::Instance().ShowMsgBox(LocalString::Get(key));
}

void AttendanceSlot::OnAdRewardEarned() {
    // Type 1 is the advertisement reward's mark; the same point is passed for all three arguments,
    // and it is null if the slot has no such mark.
    engine::Transform* point = GetCoinPosition(1);
    WebApiManager::Instance().SetCollectPoint(point, point, point);
    WebApiManager::Instance().Request_AttendanceAdReward(
        [this, alive = std::weak_ptr<int>(life_)](const TavorneWebApi::Attendance_Response& answer) {
            // This test comes before any use of a member, because the answer may arrive after the
            // slot has been destroyed.
            if (alive.expired()) return;
            // A refusal comes as an answer with its error code: nothing was granted.
            if (answer.err_code != 0) {
                engine().log().Error("Request_AttendanceReward Error");
                return;
            }
            // For slots filled by the popup this puts the animated mark on today's slot, before
            // the reward is recorded and the button changes.
            if (callbackAdReward) callbackAdReward();
            auto& attendance = AccountManager::Instance().UserData.attendance;
            // Days count from one and the list from zero, so day 3 sets entry 2. A day of 0 or one
            // beyond the list records nothing, yet the button still turns to complete.
            const int index = attendance.day_count - 1;
            if (index >= 0 && static_cast<size_t>(index) < attendance.ad_reward.size())
                attendance.ad_reward[static_cast<size_t>(index)] = true;
            SetAdButton(State::complete);
        },
        [this, alive = std::weak_ptr<int>(life_)] {
            // The log is reached through the slot as well, so a late failure passes silently.
            if (!alive.expired()) engine().log().Error("Request_AttendanceReward Error");
        });
}

}  // namespace zuli
