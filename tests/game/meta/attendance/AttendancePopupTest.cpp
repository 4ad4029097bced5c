/*
 * Runs the attendance calendar popup against the server's attendance and checks the money paid,
 * the marks on the day slots and the requests found in the log. A test moves the server's clock,
 * loads the save again, opens the calendar and waits for its claim to finish before it reads the
 * account. Helpers and tests share the account, clock and log, so totals are read just before a
 * step and compared after it. Some tests change the client's save by hand to make it disagree with
 * the server, and load it again to get the server's view back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/meta/attendance/AttendanceSlot.h"
#include "game/meta/attendance/Popup_Attendance.h"
#include "tests/game/meta/MetaOnlineFixture.h"

namespace zuli::metatest {
namespace {

using State = AttendanceSlot::State;
constexpr int64_t kDay = SeasonCalendar::kSecondsPerDay;

// The calendar against the server's attendance: the server decides the day, the popup claims it.
class AttendancePopupTest : public MetaOnlineFixture {
protected:
    void SetUp() override { SignIn(); }

    // Opens the calendar as the lobby does and waits for its claim, if any.
    Popup_Attendance* OpenCalendar() {
        // A popup that fails to open is handed back as null before Set() is called on it.
        auto* popup = Open<Popup_Attendance>(PopupType::Attendance);
        if (!popup) return nullptr;
        popup->Set();
        EXPECT_TRUE(PumpIdle());
        return popup;
    }
    void Close(Popup_Attendance* popup) {
        popup->OnClose();
        Frames(30);
    }
    const auto& Days() const { return account->UserData.attendance; }
    // Both currencies are summed, so a reward in either one moves the total by its value and a
    // test need not look up which one the day pays.
    int64_t Wealth() const { return account->Coin() + account->Cash(); }
    // What a day's reward (or its advertisement reward) adds, coins and diamonds alike.
    int Value(int day, bool ad) const {
        const attendanceRow* row = tables.attendanceList.GetRow(day);
        return row ? (ad ? row->ad_item_value : row->item_value) : 0;
    }
    // Tests compare two counts, one from before a step and one from after it, and expect no
    // absolute number.
    int Claims() const { return CountLogged("Request_AttendanceReward"); }
    // Gives the message a greyed advertisement button answers with, or an empty string when no box
    // came up, which then fails the comparison with the expected sentence. The text is copied
    // before the box is hidden, and the hiding keeps a later tap from reading this box again.
    std::string TapDisabled(AttendanceSlot* slot) {
        Tap(slot->disableAdButton);
        Frames(2);
        auto* box = UIPopupManager::Instance().GetPopup<UIMsgBox>(PopupType::MsgBox);
        const std::string text = box && box->labelContents ? box->labelContents->text() : "";
        UIPopupManager::Instance().HidePopupForce(PopupType::MsgBox);
        return text;
    }
};

TEST_F(AttendancePopupTest, EachDayIsClaimedOnceAndTheCycleResumesAfterMissedDaysAndStartsAgainAfterItsEnd) {
    const int cycle = static_cast<int>(tables.attendanceList.Data.size());
    // The steps below go up to day 3 and the taps on day 2 use slotData[2], so a shorter table has
    // to stop the test here.
    ASSERT_GE(cycle, 3);
    struct Step {
        // Counted from the step before, not from the start of the cycle.
        int64_t daysLater;
        int dayCount;
    };
    // Two days missed after day 2 resume at day 3; the day after the last starts at 1 again.
    std::vector<Step> steps = {{0, 1}, {1, 2}, {3, 3}};
    // With a table of 5 days this adds {1, 4} and {1, 5}, and the line after it adds the return to
    // day 1, six steps in all.
    for (int d = 4; d <= cycle; ++d) steps.push_back({1, d});
    steps.push_back({1, 1});
    // The first and the last step both expect day 1; this flag tells their failure traces apart.
    bool first = true;
    for (const Step& s : steps) {
        // The clock has to move before the load, because the day count checked below comes with
        // the loaded save.
        clock.Advance(s.daysLater * kDay);
        LoadSave();
        SCOPED_TRACE("day " + std::to_string(s.dayCount) + (first ? " of the first cycle" : ""));
        ASSERT_EQ(Days().day_count, s.dayCount);
        ASSERT_TRUE(account->IsTodayAttendance());
        // Read after the load and before the opening, so the difference holds just what this claim
        // paid.
        const int64_t before = Wealth();
        const int claims = Claims();
        Popup_Attendance* popup = OpenCalendar();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Claims(), claims + 1);
        EXPECT_EQ(Wealth(), before + Value(s.dayCount, false)) << "the server's totals";
        EXPECT_TRUE(Days().reward[s.dayCount - 1]);
        EXPECT_FALSE(account->IsTodayAttendance());
        // On day 3, for example, days 1 and 2 are past and checked, day 3 is checked, selected and
        // ready for its advertisement, and day 4 onwards is future and unchecked. A missed day
        // counts as neither: the cycle has no gap to show.
        for (int i = 0; i < cycle; ++i) {
            AttendanceSlot* slot = popup->slotData[i];
            const int day = i + 1;
            EXPECT_EQ(slot->upperCheckMarkObj->activeSelf(), day <= s.dayCount) << "day " << day;
            EXPECT_EQ(slot->selectedBGObj->activeSelf(), day == s.dayCount) << "day " << day;
            const State state = day > s.dayCount ? State::future : day == s.dayCount ? State::ready : State::past;
            EXPECT_EQ(slot->adRewardState, state) << "day " << day;
            EXPECT_EQ(slot->enableAdButtonObj->activeSelf(), state == State::ready) << "day " << day;
        }
        // Day 2 is the first step with a past day on one side and a coming day on the other, so
        // both refusals can be read from one calendar.
        if (s.dayCount == 2) {
            EXPECT_EQ(TapDisabled(popup->slotData[0]), "Bonuses of past days can no longer be claimed.");
            EXPECT_EQ(TapDisabled(popup->slotData[2]), "Not yet! Come back on that day to claim it.");
        }
        Close(popup);
        // Opened again the same day, the calendar claims nothing.
        popup = OpenCalendar();
        // Still one more than before the step: the claim of the first opening, with none added by
        // this one.
        EXPECT_EQ(Claims(), claims + 1);
        EXPECT_TRUE(popup->slotData[s.dayCount - 1]->upperCheckMarkObj->activeSelf());
        Close(popup);
        first = false;
    }
}

TEST_F(AttendancePopupTest, ASecondClaimOfTheDayIsRefusedAndShowsNothingClaimed) {
    Popup_Attendance* popup = OpenCalendar();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Days().reward[0]);
    Close(popup);
    // Taken once the real claim is paid, so a second payment would show as a difference.
    const int64_t before = Wealth();
    // A save that missed the claim (made elsewhere) asks again; the server refuses.
    account->UserData.attendance.reward[0] = false;
    popup = OpenCalendar();
    EXPECT_EQ(Wealth(), before);
    EXPECT_FALSE(Days().reward[0]) << "a refused claim is no claim";
    EXPECT_FALSE(popup->slotData[0]->upperCheckMarkObj->activeSelf());
    EXPECT_TRUE(Logged("Request_AttendanceReward Error"));
    Close(popup);
    // Loading replaces the flag cleared by hand with the server's own record.
    LoadSave();
    EXPECT_TRUE(Days().reward[0]) << "the server's save holds the one claim";
    EXPECT_FALSE(account->IsTodayAttendance());
}

TEST_F(AttendancePopupTest, ASaveWithoutATodayClaimsNothingAndShowsEveryDayAhead) {
    // Slots stand for days 1 and up, so with a count of 0 each of them lies ahead, none is
    // selected and there is no day to claim.
    account->UserData.attendance.day_count = 0;
    const int claims = Claims();
    Popup_Attendance* popup = OpenCalendar();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Claims(), claims);
    for (AttendanceSlot* slot : popup->slotData) {
        EXPECT_EQ(slot->adRewardState, State::future);
        EXPECT_FALSE(slot->selectedBGObj->activeSelf());
    }
}

TEST_F(AttendancePopupTest, TheAdvertisementRewardComesOnlyAfterTheDaysOwnAndOnlyOnce) {
    // An ASSERT inside a lambda leaves the lambda, not the test; the checks after each call still
    // run.
    const auto tapAd = [&](AttendanceSlot* slot) {
        Tap(slot->enableAdButtonObj->GetComponent<engine::Button>());
        Frames(2);
        ASSERT_TRUE(PumpIdle());
    };
    // A save that believes today's reward taken: the calendar claims nothing, the advertisement
    // reward is offered, and the server refuses it before the day's own.
    account->UserData.attendance.reward[0] = true;
    int64_t before = Wealth();
    Popup_Attendance* popup = OpenCalendar();
    AttendanceSlot* today = popup->slotData[0];
    ASSERT_EQ(today->adRewardState, State::ready);
    tapAd(today);
    // The refusal must leave no trace: no money, no flag, no check mark, and the offer still open
    // for another try.
    EXPECT_EQ(Wealth(), before);
    EXPECT_FALSE(Days().ad_reward[0]);
    EXPECT_EQ(today->adRewardState, State::ready);
    EXPECT_FALSE(today->bottomCheckMarkObj->activeSelf());
    Close(popup);

    // The load drops the flag forced above. The server has paid nothing for day 1 yet, so this
    // opening claims it and the advertisement reward becomes allowed.
    LoadSave();
    before = Wealth();
    popup = OpenCalendar();
    today = popup->slotData[0];
    EXPECT_EQ(Wealth(), before + Value(1, false));
    tapAd(today);
    // Both rewards are measured from the same starting total: the opening paid the first, the tap
    // the second.
    EXPECT_EQ(Wealth(), before + Value(1, false) + Value(1, true));
    EXPECT_TRUE(Days().ad_reward[0]);
    EXPECT_EQ(today->adRewardState, State::complete);
    EXPECT_TRUE(today->bottomCheckMarkObj->activeSelf());
    EXPECT_FALSE(today->enableAdButtonObj->activeSelf());
    EXPECT_EQ(today->disableAdButtonText->text(), "Claimed");
    EXPECT_EQ(TapDisabled(today), "You have already claimed this bonus.");
    Close(popup);

    // Opened again, the day shows both claimed from the save.
    LoadSave();
    popup = OpenCalendar();
    EXPECT_EQ(popup->slotData[0]->adRewardState, State::complete);
    EXPECT_TRUE(popup->slotData[0]->bottomCheckMarkObj->activeSelf());
}

}  // namespace
}  // namespace zuli::metatest
