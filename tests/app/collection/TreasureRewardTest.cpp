/*
 * Plays out the opening of a run's treasure boxes on the game screen, stepping real sessions frame
 * by frame. The first test goes the whole way from autoplayed run through result popup and server
 * answer to the panel and the lobby, and compares slots and save with the boxes in that answer.
 * The second hands the panel its own lists while a run is going and counts closes through a
 * handler of its own. Both wait for the panel's bOpen before they expect closing to work.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/RunDriver.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/TableManager.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/online/account/UserSave.h"
#include "game/run/BattleManager.h"
#include "game/run/GameScreen.h"
#include "game/run/Popup_Result.h"
#include "game/run/TreasureReward.h"
#include "game/run/TreasureSlot.h"
#include "tests/app/collection/CollectionSession.h"

namespace zuli::app::collectiontest {
namespace {

class TreasureRewardTest : public CollectionSession {
protected:
    // Open leaves drawing off, so one frame is drawn for the screenshot and drawing goes off
    // again. A failed save is only an EXPECT, so the switch back still happens.
    void Picture(const std::string& name) {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        const std::filesystem::path folder = std::filesystem::path(build ? build : ".") / "screenshots";
        std::filesystem::create_directories(folder);
        session->loop.SetDrawing(true);
        Frames(1);
        std::string error;
        EXPECT_TRUE(session->loop.render().SaveScreenshot(folder / name, &error)) << error;
        session->loop.SetDrawing(false);
    }
};

// A whole run through the session whose result brings treasure boxes (the pilot of seed 1 takes
// five): after OK the server's boxes open one by one on the game screen, their pieces are in
// the save, and only the close button shown after the last one leads to the lobby.
TEST_F(TreasureRewardTest, ARunWithBoxesOpensThemOneByOneAndThenGoesToTheLobby) {
    // Has to be set before Open, which builds the session from these options. A seed whose run
    // finds no boxes would stop the test at the checks on the answer.
    options.seed = 1;
    Open(true);
    ASSERT_TRUE(Until([&] { return session->driver->finished(); }, 30 * 60 * 60)) << "the run ends";
    EXPECT_GT(BattleManager::Instance().BattleTreasure, 0) << "the run found boxes";
    auto* result = UIPopupManager::Instance().GetPopup<Popup_Result>(PopupType::Result);
    ASSERT_NE(result, nullptr);
    Frames(150);  // the counts
    Click(result->okButton, 0);
    ASSERT_TRUE(Until([&] { return session->user->lastRun().done; })) << "the result is booked";
    const auto& boxes = session->user->lastRun().answer.box_result;
    ASSERT_FALSE(boxes.empty()) << "the server opened the boxes";

    GameScreen* screen = GameScreen::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->TreasureReward_->activeSelf()) << "the panel stands on the game screen";
    auto* panel = screen->TreasureReward_->GetComponent<TreasureReward>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ScreenManager::Instance().currentState(), ScreenState::Game);
    EXPECT_FALSE(panel->OutButton->gameObject().activeSelf());

    // The rewards come one after the other, never all at once.
    std::vector<int> shownPerFrame;
    // The condition doubles as a probe: each time it is asked, it records how many slots stand in
    // the panel. Counts of 0, 1, 1, 2 pass the loop below, while 0, 2 fails because two rewards
    // came in one step.
    ASSERT_TRUE(Until([&] {
        shownPerFrame.push_back(panel->TreasureContent->transform().childCount());
        return panel->bOpen;
    }, 60 * 10));
    // An ASSERT, since the slot loop below fetches a child for each box by index.
    ASSERT_EQ(panel->TreasureContent->transform().childCount(), static_cast<int>(boxes.size()));
    for (size_t i = 1; i < shownPerFrame.size(); ++i)
        EXPECT_LE(shownPerFrame[i] - shownPerFrame[i - 1], 1) << "frame " << i;
    EXPECT_TRUE(panel->OutButton->gameObject().activeSelf());
    for (size_t i = 0; i < boxes.size(); ++i) {
        auto* slot = panel->TreasureContent->transform().GetChild(static_cast<int>(i)).gameObject().GetComponent<TreasureSlot>();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->ItemText->text(), "x " + std::to_string(boxes[i].count));
    }
    const TableManager& tables = *AccountManager::Instance().tables();
    // Only type 6 is looked up as pieces. The save may hold more than one box brought: two boxes
    // with 2 and 3 of the same piece leave at least 5, hence GE.
    for (const auto& box : boxes)
        if (box.type == 6) EXPECT_GE(UserSave::GetTreasureCnt(save(), box.reward_id, tables), box.count) << box.reward_id;
    Frames(40);
    Picture("treasure_reward.png");

    Click(panel->OutButton, 0);
    ASSERT_TRUE(Until([] {
        const ScreenManager& screens = ScreenManager::Instance();
        return screens.currentState() == ScreenState::Lobby && !screens.isSwitching();
    })) << "the close button leads to the lobby";
    EXPECT_FALSE(screen->TreasureReward_->activeSelf());
}

// Before the last reward is shown the close button does nothing, and an empty list shows it
// right after the chest has opened.
TEST_F(TreasureRewardTest, CloseWaitsForTheLastRewardAndAnEmptyListShowsItAtOnce) {
    options.seed = 1;
    Open(true);
    ASSERT_TRUE(Until([] { return BattleManager::Instance().IsGamePlaying(); })) << "the count-in ends";
    GameScreen* screen = GameScreen::Instance();
    ASSERT_NE(screen, nullptr);
    auto* panel = screen->TreasureReward_->GetComponent<TreasureReward>();
    ASSERT_NE(panel, nullptr);
    int closed = 0;

    struct Case {
        const char* what;
        std::vector<TavorneWebApi::UserBox_Data> boxes;
    };
    const Case cases[] = {
        {"three rewards, one a piece without a row", {{1, 0, 300}, {6, 999, 2}, {5, 0, 4}}},
        {"no rewards", {}},
    };
    for (const Case& c : cases) {
        screen->TreasureRewardOpen(c.boxes);
        panel->onClose = [&] { ++closed; };
        Frames(1);
        // Called directly because the button is still hidden and could not be clicked.
        panel->ClickClose();
        EXPECT_EQ(closed, 0) << c.what << ": not before the last reward";
        EXPECT_FALSE(panel->OutButton->gameObject().activeSelf()) << c.what;
        // Seconds turned into frames at 60 a second; the cast drops any fraction, and three spare
        // frames cover it.
        const int framesToOpen = static_cast<int>(TreasureReward::kOpenTime * 60) + 3;
        Frames(framesToOpen);
        if (c.boxes.empty()) EXPECT_TRUE(panel->bOpen) << c.what << ": right after the chest";
        ASSERT_TRUE(Until([&] { return panel->bOpen; }, 120)) << c.what;
        // The empty case expects 0 here, so the three slots of the case before must be gone.
        EXPECT_EQ(panel->TreasureContent->transform().childCount(), static_cast<int>(c.boxes.size())) << c.what;
        panel->ClickClose();
        EXPECT_EQ(closed, 1) << c.what;
        // Without this reset the next case would fail its check that nothing has closed yet.
        closed = 0;
    }
}

}  // namespace
}  // namespace zuli::app::collectiontest
