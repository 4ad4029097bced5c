/*
 * Plays the lobby's half of the tutorial, slots 7 to 9, on a plain lobby of buttons in place of
 * the real shop, collection and start screens. BuildLobby registers the buttons as click targets
 * and gives the step panel to a LobbyTutorial; a test then stores how far the player got, calls
 * TutoralOpen and taps. Progress is read from BattleManager's slot, index and data, while the
 * presses array shows which touches got through the mask to a button. The saved value has to be
 * set before TutoralOpen, which decides from it whether there is anything to resume.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/run/tutorial/ClickObject.h"
#include "game/run/tutorial/LobbyTutorial.h"
#include "game/run/tutorial/Step_Click.h"
#include "game/run/tutorial/Step_Talk.h"
#include "tests/app/PicturePixels.h"
#include "tests/app/tutorial/TutorialSession.h"

namespace zuli::app::tutorialtest {
namespace {

using T = eTutorialType;
using Target = ClickObject::eClickObject;

// Sizes the buttons and presses arrays and bounds the cast from loop index to click target, so it
// has to cover the highest target in kLobbySteps, which is 12.
constexpr int kTargets = 13;

// A lobby of thirteen buttons, one per click target, each registered as a click target and
// counting its presses, under the real step panel.
class LobbyStepsTest : public ::testing::Test {
protected:
    // Cleaning happens here and not in Open, so a test starts from empty user data in a folder
    // named after itself and shares nothing with its neighbours.
    LobbyStepsTest() : s(Folder(), Backend::Offscreen) { TutorialSession::Clean(Folder()); }
    static std::string Folder() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    // The ASSERTs in here return from this function only, so a caller has to look at
    // HasFatalFailure before it uses panel or lobbyTutorial, which may still be null.
    void BuildLobby() {
        engine::Engine& e = s.engine();
        // The session's own lobby is put away: its buttons and step panel would take the targets.
        ScreenManager::Instance().Remove(ScreenState::Lobby);
        engine::GameObject& lobby = e.CreateGameObject("TestLobby");
        lobby.transform().SetParent(&UIMainRoot::Instance()->GetUIRoot(UIRootType::BG)->transform(), false);
        lobby.AddComponent<engine::RectTransform>().StretchToParent();
        // Over the lobby screen, as the lobby's own panels stand.
        auto& canvas = lobby.AddComponent<engine::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortOrder(50);
        for (int i = 0; i < kTargets; ++i) {
            engine::GameObject& b = e.CreateGameObject("Target" + std::to_string(i));
            b.transform().SetParent(&lobby.transform(), false);
            auto& rect = b.AddComponent<engine::RectTransform>();
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect.SetSizeDelta({120, 80});
            // Five buttons to a row, 240 apart across and 180 apart down. Target 7 is column 2 of
            // row 1, so it stands at x = -480 + 480 = 0 and y = 220 - 180 = 40. With a size of 120
            // by 80 the buttons never overlap, and a touch meant for one cannot land on another.
            rect.SetAnchoredPosition({-480.0f + 240.0f * static_cast<float>(i % 5), 220.0f - 180.0f * static_cast<float>(i / 5)});
            b.AddComponent<engine::Image>();
            // This is the button's own work, added before the tutorial hooks anything. The count
            // therefore rises with a press whether or not the tutorial reacts to it, and the index
            // is captured by value because the loop variable is gone by then.
            b.AddComponent<engine::Button>().onClick.AddListener([this, i] { ++presses[static_cast<size_t>(i)]; });
            ClickObject::SetClickObject(static_cast<Target>(i), ClickObject::eClickComponent::Btn, &b, &b);
            buttons[static_cast<size_t>(i)] = &b;
        }
        engine::GameObject* panelObject = InstanceManager::Instance().GetFromResources("Prefab/UI/TutorialPanel");
        ASSERT_NE(panelObject, nullptr);
        panelObject->transform().SetParent(&lobby.transform(), false);
        panel = panelObject->GetComponent<TutorialObject>();
        ASSERT_NE(panel, nullptr);
        // The panel starts hidden, so a later IsPanelShown tells that TutoralOpen opened it and
        // not that it was visible from the start.
        panelObject->SetActive(false);
        lobbyTutorial = &lobby.AddComponent<LobbyTutorial>();
        // Set before the first frames run, so the component does not go through an update without
        // its panel.
        lobbyTutorial->panel = panel;
        s.Frames(2);
    }
    engine::DesktopDevice& device() { return dynamic_cast<engine::DesktopDevice&>(s.engine().device()); }
    int Step() const { return BattleManager::Instance().TutorialIdx; }
    // The centre of a target button with an offset in its own size.
    engine::Vector2 At(int target, float dx = 0, float dy = 0) {
        const engine::RectF r = buttons[static_cast<size_t>(target)]->GetComponent<engine::RectTransform>()->worldRect();
        // Offsets are fractions of the button's size from its centre, so 0.5 is the edge. An
        // offset of 0.45 both ways lands at 95 percent of the width and height, just inside the
        // corner.
        return {r.x + r.w * (0.5f + dx), r.y + r.h * (0.5f + dy)};
    }

    TutorialSession s;
    std::array<engine::GameObject*, kTargets> buttons{};
    std::array<int, kTargets> presses{};
    TutorialObject* panel = nullptr;
    LobbyTutorial* lobbyTutorial = nullptr;
};

struct LobbyStep {
    int slot;
    T kind;
    int target;        // a click step's target, or the value saved
    const char* key;   // a talk's text
};

// The rows are in playing order, and a Save row stands where the value must already be stored.
// Slot 7 is saved before the click on target 5, and slot 8 before its last three talks, so both
// slots go on after their save.
const LobbyStep kLobbySteps[] = {
    {7, T::LobbyTalk, 0, "text_tutorial_conv_17"}, {7, T::LobbyTalk, 0, "text_tutorial_conv_18"},
    {7, T::LobbyClick, 0, ""},  {7, T::LobbyClick, 1, ""},  {7, T::LobbyClick, 2, ""},
    {7, T::LobbyClick, 3, ""},  {7, T::LobbyClick, 4, ""},  {7, T::Save, 7, ""},
    {7, T::LobbyClick, 5, ""},
    {8, T::LobbyTalk, 0, "text_tutorial_conv_19"}, {8, T::LobbyTalk, 0, "text_tutorial_conv_20"},
    {8, T::LobbyClick, 6, ""},  {8, T::LobbyClick, 7, ""},  {8, T::LobbyClick, 8, ""},
    {8, T::Save, 8, ""},
    {8, T::LobbyTalk, 0, "text_tutorial_conv_21"}, {8, T::LobbyTalk, 0, "text_tutorial_conv_22"},
    {8, T::LobbyTalk, 0, "text_tutorial_conv_23"}, {8, T::LobbyClick, 9, ""},
    {9, T::LobbyClick, 10, ""}, {9, T::LobbyTalk, 0, "text_tutorial_conv_24"},
    {9, T::LobbyTalk, 0, "text_tutorial_conv_25"}, {9, T::LobbyClick, 11, ""},
    {9, T::LobbyTalk, 0, "text_tutorial_conv_26"}, {9, T::LobbyClick, 12, ""},
    {9, T::Save, 9, ""},
};

TEST_F(LobbyStepsTest, TheLobbyStepsTakeThePlayerThroughTheHighlightedButtonsToTheEnd) {
    s.Open();
    BuildLobby();
    // Without this return the test would go on with null pointers after a failed setup.
    if (HasFatalFailure()) return;
    s.prefs().SetInt(PrefKeys::Tutorial, 6);
    BattleManager& battle = s.battle();
    lobbyTutorial->TutoralOpen();
    s.Frames(2);
    ASSERT_TRUE(lobbyTutorial->IsPanelShown()) << "the lobby resumes the tutorial at slot 7";

    bool checkedNetwork = false;
    for (const LobbyStep& c : kLobbySteps) {
        const std::string what = "slot " + std::to_string(c.slot) + " kind " + std::to_string(static_cast<int>(c.kind)) +
                                 " " + std::to_string(c.target) + c.key;
        if (c.kind == T::Save) {
            // A save step needs no input: it has passed by itself by the time the previous row's
            // tap is handled, so only the stored value is left to check.
            EXPECT_EQ(s.Saved(), c.target) << what;
            continue;
        }
        ASSERT_EQ(battle.TutorialSlot, c.slot) << what;
        ASSERT_EQ(battle.TutorialData.Type, c.kind) << what;
        const int step = Step();
        if (c.kind == T::LobbyTalk) {
            ASSERT_EQ(battle.TutorialData.StrKey.talkText, c.key) << what;
            const Step_Talk* talk = panel->TalkObject;
            ASSERT_TRUE(talk->gameObject().activeInHierarchy()) << what;
            EXPECT_FALSE(panel->ClickObject_->gameObject().activeSelf()) << what << ": no mask while Pemmo talks";
            // The first tap completes the text that is still being revealed, and only the second
            // leaves the step.
            s.Tap(talk->gameObject());
            s.Tap(talk->gameObject());
            ASSERT_NE(Step(), step) << what << ": two taps go on";
            continue;
        }
        ASSERT_EQ(static_cast<int>(battle.TutorialData.Value), c.target) << what;
        ASSERT_TRUE(panel->ClickObject_->gameObject().activeInHierarchy()) << what << ": the mask shows";
        if (c.target == 0) {
            // Drawn: the highlighted button bright in its hole, the others dark under the mask.
            engine::SurfacePtr picture = s.Picture("tutorial_lobby_click.png");
            ASSERT_NE(picture, nullptr);
            auto brightness = [&](engine::Vector2 world) {
                // World y counts up from the bottom and picture rows count down from the top,
                // hence the flip. In a picture 720 high, y = 580 is read from row 140.
                const Rgb p = PixelAt(*picture, static_cast<int>(world.x), picture->h - static_cast<int>(world.y));
                return p.r + p.g + p.b;
            };
            // Brightness is the sum of three channels, at most 765. More than 600 means an average
            // above 200 a channel, and less than 300 an average below 100, so the two limits leave
            // a wide gap between lit and masked.
            EXPECT_GT(brightness(At(0)), 600) << "the hole shows the button as it is";
            EXPECT_LT(brightness(At(6)), 300) << "the mask darkens the rest";
        }
        // Wraps round at the end, so target 12 is tested against button 0.
        const int other = (c.target + 1) % kTargets;
        // A copy, not a reference, so later presses can be compared with the counts as they stood
        // when the step began.
        const std::array<int, kTargets> before = presses;
        s.TapAt(At(other));
        EXPECT_EQ(presses[static_cast<size_t>(other)], before[static_cast<size_t>(other)])
            << what << ": the mask takes a touch on another button";
        const bool circle = battle.TutorialData.isCircle;
        EXPECT_EQ(c.target == 1, !circle) << what << ": only the second shop button has a rectangular hole";
        // Near the corner: outside a round hole, inside a rectangular one.
        s.TapAt(At(c.target, 0.45f, 0.45f));
        // With a rectangular hole the corner tap has already pressed the button and passed the
        // step, so this whole branch is skipped; another tap would fall on the next step. With a
        // round hole the corner is masked, and neither the count nor the step may have moved.
        if (circle) {
            EXPECT_EQ(presses[static_cast<size_t>(c.target)], before[static_cast<size_t>(c.target)]) << what;
            EXPECT_EQ(Step(), step) << what;
            if (!checkedNetwork) {
                // Without the network the shop cannot answer: the press does its own work only.
                checkedNetwork = true;
                device().SetNetworkReachable(false);
                s.TapAt(At(c.target));
                // Exactly one more press gets through while offline, yet the index stays. The
                // network is then restored so that the tap after this block can finish the same
                // step.
                EXPECT_EQ(presses[static_cast<size_t>(c.target)], before[static_cast<size_t>(c.target)] + 1) << what;
                EXPECT_EQ(Step(), step) << what << ": the click step stays while offline";
                device().SetNetworkReachable(true);
            }
            s.TapAt(At(c.target));
        }
        // Greater than, not an exact count: the first round step is pressed twice, once offline
        // and once online, and the others once.
        EXPECT_GT(presses[static_cast<size_t>(c.target)], before[static_cast<size_t>(c.target)])
            << what << ": the highlighted button does its own work";
        ASSERT_NE(Step(), step) << what << ": and the tutorial goes on";
    }
    s.Frames(2);
    EXPECT_EQ(s.Saved(), 9);
    EXPECT_TRUE(battle.GetTutorialComplete());
    EXPECT_FALSE(lobbyTutorial->IsPanelShown()) << "the panel closes at the end";

    // Hooks stay on the buttons; once the tutorial is complete they do nothing more.
    const int start = presses[12];
    // The tap goes to the button of the last click step, which the tutorial hooked. One more press
    // with no change in the saved value or the panel shows that the leftover hook does nothing.
    s.TapAt(At(12));
    EXPECT_EQ(presses[12], start + 1);
    EXPECT_EQ(s.Saved(), 9);
    EXPECT_FALSE(lobbyTutorial->IsPanelShown());
    lobbyTutorial->TutoralOpen();
    s.Frames(2);
    EXPECT_FALSE(lobbyTutorial->IsPanelShown()) << "a finished tutorial does not open again";
}

TEST_F(LobbyStepsTest, AClickStepWhoseTargetIsMissingWaitsUntilItIsRegistered) {
    s.Open();
    BuildLobby();
    if (HasFatalFailure()) return;
    // The shop's first button goes (as the shop page would take it away) before its step.
    s.engine().Destroy(*buttons[0]);
    // The frames let the destruction take effect before the registry is asked. From here
    // buttons[0] points to an object that is gone, so the rest of this test must not call At(0).
    s.Frames(2);
    EXPECT_EQ(ClickObject::GetClickObject(Target::Btn_Shop), nullptr) << "a destroyed control leaves the registry";
    s.prefs().SetInt(PrefKeys::Tutorial, 6);
    BattleManager& battle = s.battle();
    lobbyTutorial->TutoralOpen();
    // Two talks open slot 7, and each takes two taps, which leads to the click step on the shop
    // button.
    for (int i = 0; i < 2; ++i) {
        s.Tap(panel->TalkObject->gameObject());
        s.Tap(panel->TalkObject->gameObject());
    }
    ASSERT_EQ(battle.TutorialData.Type, T::LobbyClick);
    EXPECT_FALSE(panel->ClickObject_->gameObject().activeSelf()) << "the click view hides without its target";

    engine::GameObject& late = *buttons[1];  // stands in for the shop button registered late
    // A press of this button now counts for index 0 as well as for its own index 1.
    late.GetComponent<engine::Button>()->onClick.AddListener([this] { ++presses[0]; });
    ClickObject::SetClickObject(Target::Btn_Shop, ClickObject::eClickComponent::Btn, &late, &late);
    // Registering alone is not relied on to bring the click view back: the step is reset after 0.1
    // seconds. At 60 frames a second the 12 frames below are 0.2 seconds, enough for the delay to
    // run out.
    battle.TutorialDelay(0.1f);
    s.Frames(12);
    ASSERT_TRUE(panel->ClickObject_->gameObject().activeSelf()) << "registering and a reset show it again";
    const int step = Step();
    s.TapAt(At(1));
    EXPECT_NE(Step(), step);
}

TEST_F(LobbyStepsTest, TheLobbyLeavesTheRunsHalfToTheTutorialScreen) {
    s.Open();
    BuildLobby();
    if (HasFatalFailure()) return;
    // With 3 saved, slot 4 would be next, and that is played in the run and not in the lobby. The
    // lobby must open nothing and leave the value at 3.
    s.prefs().SetInt(PrefKeys::Tutorial, 3);
    lobbyTutorial->TutoralOpen();
    s.Frames(30);
    EXPECT_FALSE(lobbyTutorial->IsPanelShown());
    EXPECT_EQ(s.engine().Find("Boss_01"), nullptr) << "no boss in the lobby";
    EXPECT_EQ(s.Saved(), 3);
}

TEST_F(LobbyStepsTest, AHookedButtonOutlivesItsPanel) {
    s.Open();
    BuildLobby();
    if (HasFatalFailure()) return;
    s.prefs().SetInt(PrefKeys::Tutorial, 6);
    lobbyTutorial->TutoralOpen();
    // Both opening talks are passed to reach the click step, because the shop button is hooked
    // only when its step is shown.
    for (int i = 0; i < 2; ++i) {
        s.Tap(panel->TalkObject->gameObject());
        s.Tap(panel->TalkObject->gameObject());
    }
    ASSERT_EQ(s.battle().TutorialData.Type, T::LobbyClick) << "the shop button is hooked";
    s.engine().Destroy(panel->gameObject());
    // Cleared before any frame runs, so the lobby tutorial is not left holding a pointer to the
    // destroyed panel.
    lobbyTutorial->panel = nullptr;
    s.Frames(2);
    const int step = Step();
    s.TapAt(At(0));
    // The mask went with the panel, so the touch reaches the button directly. One press and an
    // unchanged index show that the hook left on it no longer drives the tutorial.
    EXPECT_EQ(presses[0], 1) << "the button still does its own work";
    EXPECT_EQ(Step(), step) << "and nothing of the panel that went";
}

}  // namespace
}  // namespace zuli::app::tutorialtest
