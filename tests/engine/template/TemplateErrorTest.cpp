/*
 * Tests what happens when a template cannot be read or built. Each fault must come back as an
 * error text that starts with the template's path and, for faults inside it, names the object and
 * field, while the engine is left with no new objects and no component woken. Most cases run
 * outside a frame from a table of faulty JSON; the last test makes a copy fail from within a
 * component's Update, where the engine is in the middle of walking its objects.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/template/TemplateFixture.h"

using namespace engine;
using namespace engine_test;

namespace {

// A template whose Panel holds one component with the given type and fields.
std::string WithPanel(const std::string& component) {
    // Button stands beside Panel without components, so that cases can point at an object that
    // exists but has no Probe.
    return R"({"name": "Root", "children": [{"name": "Panel", "components": [)" + component +
           R"(]}, {"name": "Button"}]})";
}

// One faulty template and the whole message expected for it; the text is compared exactly, so a
// change of wording in the loader has to be made here too.
struct ErrorCase {
    std::string json;
    std::string error;
};

// Its one field setter throws, which shows that an exception from a setter also ends as a returned
// error and does not escape from Instantiate.
struct Fragile : Component {};

TEST_F(TemplateTest, EveryFaultNamesTheTemplateAndTheFieldAndBuildsNothing) {
    registry.Register<Fragile>("Fragile").Field<int>("n", [](Fragile&, int) { throw std::out_of_range("n is out of range"); });
    // A sound template for the nested cases. It stays in the assets through the whole loop, while
    // HeadUp is replaced for each case.
    Add("Prefab/UI/Button", R"({"name": "Button", "children": [{"name": "Label"}]})");
    const std::string p = "Prefab/UI/HeadUp: ";
    // Places Button as a child renamed to Ok, with one override entry. Paths in an override start
    // at the nested template's own root, Button, and not at the new name, which is what the
    // "Ok/Label" case is refused for.
    const auto overriding = [](const std::string& entry) {
        return R"({"name": "Root", "children": [{"template": "Prefab/UI/Button", "name": "Ok", "overrides": [)" +
               entry + "]}]}";
    };
    // Some of these turn on ranges: 1e300 is a valid JSON number but too large for a float,
    // 9999999999 is beyond a 32-bit int, colour channels in a list run from 0 to 1, so 255 is
    // refused, and layers end at 31. Names in the messages have defaults: a nested node without a
    // name whose template fails is called GameObject, and a root that is not even an object takes
    // the last part of its path, HeadUp.
    const ErrorCase cases[] = {
        {WithPanel(R"({"type": "Imag"})"), p + "Root/Panel: unknown component type 'Imag'"},
        {WithPanel(R"({"type": "Probe", "fields": {"colour": 1}})"),
         p + "Root/Panel component Probe: unknown field 'colour'"},
        {WithPanel(R"({"type": "Probe", "fields": {"tint": "red"}})"),
         p + "Root/Panel component Probe field 'tint': expected a colour"},
        {WithPanel(R"({"type": "Probe", "fields": {"tint": [1, 0]}})"),
         p + "Root/Panel component Probe field 'tint': expected a colour"},
        {WithPanel(R"({"type": "Probe", "fields": {"tint": [255, 0, 0]}})"),
         p + "Root/Panel component Probe field 'tint': expected a colour"},
        {WithPanel(R"({"type": "Probe", "fields": {"tint": "#12345G"}})"),
         p + "Root/Panel component Probe field 'tint': expected a colour"},
        {WithPanel(R"({"type": "Probe", "fields": {"speed": "fast"}})"),
         p + "Root/Panel component Probe field 'speed': expected a number"},
        {WithPanel(R"({"type": "Probe", "fields": {"speed": 1e300}})"),
         p + "Root/Panel component Probe field 'speed': expected a number"},
        {WithPanel(R"({"type": "Probe", "fields": {"count": 1.5}})"),
         p + "Root/Panel component Probe field 'count': expected a whole number"},
        {WithPanel(R"({"type": "Probe", "fields": {"count": 9999999999}})"),
         p + "Root/Panel component Probe field 'count': the number is too large"},
        {WithPanel(R"({"type": "Probe", "fields": {"flag": 1}})"),
         p + "Root/Panel component Probe field 'flag': expected true or false"},
        {WithPanel(R"({"type": "Probe", "fields": {"size": [1, 2, 3]}})"),
         p + "Root/Panel component Probe field 'size': expected [x, y]"},
        {WithPanel(R"({"type": "Probe", "fields": {"spread": [2, 1]}})"),
         p + "Root/Panel component Probe field 'spread': the least value comes first"},
        {WithPanel(R"({"type": "Probe", "fields": {"spread": "wide"}})"),
         p + "Root/Panel component Probe field 'spread': expected a number or [min, max]"},
        {WithPanel(R"({"type": "Probe", "fields": {"mode": "Fly"}})"),
         p + "Root/Panel component Probe field 'mode': expected one of Walk, Swim"},
        {WithPanel(R"({"type": "Probe", "fields": {"target": 3}})"),
         p + "Root/Panel component Probe field 'target': expected a path to an object"},
        {WithPanel(R"({"type": "Probe", "fields": {"target": "Panel/Button"}})"),
         p + "Root/Panel component Probe field 'target': paths start at the root 'Root', not at 'Panel'"},
        {WithPanel(R"({"type": "Probe", "fields": {"target": "Root/Missing"}})"),
         p + "Root/Panel component Probe field 'target': no object at 'Root/Missing'"},
        {WithPanel(R"({"type": "Probe", "fields": {"peer": "Root/Button"}})"),
         p + "Root/Panel component Probe field 'peer': 'Root/Button': the object has no Probe"},
        {WithPanel(R"({"type": "Probe", "fields": {"label": "forbidden"}})"),
         p + "Root/Panel component Probe field 'label': that label is taken"},
        {WithPanel(R"({"type": "Probe", "enabled": "no"})"),
         p + "Root/Panel component Probe field 'enabled': expected true or false"},
        {WithPanel(R"({"fields": {}})"), p + "Root/Panel component: expected a \"type\" text"},
        {WithPanel(R"({"type": "Fragile", "fields": {"n": 1}})"), p + "Root/Panel: n is out of range"},
        {R"({"name": "Root", "rotation": "left"})", p + "Root field 'rotation': expected degrees or [x, y, z]"},
        {R"({"name": "Root", "children": [{"name": "Panel", "posiiton": [0, 0]}]})",
         p + "Root/Panel: unknown key 'posiiton'"},
        {R"({"name": "Root", "scale": 2})", p + "Root field 'scale': expected [x, y] or [x, y, z]"},
        {R"({"name": "Root", "layer": 40})", p + "Root field 'layer': expected a whole number from 0 to 31"},
        {R"({"name": "Root", "children": {}})", p + "Root field 'children': expected a list"},
        {R"({"name": "Root", "children": [{"template": "Prefab/UI/Gone"}]})",
         p + "Root/GameObject field 'template': Prefab/UI/Gone: not found"},
        {R"({"name": "Root", "children": [{"template": "Prefab/UI/HeadUp"}]})",
         p + "Root/GameObject field 'template': Prefab/UI/HeadUp: contains itself"},
        {R"([1, 2])", p + "HeadUp: expected an object"},
        {overriding(R"({"object": "Button/Gone", "type": "Probe"})"),
         p + "Root/Ok override Button/Gone component Probe: no object at 'Button/Gone'"},
        {overriding(R"({"object": "Button/Label", "type": "Probe"})"),
         p + "Root/Ok override Button/Label component Probe: the object has no Probe"},
        {overriding(R"({"object": "Ok/Label", "type": "Probe"})"),
         p + "Root/Ok override: paths start at the nested root 'Button'"},
        {overriding(R"({"object": "Button", "type": "Probe", "fields": {"speed": true}})"),
         p + "Root/Ok override Button component Probe field 'speed': expected a number"},
        {R"({"name": "Root", "overrides": []})", p + "Root field 'overrides': only a node made from a template has overrides"},
    };
    for (const auto& c : cases) {
        Add("Prefab/UI/HeadUp", c.json);
        // All cases share one path. A template that parses but fails while being built may be in
        // the cache, and the next case would then be given the old description.
        loader.ClearCache();
        const size_t objectsBefore = engine.objectCount();
        // The counter is static and shared by all probes, so it has to start from zero for each
        // case.
        Probe::totalAwakes = 0;
        auto made = loader.Instantiate(engine, "Prefab/UI/HeadUp");
        EXPECT_FALSE(made) << c.json;
        EXPECT_EQ(made.error(), c.error) << c.json;
        EXPECT_EQ(made.value(), nullptr);
        // Outside a frame the half-built objects must be gone as soon as the call returns, before
        // any Step.
        EXPECT_EQ(engine.objectCount(), objectsBefore) << c.json;
        // Gives a component that was left behind the chance to wake, so that the count below would
        // show it.
        engine.Step(1.0f / 60);
        EXPECT_EQ(Probe::totalAwakes, 0) << c.json;
    }
}

TEST_F(TemplateTest, UnreadableTemplatesSayWhy) {
    Add("Prefab/Broken", "{\"name\": ");
    auto broken = loader.Load("Prefab/Broken");
    ASSERT_FALSE(broken);
    // rfind with position 0 tests the start of the text only; what follows is the parser's own
    // wording, which is printed on failure but not compared.
    EXPECT_EQ(broken.error().rfind("Prefab/Broken: not valid JSON: ", 0), 0u) << broken.error();
    EXPECT_EQ(loader.Load("Prefab/Nothing").error(), "Prefab/Nothing: not found");

    TemplateLoader noAssets(registry, nullptr);
    EXPECT_EQ(noAssets.Load("Prefab/A").error(), "Prefab/A: no asset source to read templates from");

    // A failure is not kept: the fixed template loads.
    Add("Prefab/Broken", "{}");
    // Note that no ClearCache comes between the two loads of this path.
    EXPECT_TRUE(loader.Load("Prefab/Broken"));
}

// Fails while components of the half-built copy already exist, inside a frame's walk.
class Spawner : public Component {
public:
    explicit Spawner(TemplateLoader& loader) : loader_(loader) {}
    void Update() override {
        // Tries once only, so the second Step of the test does not start another copy.
        if (done) return;
        done = true;
        // The result is a temporary, so its text is copied into a member for the test to read
        // after the frame.
        error = loader_.Instantiate(engine(), "Prefab/Late").error();
    }
    bool done = false;
    std::string error;

private:
    TemplateLoader& loader_;
};

TEST_F(TemplateTest, CopyFailingInsideAFrameNeverWakesAndIsGoneByItsEnd) {
    // The root's Probe is without fault and only the child's peer leads nowhere, so the root's
    // Probe must be thrown away too, unwoken, because of an error elsewhere in the tree.
    Add("Prefab/Late", R"({"name": "Late", "components": [{"type": "Probe"}],
        "children": [{"name": "A", "components": [{"type": "Probe", "fields": {"peer": "Late/Nowhere"}}]}]})");
    Spawner& spawner = engine.CreateGameObject("spawner").AddComponent<Spawner>(loader);
    // Counted after the spawner was made, so the number includes it and must be the same after the
    // frame.
    const size_t objectsBefore = engine.objectCount();
    Probe::totalAwakes = 0;
    engine.Step(1.0f / 60);
    ASSERT_TRUE(spawner.done);
    EXPECT_EQ(spawner.error, "Prefab/Late: Late/A component Probe field 'peer': no object at 'Late/Nowhere'");
    EXPECT_EQ(engine.objectCount(), objectsBefore);
    EXPECT_EQ(engine.Find("Late"), nullptr);
    // A component still waiting to be woken would get its turn in this second frame.
    engine.Step(1.0f / 60);
    EXPECT_EQ(Probe::totalAwakes, 0);
}

}  // namespace
