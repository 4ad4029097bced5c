/*
 * Checks widgets that work by switching objects on and off: a picture toggle, a cycling row of
 * dots and objects shown or hidden together by one static call. Children builds the objects a
 * widget controls, and OnlyActive reduces their active flags to one number to compare. Time moves
 * only when a test steps its own engine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "game/frame/widgets/UIIndicators.h"

namespace zuli {
namespace {

using engine::GameObject;

std::vector<GameObject*> Children(engine::Engine& engine, GameObject& parent, int count) {
    std::vector<GameObject*> out;
    for (int i = 0; i < count; ++i) out.push_back(&engine.CreateGameObject("Child", &parent));
    return out;
}

// Gives the index of the single active object, -1 when none is active and -2 when several are.
// With three active, found goes to 0, then to -2, and stays there.
int OnlyActive(const std::vector<GameObject*>& objects) {
    int found = -1;
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->activeSelf()) found = found == -1 ? static_cast<int>(i) : -2;
    return found;
}

TEST(UIIndicatorsTest, StateToggleShowsOnlyTheChosenPicture) {
    engine::Engine engine;
    GameObject& root = engine.CreateGameObject("Toggle");
    auto& toggle = root.AddComponent<StateToggle>();
    toggle.pictures = Children(engine, root, 3);
    toggle.Set(2);
    EXPECT_EQ(OnlyActive(toggle.pictures), 2);
    EXPECT_EQ(toggle.Selected, 2);

    GameObject& copy = engine.Instantiate(root);
    auto* copied = copy.GetComponent<StateToggle>();
    ASSERT_EQ(copied->pictures.size(), 3u);
    EXPECT_EQ(copied->pictures[0]->transform().parent(), &copy.transform()) << "points into the copy";
}

TEST(UIIndicatorsTest, LoadingDotsLightInTurnOnActivationAndEveryInterval) {
    engine::Engine engine;
    GameObject& root = engine.CreateGameObject("Dots");
    // Activation lights the first dot, so the root stays inactive until its dots are assigned.
    root.SetActive(false);
    auto& dots = root.AddComponent<UILoadingDot>();
    dots.dots = Children(engine, root, 3);
    root.SetActive(true);
    EXPECT_EQ(OnlyActive(dots.dots), 0);
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);  // 0.5 s
    EXPECT_EQ(OnlyActive(dots.dots), 1);
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
    EXPECT_EQ(OnlyActive(dots.dots), 2);
    // Dot 2, the last, is lit here, so the next one in turn is dot 0 again.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(OnlyActive(dots.dots), 0) << "cycles back after the last";
}

TEST(UIIndicatorsTest, DisableUIObjectsHideAtOnceAndShowTogether) {
    engine::Engine engine;
    GameObject& a = engine.CreateGameObject("A");
    a.AddComponent<UIDisableUI>();
    GameObject& b = engine.CreateGameObject("B");
    b.AddComponent<UIDisableUI>();
    EXPECT_FALSE(a.activeSelf());
    // The argument is the active state to set: true shows the objects, despite the name.
    UIDisableUI::OnDisableUI(true);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    // The next static call must reach a without touching the destroyed b.
    engine.Destroy(b);
    UIDisableUI::OnDisableUI(false);
    EXPECT_FALSE(a.activeSelf());
}

}  // namespace
}  // namespace zuli
