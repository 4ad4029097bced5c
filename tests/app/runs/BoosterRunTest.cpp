/*
 * Follows a booster from its choice to the server's booking. The parameterised test opens a run
 * with one booster, checks the saved slots, the charge, the icons and the effect, then stops the
 * run from the pause and compares the balance in the lobby with a sum of all that was earned and
 * spent. The last test calls ChooseBoosters directly and checks what it refuses when the coins run
 * short. Sessions are opened one after another, since the game's managers are reached through
 * shared instances.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/BoosterChoice.h"
#include "app/ServerUser.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/actors/PlayerObj.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/run/BattleManager.h"
#include "game/run/DistanceSystem.h"
#include "game/run/GameScreen.h"
#include "game/run/InGameBoosterSlot.h"
#include "game/run/Popup_Pause.h"
#include "game/run/UI_RuvoShoot.h"
#include "tests/app/ArrivalCalendar.h"
#include "tests/app/runs/RunSession.h"

namespace zuli::app {
namespace {

// A new user's coins (the server's start_coin) and the reward type of coins in a box.
constexpr int64_t kStartCoins = 1000;
constexpr int32_t kRewardCoin = 1;

using runtest::RunSession;

// One case of the parameterised test. The slot runs from 1 to 3 and also picks the icon at slot -
// 1, so another value would read past the icon array.
struct Booster {
    int slot;
    int64_t price;  // the define table's
};

// The clock's seconds when the course has just started.
float StartClock(const AppOptions& base) {
    AppOptions options = base;
    // The comparison run must carry no booster, whatever the caller's options hold; the rest, the
    // seed included, stays the same.
    options.boosters.clear();
    RunSession s(options, Backend::Headless);
    std::string error;
    EXPECT_TRUE(s.Open(options, &error)) << error;
    EXPECT_TRUE(s.Until([] { return BattleManager::Instance().IsGamePlaying(); }, 600));
    // The booster test also waits two frames after the count-in, so both clocks are read at the
    // same point of the run.
    s.Frames(2);
    return GameScreen::Instance()->DistanceSystem_->LifeTime();
}

// --boosters N: a run with that booster, as the lobby's booster panel would give it.
class BoosterRunTest : public ::testing::TestWithParam<Booster> {};

TEST_P(BoosterRunTest, ARunWithTheBoosterGetsItsItemAndBooksItsPrice) {
    const Booster booster = GetParam();
    AppOptions options = runtest::RunOptions("boosters");
    options.headless = true;
    options.seed = 5;
    // Only slot 3 changes the clock, so the others skip the extra run. It has to happen here: its
    // session is closed when StartClock returns, before the booster's own session opens.
    const float plainClock = booster.slot == 3 ? StartClock(options) : 0;
    options.boosters = {booster.slot};
    RunSession s(options, Backend::Headless);
    std::string error;
    ASSERT_TRUE(s.Open(options, &error)) << error;
    BattleManager& battle = BattleManager::Instance();
    ASSERT_TRUE(s.Until([&] { return battle.IsGamePlaying(); }, 600));
    s.Frames(2);

    // Checks all three slots and not just the chosen one, so a choice that also set a neighbour
    // would fail.
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(s.engine().prefs().GetInt("Slot" + std::to_string(slot)), slot == booster.slot ? 1 : 0);
    EXPECT_EQ(battle.iUseCoin, booster.price) << "the run charges the booster";
    GameScreen& screen = *GameScreen::Instance();
    const engine::Image* icons[] = {screen.BoosterSlot_->ItemImg1, screen.BoosterSlot_->ItemImg2,
                                    screen.BoosterSlot_->ItemImg3};
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(icons[slot - 1]->gameObject().activeInHierarchy(), slot == booster.slot) << "icon " << slot;
    const PlayerObj& player = *screen.player;
    switch (booster.slot) {
        case 1: EXPECT_TRUE(player.bDashOn()) << "the start dash"; break;
        case 2: EXPECT_TRUE(player.bMagnetOn()) << "the magnet"; break;
        case 3:
            EXPECT_NEAR(screen.DistanceSystem_->LifeTime(), plainClock + 10, 0.2f) << "ten seconds more";
            break;
    }

    // Ten seconds on, then the player stops from the pause; the result books the run.
    s.Frames(600);
    auto* control = s.engine().FindObjectOfType<UI_RuvoShoot>();
    ASSERT_NE(control, nullptr);
    control->Pause();
    auto* pause = UIPopupManager::Instance().GetPopup<Popup_Pause>(PopupType::Pause);
    ASSERT_NE(pause, nullptr);
    pause->EventStopClick();
    // No frame has run since the stop was clicked, so the driver knows it has to confirm the
    // result before the result can come up.
    s.session.driver->SetConfirmResult(true);
    ScreenManager& screens = ScreenManager::Instance();
    ASSERT_TRUE(s.Until([&] { return s.session.driver->finished(); }, 60 * 30));
    ASSERT_TRUE(s.Until([&] { return screens.currentState() == ScreenState::Lobby && !screens.isSwitching(); }, 600));
    // The server books the run's coins less the booster's price; coin boxes may add their own.
    ASSERT_TRUE(s.Until([&] { return s.session.user->lastRun().done; }, 600));
    const ServerUser::LastRun& last = s.session.user->lastRun();
    ASSERT_TRUE(last.booked);
    EXPECT_EQ(last.spent, booster.price);
    int64_t boxCoins = 0;
    for (const auto& box : last.answer.box_result)
        if (box.type == kRewardCoin) boxCoins += box.count;
    // Back in the lobby the calendar claims the new user's first day.
    ASSERT_TRUE(CloseArrivalCalendar(s.session));
    // With slot 1, 50 coins from the run and no coin box, this gives 1,000 + 50 - 400 = 650, plus
    // the first day's attendance coins. The calendar has to be closed first, because its claim is
    // part of the sum.
    EXPECT_EQ(s.session.user->user().coin, kStartCoins + s.session.driver->report()->coins - booster.price + boxCoins +
                                               FirstDayAttendanceCoins(s.session.start->tables()));
}

// The generator names the cases Slot1 to Slot3, so a failure shows the booster and not a bare
// index.
INSTANTIATE_TEST_SUITE_P(Slots, BoosterRunTest, ::testing::Values(Booster{1, 400}, Booster{2, 300}, Booster{3, 500}),
                         [](const auto& info) { return "Slot" + std::to_string(info.param.slot); });

TEST(BoosterChoiceTest, TheCoinsMustCoverEveryChosenBooster) {
    AppOptions options = runtest::RunOptions("boosters");
    options.headless = true;
    // No run is needed: the open session only supplies the preferences and the loaded tables.
    options.run = false;
    RunSession s(options, Backend::Headless);
    std::string error;
    ASSERT_TRUE(s.Open(options, &error)) << error;
    engine::PlayerPrefs& prefs = s.engine().prefs();
    const TableManager& tables = s.session.start->tables();
    const int all[] = {1, 2, 3};
    // 400 + 300 fit in 1,000; the 500 of slot 3 does not.
    const auto refused = ChooseBoosters(prefs, tables, 1000, all);
    ASSERT_EQ(refused.size(), 1u);
    // The slots are paid for in turn from one purse: 1,000 - 400 - 300 leaves 300, which is less
    // than 500. The refusal keeps the two earlier choices.
    EXPECT_EQ(refused[0], "booster 3 costs 500 coins, 300 left: not chosen");
    EXPECT_EQ(prefs.GetInt("Slot1"), 1);
    EXPECT_EQ(prefs.GetInt("Slot2"), 1);
    EXPECT_EQ(prefs.GetInt("Slot3"), 0);
    // Choosing nothing is no refusal, yet it still writes: slots 1 and 2, set by the call before,
    // go back to 0.
    EXPECT_TRUE(ChooseBoosters(prefs, tables, 1000, {}).empty());
    EXPECT_EQ(prefs.GetInt("Slot1") + prefs.GetInt("Slot2") + prefs.GetInt("Slot3"), 0) << "earlier choices cleared";
}

}  // namespace
}  // namespace zuli::app
