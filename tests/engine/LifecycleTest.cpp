/*
 * Pins the order in which the engine calls component hooks and when structural changes take
 * effect. Probes write their calls into the fixture's log; a test acts on objects or steps the
 * engine, then compares the log whole, so an extra or missing call fails as surely as a misplaced
 * one. Changes made outside a step show at once, while those made during Update wait for the end
 * of that walk. Step lengths are chosen against the 0.02 s fixed step. Later tests check time,
 * lookup, transforms, cloning and scene loading by state instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Writes every lifecycle call into a shared log as "<name>.<hook>".
class Probe : public Component {
public:
    Probe(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Runs after the note, so whatever the callback causes is logged behind this Update.
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::function<void(Probe&)> onUpdate;

private:
    void Note(const char* hook) { log_->push_back(name_ + "." + hook); }
    std::vector<std::string>* log_;
    std::string name_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void Step() { engine.Step(1.0f / 60); }
    // Hands over the log and leaves it empty, so the next comparison sees just the calls made
    // since. A bare Take() drops the calls of the setup.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;  // outlives the engine, whose teardown still writes to it
    Engine engine;
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartThenFrameHooksInOrder) {
    GameObject& a = engine.CreateGameObject("a");
    a.AddComponent<Probe>(&log, "a");
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));

    engine.Step(0.02f);  // exactly one fixed step
    EXPECT_EQ(Take(), (Log{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenFirstActivated) {
    GameObject& a = engine.CreateGameObject("a");
    // Set before the probe is added, since adding it to an active object would call Awake on the
    // spot.
    a.SetActive(false);
    a.AddComponent<Probe>(&log, "a");
    Step();
    EXPECT_TRUE(Take().empty());

    a.SetActive(true);
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));
    // Awake ran on the first activation and does not run again; later switches give OnDisable and
    // OnEnable alone.
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_EQ(Take(), (Log{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ParentActivationDrivesChildrenInHierarchy) {
    GameObject& parent = engine.CreateGameObject("p");
    GameObject& child = engine.CreateGameObject("c", &parent);
    child.AddComponent<Probe>(&log, "c");
    Take();

    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    child.SetActive(false);
    parent.SetActive(true);  // child stays off: its own flag is off
    // One OnDisable and nothing more: switching off a child under an inactive parent changes
    // nothing in the hierarchy, so no second call comes.
    EXPECT_EQ(Take(), (Log{"c.OnDisable"}));
    child.SetActive(true);
    EXPECT_EQ(Take(), (Log{"c.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateJoinsAfterTheWalk) {
    GameObject& spawner = engine.CreateGameObject("s");
    auto& probe = spawner.AddComponent<Probe>(&log, "s");
    Take();
    bool spawned = false;
    probe.onUpdate = [&](Probe&) {
        // Without this guard the second step would spawn another object and spoil the log.
        if (spawned) return;
        spawned = true;
        engine.CreateGameObject("n").AddComponent<Probe>(&log, "n");
    };
    engine.Step(0.01f);  // no fixed step this frame
    // Created mid-walk: awake at once, but no Update or LateUpdate before its Start.
    EXPECT_EQ(Take(), (Log{"s.Start", "s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate"}));
    // 0.01 + 0.005 s is still below 0.02 s, so no FixedUpdate shows up here either.
    engine.Step(0.005f);
    EXPECT_EQ(Take(), (Log{"n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyAndDeactivateDuringUpdateApplyAtTheEndOfTheWalk) {
    GameObject& a = engine.CreateGameObject("a");
    GameObject& b = engine.CreateGameObject("b");
    GameObject& c = engine.CreateGameObject("c");
    auto& pa = a.AddComponent<Probe>(&log, "a");
    b.AddComponent<Probe>(&log, "b");
    c.AddComponent<Probe>(&log, "c");
    engine.Step(0.001f);
    Take();

    pa.onUpdate = [&](Probe&) {
        engine.Destroy(b);
        c.SetActive(false);
        EXPECT_FALSE(c.activeSelf());
        EXPECT_TRUE(c.activeInHierarchy());  // applied when the walk ends
    };
    // b and c still get the Update of the running walk. The changes then apply in the order they
    // were asked for, before LateUpdate begins, which is why a alone gets one.
    engine.Step(0.001f);
    EXPECT_EQ(Take(), (Log{"a.Update", "b.Update", "c.Update", "b.OnDisable", "b.OnDestroy", "c.OnDisable",
                           "a.LateUpdate"}));
    EXPECT_EQ(engine.objectCount(), 2u);
    EXPECT_EQ(engine.Find("b"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysTheTreeOnceAndFreesIt) {
    GameObject& root = engine.CreateGameObject("root");
    GameObject& kid = engine.CreateGameObject("kid", &root);
    GameObject& grandkid = engine.CreateGameObject("grandkid", &kid);
    root.AddComponent<Probe>(&log, "root");
    grandkid.AddComponent<Probe>(&log, "gk");
    Take();
    engine.Destroy(root);
    // OnDisable runs down the tree before the first OnDestroy, which then runs from the leaf up.
    // kid has no probe and so leaves no entry.
    EXPECT_EQ(Take(), (Log{"root.OnDisable", "gk.OnDisable", "gk.OnDestroy", "root.OnDestroy"}));
    EXPECT_EQ(engine.objectCount(), 0u);
    EXPECT_TRUE(engine.roots().empty());
}

TEST_F(LifecycleTest, ComponentDisabledStopsUpdatingAndComesBack) {
    GameObject& a = engine.CreateGameObject("a");
    auto& p = a.AddComponent<Probe>(&log, "a");
    engine.Step(0.01f);
    Take();
    p.SetEnabled(false);
    engine.Step(0.01f);
    EXPECT_EQ(Take(), (Log{"a.OnDisable"}));
    p.SetEnabled(true);
    // The second 0.01 s brought a fixed step due while the component was off. The total is now
    // 0.03 s, short of the next one at 0.04 s, so no FixedUpdate is logged.
    engine.Step(0.01f);
    EXPECT_EQ(Take(), (Log{"a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndAreCapped) {
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto& c = engine.CreateGameObject("c").AddComponent<Counter>();
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60);
    EXPECT_EQ(c.fixed, 50);  // one second of 0.02 s steps

    engine.time().SetTimeScale(0);
    // Half a second passes on the unscaled clock, 1.0 + 0.5 = 1.5, while scaled time and the fixed
    // steps stand still.
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
    EXPECT_EQ(c.fixed, 50);
    EXPECT_NEAR(engine.time().unscaledTime(), 1.5, 1e-6);
    EXPECT_NEAR(engine.time().time(), 1.0, 1e-6);

    engine.time().SetTimeScale(1);
    engine.Step(10.0f);  // a long stall counts as a third of a second, at most five steps
    // A third of a second would hold sixteen steps of 0.02 s, so the cap decides: 50 + 5.
    EXPECT_EQ(c.fixed, 55);
}

TEST_F(LifecycleTest, FindsByNameAndPathAndComponentsInChildren) {
    GameObject& ui = engine.CreateGameObject("UI");
    GameObject& panel = engine.CreateGameObject("Panel", &ui);
    GameObject& button = engine.CreateGameObject("Button", &panel);
    auto& probe = button.AddComponent<Probe>(&log, "b");

    EXPECT_EQ(engine.Find("Button"), &button);
    EXPECT_EQ(engine.Find("UI/Panel/Button"), &button);
    EXPECT_EQ(ui.FindChild("Panel/Button"), &button);
    EXPECT_EQ(ui.FindChild("Panel/Missing"), nullptr);
    EXPECT_EQ(ui.GetComponentInChildren<Probe>(), &probe);

    // button keeps its own flag but is now inactive in the hierarchy. That hides it from the
    // engine's Find and, unless true is passed, from the component search.
    panel.SetActive(false);
    EXPECT_EQ(engine.Find("Button"), nullptr);
    EXPECT_EQ(ui.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(ui.GetComponentInChildren<Probe>(true), &probe);
    EXPECT_EQ(ui.FindChild("Panel/Button"), &button);  // paths reach inactive children
    std::vector<Probe*> all;
    ui.GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(LifecycleTest, TransformsComposeAndReparentKeepsWorldPose) {
    GameObject& parent = engine.CreateGameObject("p");
    GameObject& child = engine.CreateGameObject("c", &parent);
    parent.transform().SetLocalPosition({10, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    child.transform().SetLocalPosition({1, 0});
    // Scale comes first, then rotation, then offset: (1, 0) doubles to (2, 0), turns by 90 degrees
    // to (0, 2) and moves by (10, 0) to (10, 2).
    const Vector3 world = child.transform().position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);

    // With no parent left, local values must equal the world ones, so the parent's scale of 2
    // moves into the child. The child also becomes a second root.
    child.transform().SetParent(nullptr);
    EXPECT_NEAR(child.transform().localPosition().x, 10, 1e-5);
    EXPECT_NEAR(child.transform().localPosition().y, 2, 1e-5);
    EXPECT_NEAR(child.transform().localScale().x, 2, 1e-5);
    EXPECT_EQ(engine.roots().size(), 2u);
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndRemapsReferences) {
    struct Holder : Component {
        GameObject* target = nullptr;
        int value = 0;
        int awakes = 0;
        void Awake() override { ++awakes; }
        // The copied pointer still names the original's object; the map swaps it for the
        // counterpart in the new tree.
        void OnCloned(const CloneMap& map) override { target = map.Map(target); }
    };
    GameObject& original = engine.CreateGameObject("enemy");
    GameObject& look = engine.CreateGameObject("look", &original);
    auto& h = original.AddComponent<Holder>();
    h.target = &look;
    h.value = 7;
    // Hidden before cloning, so the copy shows whether the inactive flag travels along.
    look.SetActive(false);

    GameObject& copy = engine.Instantiate(original);
    auto* hc = copy.GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_NE(hc, &h);
    EXPECT_EQ(hc->value, 7);
    // Awake made the original's count 1 when it was added. The copy starts from that 1 and counts
    // its own call, giving 2; a second call would give 3.
    EXPECT_EQ(hc->awakes, h.awakes + 1);  // its own Awake, once
    EXPECT_EQ(hc->target, copy.FindChild("look"));
    EXPECT_FALSE(copy.FindChild("look")->activeSelf());
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyPersistentRoots) {
    GameObject& keep = engine.CreateGameObject("keep");
    engine.CreateGameObject("child", &keep);
    engine.CreateGameObject("drop");
    // Marks the root alone, yet its child survives with it: one root remains, but two objects.
    engine.DontDestroyOnLoad(keep);
    engine.LoadScene("Lobby");
    EXPECT_EQ(engine.sceneName(), "Lobby");
    ASSERT_EQ(engine.roots().size(), 1u);
    EXPECT_EQ(engine.roots()[0], &keep);
    EXPECT_EQ(engine.objectCount(), 2u);
}

}  // namespace
