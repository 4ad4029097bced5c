/*
 * Shows, hides and reopens popups through the shared manager and checks their depth order, their
 * enter and exit calls and the timing of the scale animation. CountingPopup counts its enters in a
 * global, while Popup_Test is followed through its log lines. The fixture registers the component
 * type and stores the pause template before a test asks for that popup, since the template is what
 * the popup is built from.
 */
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/frame/popups/Popup_Test.h"
#include "game/frame/popups/UIPopupManager.h"
#include "tests/game/frame/ScreenFixture.h"

namespace zuli::screentest {
namespace {

int pauseEnters = 0;

struct CountingPopup : UIPopup {
    void OnEnter() override { ++pauseEnters; }
};

class UIPopupManagerTest : public ScreenFixture {
protected:
    UIPopupManagerTest() {
        // The counter is a global because the popup is created through the registry, and it
        // outlives the fixture, so each test has to start it from zero.
        pauseEnters = 0;
        registry.Register<CountingPopup>("CountingPopup");
        assets.Put("Prefab/UI/Popup_Pause.json",
            R"({"name": "Popup_Pause", "components": [{"type": "CountingPopup"}]})");
    }
    UIPopupManager& popups() { return UIPopupManager::Instance(); }
    int Depth(PopupType type) { return popups().GetPopup(type)->popupDepth(); }
};

TEST_F(UIPopupManagerTest, ThreePopupsStackByDepthAndTheLastToCloseResetsTheBase) {
    popups().ShowPopup(PopupType::Pause, true);
    popups().ShowPopup(PopupType::Test, true);
    popups().ShowMsgBox("Hello");
    EXPECT_EQ(Depth(PopupType::Pause), 105);
    EXPECT_EQ(Depth(PopupType::Test), 110);
    EXPECT_EQ(Depth(PopupType::MsgBox), 115);
    EXPECT_EQ(popups().PopupCount(), 3);

    // Hiding the middle popup (110) leaves the message box on top at 115. Hiding that one leaves
    // only the pause popup at 105, and 105 + 5 gives 110.
    popups().HidePopup(PopupType::Test, true);
    EXPECT_EQ(popups().lastDepth(), 115) << "the top one still stands";
    popups().HidePopup(PopupType::MsgBox, true);
    EXPECT_EQ(popups().lastDepth(), 110) << "the greatest left, plus 5";
    popups().HidePopup(PopupType::Pause, true);
    EXPECT_EQ(popups().PopupCount(), 0);
    popups().ShowPopup(PopupType::Pause, true);
    EXPECT_EQ(Depth(PopupType::Pause), 105);
}

TEST_F(UIPopupManagerTest, OnePopupPerTypeAndShowingItAgainPutsItOnTopWithoutASecondEnter) {
    UIPopup* pause = popups().ShowPopup(PopupType::Pause, true);
    popups().ShowMsgBox("Hello");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(popups().ShowPopup(PopupType::Pause, true), pause);
    EXPECT_EQ(popups().PopupCount(), 2);
    EXPECT_GT(Depth(PopupType::Pause), Depth(PopupType::MsgBox));
    EXPECT_EQ(pauseEnters, 1);

    // Hiding keeps the object but makes it inactive; showing it after that is a new enter, unlike
    // the repeated show above, which only raised it.
    popups().HidePopup(pause, false);  // no animation: hidden at once
    EXPECT_FALSE(popups().IsShow(PopupType::Pause));
    EXPECT_FALSE(pause->gameObject().activeSelf());
    EXPECT_EQ(popups().ShowPopup(PopupType::Pause, true), pause) << "the kept object comes back";
    EXPECT_EQ(pauseEnters, 2);
}

TEST_F(UIPopupManagerTest, AScalePopupGrowsInThenEntersAndClosesAfterItsAnimation) {
    auto* test = popups().ShowPopup<Popup_Test>(PopupType::Test, true, false);
    ASSERT_NE(test, nullptr);
    ASSERT_FALSE(test->tsmScaleList.empty());
    engine::Transform& panel = *test->tsmScaleList.front();
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.1f);
    EXPECT_FALSE(Logged("Popup_Test::OnEnter"));
    // Six frames in, the scale lies between 0.1 and 1; after sixteen it is 1, and the enter call
    // has come once.
    Frames(6);
    EXPECT_GT(panel.localScale().x, 0.1f);
    EXPECT_LT(panel.localScale().x, 1.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.0f);
    EXPECT_EQ(CountLogged("Popup_Test::OnEnter"), 1);

    test->ClosePopup(false);
    EXPECT_TRUE(popups().IsClosing(PopupType::Test));
    // Showing it while it closes hands back the same popup and shows it once it has closed.
    EXPECT_EQ(popups().ShowPopup(PopupType::Test, true), test);
    // The exit call comes early in the close. The twenty further frames cover the rest of the
    // close and the whole growing in that the second enter waits for.
    Frames(3);
    EXPECT_EQ(CountLogged("Popup_Test::OnExit"), 1);
    Frames(20);
    EXPECT_TRUE(popups().IsShow(PopupType::Test));
    EXPECT_EQ(CountLogged("Popup_Test::OnEnter"), 2);
}

TEST_F(UIPopupManagerTest, AMissingTemplateLogsAndGivesNothing) {
    EXPECT_EQ(popups().ShowPopup(PopupType::Rank, true), nullptr);
    EXPECT_TRUE(Logged("popup resources load fail... type = Rank, path = Prefab/UI/Popup_Rank"));
    EXPECT_EQ(popups().PopupCount(), 0);
    EXPECT_FALSE(popups().AndroidEscape()) << "no popup: the screen gets the key";
}

}  // namespace
}  // namespace zuli::screentest
