/*
 * Checks the rules of a run in BattleManager: coins, score, start and end, boosters, the result
 * report and the flash after a hit. The fixture supplies the manager with a player, screen and
 * enemies that record what is asked of them, so the tests compare those records as well as the
 * manager's own fields. A run goes through Initialize, then StartGame after the count-in, then
 * TermiateBattle; tests that need a run already going call StartRun. Time moves only through
 * Frames, where 60 frames make about one second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "game/frame/utilities/PrefKeys.h"
#include "tests/game/run/RunFixture.h"

namespace zuli::testing {
namespace {

using BattleManagerTest = RunFixture;

TEST_F(BattleManagerTest, CoinsByCourseType) {
    ASSERT_TRUE(battle->Initialize(false));
    struct Case {
        int type;
        int rate;
        int64_t coins;
    };
    // The coins are the value of the type times the rate: type 43 is worth 10, so a rate of 3
    // gives 30. Types 39 and 44 lie just outside the valued range 40 to 43 and give nothing, as
    // does a rate of 0.
    const Case cases[] = {{40, 1, 1}, {41, 1, 2}, {42, 1, 5}, {43, 1, 10}, {43, 3, 30}, {44, 1, 0}, {39, 1, 0}, {40, 0, 0}};
    for (const auto& c : cases) {
        battle->iBattleCoin = 0;
        player.coinFever = 0;
        // The getter returns a reference, so the rate is set by assigning to the call.
        battle->AddBattleCoinRate() = c.rate;
        battle->AddHitCoin(c.type);
        EXPECT_EQ(battle->GetBattleCoin(), c.coins) << c.type << " x" << c.rate;
        EXPECT_EQ(player.coinFever, c.coins > 0 ? 1 : 0) << "only a coin of value feeds the fever " << c.type;
    }
    // In the tutorial the coin is passed to the screen's own counter and the run's total stays as
    // it was.
    battle->TutorialMode = true;
    battle->iBattleCoin = 0;
    battle->AddHitCoin(40);
    EXPECT_EQ(battle->GetBattleCoin(), 0);
    EXPECT_EQ(screen.tutorialCoins, 1);
}

TEST_F(BattleManagerTest, ScoreTerms) {
    struct Case {
        const char* name;
        float rate;
        void (*add)(BattleManager&);
        const char* score;
    };
    // Items score their points plus the points times the rate: 500 at 1.25 gives 500 + 625 = 1125.
    // A rescue is 100 times the rate, and distance gives two points per unit. The thirds case
    // shows the fixed-point cut: each step of 1/6 adds 0.3333333, so three steps make 0.9999999
    // and not 1.
    const Case cases[] = {
        {"item", 1, [](BattleManager& b) { b.UpdateItemScore(100); }, "200"},
        {"item with bonus", 1.25f, [](BattleManager& b) { b.UpdateItemScore(500); }, "1125"},
        {"friend", 1.5f, [](BattleManager& b) { b.UpdateFriendScore(); }, "150"},
        {"distance", 1, [](BattleManager& b) { for (int i = 0; i < 10; ++i) b.UpdateDistanceScore(0.05f); }, "1"},
        {"distance thirds", 1, [](BattleManager& b) { for (int i = 0; i < 3; ++i) b.UpdateDistanceScore(1.0f / 6); }, "0.9999999"},
    };
    for (const auto& c : cases) {
        // The score is cleared so that each case shows its own term alone, not a running sum.
        battle->BattleScore = Decimal();
        battle->GameAbility.fAddScoreRate = c.rate;
        c.add(*battle);
        EXPECT_EQ(battle->GetBattleScore().ToString(), c.score) << c.name;
    }
    // Of all the cases, only the rescue puts a note on the screen.
    EXPECT_EQ(screen.notes, (std::vector<std::string>{"+150"}));
    EXPECT_GT(screen.scoreRefreshes, 0);
    battle->TutorialMode = true;
    battle->BattleScore = Decimal();
    battle->UpdateFriendScore();
    EXPECT_EQ(battle->GetBattleScore(), Decimal()) << "no rescue score in the tutorial";
}

TEST_F(BattleManagerTest, InitializeResetsTheRunAndStartsTheCountIn) {
    // Each field gets a value that differs from its starting one, so a reset left out of
    // Initialize shows up below.
    battle->iBattleCoin = 9;
    battle->BattleScore = Decimal::FromInt(9);
    battle->iUseCoin = 9;
    battle->BattleTreasure = 9;
    battle->ExtraTimeFactor = 0;
    battle->ResultAd = true;
    battle->GameAbility.fFeverChargingRate = 3;
    // Unlike the fields above, the user's rate is meant to survive the reset and becomes
    // fAddScoreRate for the run.
    battle->SetUserScoreRate(1.5f);
    ASSERT_TRUE(battle->Initialize(false));
    EXPECT_EQ(battle->iBattleCoin, 0);
    EXPECT_EQ(battle->BattleScore, Decimal());
    EXPECT_EQ(battle->iUseCoin, 0);
    EXPECT_EQ(battle->BattleTreasure, 0);
    EXPECT_EQ(battle->ExtraTimeFactor, 1);
    EXPECT_FALSE(battle->ResultAd);
    EXPECT_EQ(battle->GameAbility.fFeverChargingRate, 1);
    EXPECT_EQ(battle->GameAbility.fAddScoreRate, 1.5f);
    EXPECT_EQ(player.reviveCnt, 2);
    EXPECT_EQ(screen.countIns, 1);
    EXPECT_FALSE(battle->IsCharMove());
    // The same press is tried before and after StartGame. Only the second may reach the player,
    // which is why the count goes from 0 to 1.
    battle->MoveControlDown();
    EXPECT_EQ(player.inputDowns, 0) << "the control does nothing during the count-in";
    battle->StartGame();
    EXPECT_TRUE(battle->IsGamePlaying());
    EXPECT_EQ(enemies.missileResets, 1);
    EXPECT_EQ(enemies.chunks, 1);
    battle->MoveControlDown();
    EXPECT_EQ(player.inputDowns, 1);
    battle->TermiateBattle();
    EXPECT_FALSE(battle->IsGamePlaying());
    EXPECT_EQ(enemies.releases, 1);
}

// The first part runs when the routine is started, the second one frame later. The pointer is used
// after the suspension, so the counter must outlive the routine.
engine::Routine TutorialStart(int* steps) {
    ++*steps;
    co_await engine::NextFrame();
    ++*steps;
}

TEST_F(BattleManagerTest, TutorialRunsItsOwnStart) {
    int steps = 0;
    battle->TutorialStartProcess = [&steps] { return TutorialStart(&steps); };
    battle->SetUserScoreRate(2);
    ASSERT_TRUE(battle->Initialize(true));
    // Initialize has already run the routine up to its first wait, without any frame passing.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(screen.countIns, 0);
    EXPECT_EQ(battle->GameAbility.fAddScoreRate, 1) << "the tutorial scores without the user's rate";
    Frames(1);
    EXPECT_EQ(steps, 2);
}

TEST_F(BattleManagerTest, NoPlayerGoesBackToTheLobby) {
    // Without a player Initialize must stop early: it returns false, calls the failure hook and
    // starts no count-in.
    battle->SetPlayer(nullptr);
    bool lobby = false;
    battle->OnPlayerCreateFail = [&] { lobby = true; };
    EXPECT_FALSE(battle->Initialize(false));
    EXPECT_TRUE(lobby);
    EXPECT_EQ(screen.countIns, 0);
}

TEST_F(BattleManagerTest, BoostersFromTheSlots) {
    struct Case {
        const char* name;
        int slot1, slot2, slot3, slotTutorial;
        std::vector<int> items;
        int64_t spent;
        std::vector<int> events;
    };
    // Slot 1 gives item 51 for 100 coins and logs event 3; slot 2 gives item 52 for 200 and logs
    // event 1. With both, 52 comes first and 300 is spent. The tutorial flag gives 51 free and
    // unlogged, whether or not slot 1 is set, while slot 2 is still paid for.
    const Case cases[] = {
        {"none", 0, 0, 0, 0, {}, 0, {}},
        {"all", 1, 1, 1, 0, {52, 51}, 300, {1, 3}},  // slot 3 is priced in diamonds: not applied
        {"tutorial free", 1, 0, 0, 1, {51}, 0, {}},
        {"tutorial with slot 2", 0, 1, 0, 1, {52, 51}, 200, {1}},
    };
    for (const auto& c : cases) {
        engine::PlayerPrefs& prefs = engine.prefs();
        prefs.SetInt(PrefKeys::Slot1, c.slot1);
        prefs.SetInt(PrefKeys::Slot2, c.slot2);
        prefs.SetInt(PrefKeys::Slot3, c.slot3);
        prefs.SetInt(PrefKeys::SlotTutorial, c.slotTutorial);
        std::vector<int> events;
        // The hook captures this pass's events by reference and is replaced on the next pass,
        // before another run starts.
        battle->AnalyticsLog = [&](std::string_view event, int type) {
            EXPECT_EQ(event, "booster");
            events.push_back(type);
        };
        player.items.clear();
        ASSERT_TRUE(battle->Initialize(false));
        battle->StartGame();
        EXPECT_EQ(player.items, c.items) << c.name;
        EXPECT_EQ(battle->UseCoin(), c.spent) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
        // The tutorial gift is used up by one run, so its flag must be back at 0, while the bought
        // slots keep their setting.
        EXPECT_EQ(prefs.GetInt(PrefKeys::SlotTutorial), 0) << c.name;
        EXPECT_EQ(prefs.GetInt(PrefKeys::Slot1), c.slot1) << "the run leaves the slots alone";
        battle->TermiateBattle();
        // Initialize fails without a player, so one is set again before the next case.
        battle->SetPlayer(&player);
    }
}

TEST_F(BattleManagerTest, CostumeSkillsWhenTheCourseStarts) {
    // The table holds a row for costume 3 and none for 7, so the same steps cover a hit and a
    // miss.
    ASSERT_TRUE(tables.costumelist.SetRow("3,3,pic,skin,name,1,1,0,,0,,0,,0,\n").IsOk());
    for (int idx : {7, 3}) {
        player.costume = 0;
        battle->SetCostumeIdx(idx);
        ASSERT_TRUE(battle->Initialize(false));
        battle->StartGame();
        EXPECT_EQ(player.costume, idx == 3 ? 3 : 0) << "a costume without a row gives nothing " << idx;
    }
}

TEST_F(BattleManagerTest, ResultCoinsDoubleOnce) {
    StartRun();
    battle->AddCoin(21);
    battle->BattleResultPopup();
    battle->ResultAdCoin();
    // The second call must change nothing: the coins stay at 42 and do not become 84.
    battle->ResultAdCoin();
    EXPECT_EQ(battle->GetBattleCoin(), 42);
    EXPECT_TRUE(battle->ResultAd);
    EXPECT_EQ(screen.resultPopups, 2) << "the popup counts up the doubled coins";
}

TEST_F(BattleManagerTest, StageResultReportsTheRun) {
    // The first column is the row's id, the second the companion's id that the player collects.
    // The report uses the first.
    ASSERT_TRUE(tables.friendlist.SetRow("10,3,pic,a,1,5,1,100\n11,5,pic,b,1,5,1,100\n").IsOk());
    StartRun();
    battle->SetCostumeIdx(4);
    player.friends = {5, 3, 5, 9, 3, 5};  // 9 has no row
    // The fraction is cut off, not rounded: 1234.9 is reported as 1234.
    battle->BattleScore = Decimal::FromFloat(1234.9f);
    // Five billion fits the 64-bit counter but not the 32-bit field of the report.
    battle->iBattleCoin = 5'000'000'000LL;
    battle->iUseCoin = 300;
    battle->AddTreasure(2);
    std::vector<StageResultData> sent;
    battle->SendStageResult = [&](const StageResultData& r) { sent.push_back(r); };
    battle->StageResult();
    ASSERT_EQ(sent.size(), 1u);
    const StageResultData& r = sent[0];
    EXPECT_EQ(r.score, 1234);
    EXPECT_EQ(r.costume, 4);
    EXPECT_EQ(r.result_coin, INT32_MAX) << "a count too big for the wire is clamped, never negative";
    EXPECT_EQ(r.consume_coin, 300);
    EXPECT_EQ(r.box_count, 2);
    // Companion 5 was rescued three times and belongs to row 11, companion 3 twice and belongs to
    // row 10. The 9 is left out because no row names it.
    EXPECT_EQ(r.rescue, (std::vector<RescueCount>{{11, 3}, {10, 2}}));
    // A failed report still lets the player leave, through exactly one exit.
    battle->StageResultFailed("timeout");
    EXPECT_EQ(screen.exits, 1);
}

TEST_F(BattleManagerTest, HitInvincibilityFlashesForItsTime) {
    StartRun();
    battle->PlayerHitinvincibility(0.5f);
    EXPECT_TRUE(player.invincible);
    EXPECT_EQ(battle->FlashTime, 0.1f);
    // 28 frames are about 0.47 s, just short of the 0.5 s asked for; the three frames after them
    // pass the end. With a flash step of 0.1 s the renderer has flipped at least four times by
    // then.
    Frames(28);
    EXPECT_TRUE(player.invincible);
    EXPECT_GE(player.rendererFlips, 4);
    Frames(3);
    EXPECT_FALSE(player.invincible);
    // The flash may end on a hidden phase, so the renderer must be switched on again at the end.
    EXPECT_TRUE(player.rendererShown);

    battle->PlayerHitinvincibility(5);
    Frames(10);
    battle->PlayerHitinvincibility(0.1f);  // a new flash replaces the old one
    // Ten frames are about 0.17 s, longer than the new 0.1 s flash. If the old 5 s flash were
    // still running, the player would remain invincible here.
    Frames(10);
    EXPECT_FALSE(player.invincible);

    battle->PlayerHitinvincibility(5);
    Frames(7);
    player.available = false;  // escaping ends it at once
    Frames(1);
    EXPECT_FALSE(player.invincible);
    EXPECT_TRUE(player.rendererShown);
}

TEST_F(BattleManagerTest, QuittingOffersNoContinue) {
    StartRun();
    battle->PlayerHitinvincibility(5);
    Frames(7);
    // Dying with false takes away the revives left. It also cuts the 5 s flash short and leaves
    // the player visible.
    battle->PlayerDie(false);
    EXPECT_EQ(player.reviveCnt, 0);
    EXPECT_EQ(player.dieCalls, 1);
    EXPECT_FALSE(player.invincible);
    EXPECT_TRUE(player.rendererShown);
}

TEST_F(BattleManagerTest, FrameAdvancesClockDistanceAndScoreTogether) {
    StartRun();
    Frames(60);
    // One second of frames moves the clock up by 1 and the distance by 2, and takes 1 from a life
    // time of 60.
    EXPECT_NEAR(battle->fCurrentTime, 1, 0.02f);
    EXPECT_NEAR(battle->fCurrentDistance, 2, 0.05f);
    EXPECT_NEAR(distance->LifeTime(), 59, 0.02f);
    // ScoreDis 1 and a rate of 1: two points per world unit.
    EXPECT_NEAR(static_cast<double>(battle->GetBattleScore().Units()) / Decimal::kScale, 2 * battle->fCurrentDistance, 1e-4);
}

}  // namespace
}  // namespace zuli::testing
