/*
 * Fills the attendance calendar from the tables and the account's data, and claims the day's
 * reward. Set gives each slot its row, marks and button state, then asks the server for today's
 * reward if the account says it is due. Answers find today's slot again through Today, and both
 * rewards are recorded in the account data, so the next Set shows them as taken.
 */
#include "game/meta/attendance/Popup_Attendance.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/meta/CloneRefs.h"
#include "game/meta/attendance/AttendanceSlot.h"
#include "game/online/account/AccountManager.h"
#include "game/online/web/WebApiManager.h"

namespace zuli {

// The pointers copied here still lead into the original's tree until OnCloned re-points them. The
// listener id and life_ are not taken over, as they belong to the original's own button and
// requests.
Popup_Attendance::Popup_Attendance(const Popup_Attendance& other)
    : UIPopupScale(other),
      slotData(other.slotData),
      TitleKor(other.TitleKor),
      TitleEng(other.TitleEng),
      TitleJp(other.TitleJp),
      btnOption(other.btnOption) {}

void Popup_Attendance::OnCloned(const engine::CloneMap& map) {
    UIPopupScale::OnCloned(map);
    // Taken by reference so that each entry is replaced in place; empty entries stay empty.
    for (AttendanceSlot*& slot : slotData) RemapRefs(map, slot);
    RemapRefs(map, TitleKor, TitleEng, TitleJp, btnOption);
}

void Popup_Attendance::Awake() {
    UIPopupScale::Awake();
    if (btnOption) optionListener_ = btnOption->onClick.AddListener([this] { ClickOption(); });
}

void Popup_Attendance::OnDestroy() {
    if (btnOption && optionListener_ >= 0) btnOption->onClick.RemoveListener(optionListener_);
    optionListener_ = -1;
}

void Popup_Attendance::OnEnable() {
    const Language lang = LocalString::lang;
    if (TitleKor) TitleKor->SetActive(lang == Language::ko);
    if (TitleJp) TitleJp->SetActive(lang == Language::jp);
    // English stands in for every language other than Korean and Japanese, so only one title shows
    // at a time.
    if (TitleEng) TitleEng->SetActive(lang != Language::ko && lang != Language::jp);
}

AttendanceSlot* Popup_Attendance::Today() const {
    // Day 1 is slot 0. A day count of 0, a day beyond the slots or an empty entry all give null,
    // which callers must check.
    const int index = AccountManager::Instance().UserData.attendance.day_count - 1;
    return index >= 0 && static_cast<size_t>(index) < slotData.size() ? slotData[static_cast<size_t>(index)] : nullptr;
}

void Popup_Attendance::Set() {
    AccountManager& account = AccountManager::Instance();
    const TableManager* tables = account.tables();
    // Without tables nothing is filled and no reward is requested.
    if (!tables) return;
    const auto& attendance = account.UserData.attendance;
    // A list shorter than the calendar counts its missing days as not taken.
    const auto at = [](const std::vector<bool>& list, int i) { return i >= 0 && static_cast<size_t>(i) < list.size() && list[i]; };
    int i = 1;
    for (const auto& entry : tables->attendanceList.Data) {
        const attendanceRow& row = entry.second;
        // Days go by position in the table, not by the row's id; rows beyond the last slot are
        // left out.
        if (static_cast<size_t>(i) > slotData.size()) break;
        AttendanceSlot* slot = slotData[static_cast<size_t>(i - 1)];
        if (slot) {
            // This must come before the marks below, since it hides both of them.
            slot->Set(row, i == attendance.day_count, [this] { OnAdReward(); }, *tables);
            if (at(attendance.reward, i - 1)) slot->SetCheckMark(0, false);
            AttendanceSlot::State state = AttendanceSlot::State::future;
            // On day 3 with only day 1's advertisement reward taken, slot 1 is complete, slot 2
            // past, slot 3 ready and slot 4 future.
            if (i <= attendance.day_count) {
                if (at(attendance.ad_reward, i - 1)) {
                    state = AttendanceSlot::State::complete;
                    slot->SetCheckMark(1, false);
                } else {
                    state = i == attendance.day_count ? AttendanceSlot::State::ready : AttendanceSlot::State::past;
                }
            }
            slot->SetAdButton(state);
        }
        ++i;
    }
    if (!account.IsTodayAttendance()) return;
    AttendanceSlot* today = Today();
    // Uses the position of the day's own mark, type 0, which Set has left hidden if the reward is
    // not yet taken.
    engine::Transform* point = today ? today->GetCoinPosition(0) : nullptr;
    WebApiManager::Instance().SetCollectPoint(point, point, point);
    WebApiManager::Instance().Request_AttendanceReward(
        [this, alive = std::weak_ptr<int>(life_)](const TavorneWebApi::Attendance_Response& answer) {
            if (alive.expired()) return;
            // A refusal comes as an answer with its error code: nothing was granted.
            if (answer.err_code != 0) {
                engine().log().Error("Request_AttendanceReward Error");
                return;
            }
            auto& days = AccountManager::Instance().UserData.attendance;
            // Today is looked up again rather than kept from the request, and its mark is animated
            // because the reward has just been granted.
            if (AttendanceSlot* slot = Today()) slot->SetCheckMark(0, true);
            const int index = days.day_count - 1;
            // Recorded locally so that filling the calendar again shows the mark without
            // animation.
            if (index >= 0 && static_cast<size_t>(index) < days.reward.size()) days.reward[static_cast<size_t>(index)] = true;
        },
        [this, alive = std::weak_ptr<int>(life_)] {
            if (!alive.expired()) engine().log().Error("Request_AttendanceReward Error");
        });
}

void Popup_Attendance::OnAdReward() {
    // Reached through the slot's callback after the server has granted the reward; the slot itself
    // records it and changes its button.
    if (AttendanceSlot* slot = Today()) slot->SetCheckMark(1, true);
}

// The settings popup fills itself from the preferences when it opens.
void Popup_Attendance::ClickOption() { UIPopupManager::Instance().ShowPopup(PopupType::Setting, true); }

void Popup_Attendance::OnClose() { ClosePopup(false); }

}  // namespace zuli
