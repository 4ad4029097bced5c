/*
 * Sends presses, moves and releases at canvas points to buttons and toggles, then compares the
 * events they report, their state and their pictures. Listeners append words to a vector, and
 * comparing the whole vector checks the order as well as that nothing extra was heard. In the
 * button tests (150, 150) lies on the button and (600, 150) misses it. Several tests destroy an
 * object that a widget still refers to, or change the listeners during a call, and then send more
 * input.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "EventFixture.h"

namespace ui_test {
namespace {

class ButtonTest : public EventTest {
protected:
    ButtonTest() {
        image = &Box("Button", 100, 100, 200, 100);
        button = &image->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { log.push_back("click"); });
        button->onPressed.AddListener([this] { log.push_back("pressed"); });
        button->onReleased.AddListener([this] { log.push_back("released"); });
        Step();
    }

    Image* image = nullptr;
    Button* button = nullptr;
    std::vector<std::string> log;
};

TEST_F(ButtonTest, ClicksOnlyWhenPressedAndReleasedOnIt) {
    using Log = std::vector<std::string>;
    struct Case {
        const char* name;
        // Needs at least one point. With one, press and release share it; with two, no move is
        // sent between them.
        std::vector<Vector2> path;  // down at the first, moves, up at the last
        Log want;
    };
    // Letting go off the button gives "released" without a click, while coming back before letting
    // go makes it a click again. "released" is heard before "click".
    const Case cases[] = {
        {"tap", {{150, 150}}, {"pressed", "released", "click"}},
        {"small wobble", {{150, 150}, {155, 152}, {152, 150}}, {"pressed", "released", "click"}},
        {"dragged off", {{150, 150}, {600, 150}}, {"pressed", "released"}},
        {"off and back on", {{150, 150}, {600, 150}, {150, 150}}, {"pressed", "released", "click"}},
        {"pressed elsewhere, released on it", {{600, 150}, {150, 150}}, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        Down(c.path.front());
        for (size_t i = 1; i + 1 < c.path.size(); ++i) MoveTo(c.path[i]);
        Up(c.path.back());
        EXPECT_EQ(log, c.want) << c.name;
    }
}

TEST_F(ButtonTest, TwoFingersPressOnceAndReleaseWithTheLast) {
    Down({150, 150}, 1);
    Down({200, 150}, 2);
    Up({150, 150}, 1);
    EXPECT_EQ(button->currentState(), SelectionState::Pressed) << "one finger still holds it";
    Up({200, 150}, 2);
    // The first finger up clicks without a "released", as the second still holds the button; the
    // second finger up gives both.
    EXPECT_EQ(log, (std::vector<std::string>{"pressed", "click", "released", "click"}));
    EXPECT_EQ(button->currentState(), SelectionState::Normal);
}

TEST_F(ButtonTest, NothingWhileNotInteractable) {
    button->SetInteractable(false);
    Tap({150, 150});
    EXPECT_TRUE(log.empty());

    button->SetInteractable(true);
    // The group sits on the button's own object and disables it although its own flag is true
    // again. The log is not cleared in this test, so the last comparison also shows that the
    // earlier taps left nothing.
    auto& group = image->gameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap({150, 150});
    EXPECT_TRUE(log.empty()) << "a canvas group above that is not interactable";
    EXPECT_EQ(button->currentState(), SelectionState::Disabled);

    group.SetInteractable(true);
    Tap({150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"pressed", "released", "click"}));
}

TEST_F(ButtonTest, TintFollowsTheStateOverUnscaledTime) {
    // Scaled time stands still from here on, so a fade that ran on it would stay white.
    engine.time().SetTimeScale(0);  // menus work in pause
    EXPECT_EQ(image->tint(), Color::White());
    Down({150, 150});
    EXPECT_EQ(button->currentState(), SelectionState::Pressed);
    Step(6);  // 0.1 s
    const Color pressed = button->colors().pressedColor;
    EXPECT_NEAR(image->tint().r, pressed.r, 1e-4f);

    MoveTo({600, 150});
    Step(6);
    EXPECT_EQ(button->currentState(), SelectionState::Normal) << "held but outside";
    EXPECT_NEAR(image->tint().r, 1, 1e-4f);

    Up({600, 150});
    button->SetInteractable(false);
    Step(6);
    EXPECT_NEAR(image->tint().a, button->colors().disabledColor.a, 1e-4f);
}

TEST_F(ButtonTest, ClickThatDestroysTheButtonIsSafe) {
    // The button's object is destroyed in the middle of the tap, so neither image nor button is
    // read after it.
    button->onClick.AddListener([this] { engine.Destroy(image->gameObject()); });
    Tap({150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"pressed", "released", "click"}));
    Tap({150, 150});
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ButtonTest, DestroyedPicturesAreLetGo) {
    Image& icon = Box("Icon", 10, 10, 50, 50, &image->gameObject());
    // The button's own image stays in place, so the later tap still hits it and logs three events
    // though the tinted icon is gone.
    button->SetTargetGraphic(&icon);
    engine.Destroy(icon.gameObject());
    Step();
    EXPECT_EQ(button->targetGraphic(), nullptr);
    Tap({150, 150});
    Step(10);  // the tint fade has nothing to tint
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ButtonTest, ListenersMayRemoveThemselvesWhileCalled) {
    UiEvent<> event;
    int a = 0, b = 0;
    // Declared ahead of the listener that captures it by reference: the id is known once
    // AddListener returns and is read only when Invoke runs.
    int idA = 0;
    idA = event.AddListener([&] {
        ++a;
        event.RemoveListener(idA);
        event.AddListener([&] { ++b; });
    });
    // The first call raises a to 1 and swaps the listener for a new one; the second raises b to 1.
    // Were a new listener also called in the call that added it, b would end at 2.
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1) << "an added listener hears the next call";
    EXPECT_EQ(event.listenerCount(), 1);
}

class ToggleTest : public EventTest {
protected:
    Toggle& MakeToggle(const char* name, float x, ToggleGroup* group = nullptr) {
        Image& back = Box(name, x, 100, 100, 100);
        Image& check = Box("Check", 10, 10, 80, 80, &back.gameObject());
        // The check mark lies over the middle of the box; with raycasts off, a tap there reaches
        // the box behind it, which holds the Toggle.
        check.SetRaycastTarget(false);
        auto& t = back.gameObject().AddComponent<Toggle>();
        t.SetGraphic(&check);
        t.SetGroup(group);
        // name is captured as a pointer, so its text must outlive the toggle; the tests pass
        // string literals.
        t.onValueChanged.AddListener([this, name](bool on) { changes.push_back(std::string(name) + (on ? "+" : "-")); });
        return t;
    }
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, ClickFlipsAndReports) {
    Toggle& t = MakeToggle("Sound", 100);
    Step();
    EXPECT_FALSE(t.graphic()->enabled());
    Tap({150, 150});
    EXPECT_TRUE(t.isOn());
    EXPECT_TRUE(t.graphic()->enabled());
    Tap({150, 150});
    EXPECT_FALSE(t.isOn());
    // Turns it on silently, so the SetIsOn after it finds the same state and changes stays at two
    // entries.
    t.SetIsOnWithoutNotify(true);
    t.SetIsOn(true);  // no change, no report
    EXPECT_EQ(changes, (std::vector<std::string>{"Sound+", "Sound-"}));
    t.SetInteractable(false);
    Tap({150, 150});
    EXPECT_TRUE(t.isOn()) << "not interactable";
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    auto& group = engine.CreateGameObject("Group", &canvas->gameObject()).AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", 100, &group);
    Toggle& b = MakeToggle("B", 300, &group);
    int pressesOfB = 0;
    b.onClick.AddListener([&] { ++pressesOfB; });
    Step();
    Tap({150, 150});
    Tap({350, 150});
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(b.isOn());
    Tap({350, 150});
    EXPECT_TRUE(b.isOn()) << "the one that is on stays on";
    EXPECT_EQ(pressesOfB, 2) << "a press that leaves it on is still a press";
    EXPECT_EQ(group.ActiveToggle(), &b);
    // The toggle that goes off reports before the one that comes on, and the second tap on B adds
    // nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"A+", "A-", "B+"}));

    group.SetAllowSwitchOff(true);
    Tap({350, 150});
    EXPECT_FALSE(group.AnyTogglesOn());

    // Both go before the tap on A, which must then work with neither a check mark nor a group.
    engine.Destroy(*a.graphic());
    engine.Destroy(group.gameObject());
    Step();
    Tap({150, 150});
    EXPECT_TRUE(a.isOn()) << "toggles outlive their group";
    EXPECT_EQ(a.group(), nullptr);
    EXPECT_EQ(a.graphic(), nullptr) << "its check mark was destroyed";
}

}  // namespace
}  // namespace ui_test
