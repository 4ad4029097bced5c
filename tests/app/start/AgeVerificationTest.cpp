/*
 * Checks the year-of-birth panel: its keypad, the ages it accepts or refuses, and the parental
 * gate that uses it to guard a button. The fixture opens a StartFlow session straight into the
 * lobby and clears the arrival calendar away before a test body runs. Tests then tap the panel's
 * keys through StartFlow and watch its callbacks, its labels and whether the popup manager still
 * shows it. The gate test builds its own button and cover in the lobby, and there the lock opens
 * the panel.
 */
#include <optional>
#include <string>

#include "StartFlow.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/meta/start/UIChildLock.h"
#include "tests/app/ArrivalCalendar.h"

namespace zuli::app::starttest {
namespace {

// The year-of-birth panel as a popup over the lobby of a signed-in session.
class AgeVerificationTest : public ::testing::Test {
protected:
    // The test's name gives each test its own user data folder, which StartFlow empties. The start
    // screens are switched off here because SetUp() opens the session with these options.
    AgeVerificationTest() : f(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        f.options.startScreens = false;
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(f.Open(&error)) << error;
        ASSERT_TRUE(f.Settled(ScreenState::Lobby));
        // A calendar left open would lie over the lobby these tests tap on. A fatal failure in
        // SetUp() keeps the test body from running.
        ASSERT_TRUE(CloseArrivalCalendar(*f.session)) << "the calendar claims the day";
    }
    // Null once the panel is closed, which is how the tests tell an answer from a refusal.
    UIPopup_AgeVerification* Shown() {
        return UIPopupManager::Instance().GetPopup<UIPopup_AgeVerification>(PopupType::AgeVerification);
    }
    UIPopup_AgeVerification* Open() {
        auto* panel = UIPopupManager::Instance().ShowPopup<UIPopup_AgeVerification>(PopupType::AgeVerification, true, false);
        f.Frames(5);
        return panel;
    }
    // An empty place still gives its brackets, so three digits read "[1][9][8][]" and the position
    // of a gap is compared too.
    std::string Labels(const UIPopup_AgeVerification& panel) {
        std::string shown;
        for (const engine::Text* label : panel._textYear) shown += "[" + std::string(label->text()) + "]";
        return shown;
    }

    StartFlow f;
};

TEST_F(AgeVerificationTest, AFifthDigitAndARemoveOnNothingDoNothingAndTheBackKeyKeepsThePanel) {
    UIPopup_AgeVerification* panel = Open();
    ASSERT_NE(panel, nullptr);
    bool answered = false;
    panel->CallbackAgeOver13 = [&](bool) { answered = true; };
    for (int d : {1, 9, 8, 0, 7}) f.Tap(panel->btnNumber[d]);
    EXPECT_EQ(Labels(*panel), "[1][9][8][0]") << "the fifth digit is not taken";
    f.Tap(panel->btnRemove);
    EXPECT_EQ(Labels(*panel), "[1][9][8][]");
    f.Tap(panel->btnCheck);
    // As many frames as the age test below gives an accepted year to be answered, so silence here
    // means a refusal.
    f.Frames(90);
    EXPECT_FALSE(answered) << "three digits are no year";
    // Three digits are left, so the fourth remove finds nothing to take.
    for (int i = 0; i < 4; ++i) f.Tap(panel->btnRemove);
    EXPECT_EQ(Labels(*panel), "[][][][]") << "removing on nothing is harmless";
    EXPECT_TRUE(panel->digits().empty());

    f.Back();
    EXPECT_EQ(Shown(), panel) << "the back key does nothing on the panel";
    f.Tap(panel->btnCancel);
    EXPECT_EQ(Shown(), nullptr) << "its close button closes it";
    EXPECT_FALSE(answered);

    panel = Open();
    EXPECT_EQ(Labels(*panel), "[][][][]") << "shown again, it starts empty";
}

TEST_F(AgeVerificationTest, AgesFrom0To100AreAnsweredAndTheOthersRefusedWithAShake) {
    struct Case {
        int age;
        std::optional<bool> over13;  // none: refused
    };
    // Both sides of each limit: 12 and 13 around the answer, 0 and 100 as the last ages accepted,
    // -1 and 101 as the first refused.
    const Case cases[] = {{13, true}, {100, true}, {30, true}, {12, false}, {0, false}, {101, std::nullopt},
                          {-1, std::nullopt}};
    for (const Case& c : cases) {
        UIPopup_AgeVerification* panel = Open();
        ASSERT_NE(panel, nullptr);
        // Empty at the start of each case, so a value in either can only come from this case's
        // callbacks.
        std::optional<int> age;
        std::optional<bool> over13;
        panel->CallbackAge = [&](int a) { age = a; };
        panel->CallbackAgeOver13 = [&](bool b) { over13 = b; };
        // Age is the difference of years alone. In 2030, age 13 types 2017, and age -1 types 2031,
        // a year still to come.
        f.EnterYear(*panel, ThisYear() - c.age);
        engine::Transform& moving = panel->_popup->transform();
        float furthest = 0;
        // Keeps the largest offset on either axis over the whole movement, since by the last frame
        // the panel is back at rest and its position would no longer show that it moved.
        for (int i = 0; i < 90; ++i) {
            f.Frame();
            const engine::Vector3 p = moving.localPosition();
            furthest = std::max({furthest, std::abs(p.x), std::abs(p.y)});
        }
        if (c.over13) {
            // An optional equals a plain number only when it holds one, so a callback that never
            // ran fails here too.
            EXPECT_EQ(age, c.age) << c.age;
            EXPECT_EQ(over13, c.over13) << c.age;
            EXPECT_EQ(Shown(), nullptr) << c.age << ": an answer closes the panel";
            EXPECT_NEAR(furthest, panel->_endPosY, 1) << c.age << ": it moves away first";
        } else {
            EXPECT_FALSE(age) << c.age;
            EXPECT_FALSE(over13) << c.age;
            EXPECT_EQ(Shown(), panel) << c.age << ": refused, the panel stays";
            EXPECT_EQ(panel->digits().size(), 4u) << c.age << ": with its digits";
            // A shake is told from the closing movement by its size: more than 1 but at most 15
            // units from rest.
            EXPECT_GT(furthest, 1) << c.age << ": it shook";
            EXPECT_LE(furthest, 15) << c.age;
            // A refused panel stays open, so it is hidden by hand to let the next case start from
            // a fresh one.
            UIPopupManager::Instance().HidePopup(PopupType::AgeVerification, true);
            f.Frames(2);
        }
        const engine::Vector3 rest = moving.localPosition();
        EXPECT_EQ(rest.x, 0) << c.age << ": back at its place";
        EXPECT_EQ(rest.y, 0) << c.age;
    }
}

// A cover with the gate over a button of the lobby.
struct Gate {
    engine::Button* button = nullptr;
    engine::Button* coverButton = nullptr;
    UIChildLock* lock = nullptr;
    // Counts clicks arriving at button, whether from a tap on it or from the lock.
    int presses = 0;
};

// Makes an image of a fixed size anchored to the middle of its parent, shifted by -250 in y.
engine::GameObject& UiObject(engine::Engine& e, const char* name, engine::Transform& parent, engine::Vector2 size) {
    engine::GameObject& g = e.CreateGameObject(name);
    g.transform().SetParent(&parent);
    auto& rect = g.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, -250});
    g.AddComponent<engine::Image>();
    return g;
}

TEST_F(AgeVerificationTest, TheParentalGatePressesItsButtonOnlyFor13OrOlderAndComesBackAfterItsTimer) {
    engine::Engine& e = f.engine();
    ScreenBase* lobby = ScreenManager::Instance().current();
    ASSERT_NE(lobby, nullptr);
    Gate gate;
    engine::GameObject& protectedObject = UiObject(e, "Protected", lobby->transform(), {300, 100});
    gate.button = &protectedObject.AddComponent<engine::Button>();
    gate.button->onClick.AddListener([&gate] { ++gate.presses; });
    engine::GameObject& cover = e.CreateGameObject("Cover");
    // The cover stays inactive while it is put together, so the lock first becomes active with its
    // button and timer already set.
    cover.SetActive(false);
    cover.transform().SetParent(&protectedObject.transform());
    auto& rect = cover.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size make the cover exactly as large as the button
    // beneath it, leaving no edge to tap past it.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    cover.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.2f});
    gate.coverButton = &cover.AddComponent<engine::Button>();
    gate.lock = &cover.AddComponent<UIChildLock>();
    gate.lock->OnClickButton = gate.button;
    gate.lock->Timer = 2;
    cover.SetActive(true);
    f.Frames(2);
    EXPECT_FALSE(gate.button->interactable()) << "covered, the button does nothing";

    f.Tap(gate.coverButton);
    UIPopup_AgeVerification* panel = Shown();
    ASSERT_NE(panel, nullptr) << "a tap on the cover asks for the year of birth";
    f.Frames(5);
    f.EnterYear(*panel, ThisYear() - 12);
    f.Frames(90);
    EXPECT_EQ(gate.presses, 0) << "under 13: nothing";
    EXPECT_TRUE(cover.activeSelf());
    EXPECT_FALSE(gate.button->interactable());

    // An answer under 13 does not use the gate up: the same cover asks again.
    f.Tap(gate.coverButton);
    panel = Shown();
    ASSERT_NE(panel, nullptr);
    f.Frames(5);
    f.EnterYear(*panel, ThisYear() - 40);
    f.Frames(90);
    // Nothing has tapped the button yet, so this one press came from the lock.
    EXPECT_EQ(gate.presses, 1) << "13 or older presses the button";
    EXPECT_FALSE(cover.activeSelf()) << "and lifts the cover";
    EXPECT_TRUE(gate.button->interactable());
    // Still within the timer: at sixty frames a second the 90 frames above are 1.5 of its 2
    // seconds, and a tap takes four more.
    f.Tap(gate.button);
    EXPECT_EQ(gate.presses, 2) << "the button works while the cover is away";

    // The timer has been running since the answer, so a further 2 seconds are certain to pass its
    // end.
    f.Frames(2 * 60);
    EXPECT_TRUE(cover.activeSelf()) << "the cover is back after its timer";
    EXPECT_FALSE(gate.button->interactable());
    // The cover's return must not press the button again.
    EXPECT_EQ(gate.presses, 2);
}

}  // namespace
}  // namespace zuli::app::starttest
