/*
 * Checks how animator controllers are parsed from JSON and how templates put them on objects. The
 * first tests feed text straight to ParseAnimatorController and look at the error or the parsed
 * clips. The template tests go the longer way: a controller and a prefab are stored as assets, the
 * template loader builds the object, and a SpriteProbe beside the Animator records the sprites it
 * is given. Both halves hold errors to their full text, so a change of wording in the parser or
 * the loader shows up here.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/registry/RegisterComponents.h"
#include "tests/engine/anim/AnimatorFixture.h"
#include "tests/engine/template/TemplateFixture.h"

using namespace engine;
using namespace engine_test;

namespace {

// One faulty input with the error it must give. Parser tests leave the controller's name out of
// the error and add it when comparing; template tests write the message in full.
struct ErrorCase {
    const char* json;
    const char* error;
};

TEST(AnimatorControllerTest, FaultsNameTheControllerAndThePlace) {
    // Places count from 1, so the first entry of a list is 'transition 1' or 'curve 1'. The fps of
    // 1e300 is valid JSON but beyond the range of a float, and it gets another message than the 0.
    // The last case both has an unknown key and lacks 'states'; the unknown key is what must be
    // reported.
    const ErrorCase cases[] = {
        {R"({"states": []})", "field 'states': expected a list of at least one state"},
        {R"({"states": [{"name": "A", "clip": "Nope"}]})", "state 'A': unknown clip 'Nope'"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "state 'A': appears twice"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})",
         "state 'A' transition 1: unknown state 'B'"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
         "state 'A' transition 1: needs a condition or an exit time"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "trigger": "Hit"}]}]})",
         "state 'A' transition 1: unknown parameter 'Hit'"},
        {R"({"parameters": {"On": "bool"}, "states": [{"name": "A"}], "anyState": [{"to": "A", "trigger": "On"}]})",
         "anyState transition 1: parameter 'On' is not a trigger"},
        {R"({"parameters": {"S": "float"}, "states": [{"name": "A"}],
             "anyState": [{"to": "A", "conditions": [{"float": "S", "greater": 1, "less": 2}]}]})",
         "anyState transition 1: expected one comparison for 'S'"},
        {R"({"parameters": {"S": "float"}, "states": [{"name": "A"}],
             "anyState": [{"to": "A", "conditions": [{"float": "S", "equals": 1}]}]})",
         "anyState transition 1: unknown key 'equals'"},
        {R"({"parameters": {"S": "colour"}, "states": [{"name": "A"}]})",
         "parameter 'S': expected trigger, bool, float or int"},
        {R"({"clips": {"C": {"fps": 0}}, "states": [{"name": "A"}]})", "clip 'C' field 'fps': expected a number above 0"},
        {R"({"clips": {"C": {"fps": 1e300}}, "states": [{"name": "A"}]})", "clip 'C' field 'fps': expected a number"},
        {R"({"clips": {"C": {"curves": [{"property": "colour", "keys": [[0, 1]]}]}}, "states": [{"name": "A"}]})",
         "clip 'C' curve 1: unknown property 'colour'"},
        {R"({"clips": {"C": {"curves": [{"property": "scale", "keys": [[1, 1], [0, 2]]}]}}, "states": [{"name": "A"}]})",
         "clip 'C' curve 1 field 'keys': times must not go back"},
        {R"({"clips": {"C": {"frames": "a.svg"}}, "states": [{"name": "A"}]})",
         "clip 'C' field 'frames': expected a list of sprite names"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "field 'defaultState': unknown state 'B'"},
        {R"({"skins": {"X": "x/"}, "defaultSkin": "Y", "states": [{"name": "A"}]})",
         "field 'defaultSkin': unknown skin 'Y'"},
        {R"({"states": [{"name": "A", "loop": true}]})", "state 'A': unknown key 'loop'"},
        {R"({"state": []})", "controller: unknown key 'state'"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseAnimatorController("Anim/Zuli", c.json);
        EXPECT_FALSE(parsed) << c.json;
        EXPECT_EQ(parsed.error(), std::string("Anim/Zuli: ") + c.error) << c.json;
    }
    auto broken = ParseAnimatorController("Anim/Zuli", "{");
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the prefix. The rest of the message is left open.
    EXPECT_EQ(broken.error().rfind("Anim/Zuli: not valid JSON: ", 0), 0u) << broken.error();
}

TEST(AnimatorControllerTest, ClipLengthComesFromLengthFramesOrCurves) {
    auto parsed = ParseAnimatorController("Anim/Clips", R"({
        "clips": {"Frames": {"frames": ["a", "b", "c"], "fps": 6},
                  "Curve": {"curves": [{"property": "scale", "keys": [[0, 1], [0.75, 2]]}]},
                  "Given": {"frames": ["a"], "length": 2},
                  "Empty": {}},
        "states": [{"name": "A"}]})");
    ASSERT_TRUE(parsed) << parsed.error();
    const auto& clips = parsed.value()->clips;
    // Clips keep the order of the text; sorted by name, Curve would come before Frames and the
    // indexes below would be wrong.
    ASSERT_EQ(clips.size(), 4u);
    // 3 frames at 6 a second last 0.5 s.
    EXPECT_FLOAT_EQ(clips[0].length, 0.5f);
    // Without frames the time of the last key counts.
    EXPECT_FLOAT_EQ(clips[1].length, 0.75f);
    // A given length wins over the single frame.
    EXPECT_FLOAT_EQ(clips[2].length, 2.0f);
    EXPECT_FLOAT_EQ(clips[3].length, 0.0f);
    // No skins: frame names are the sprite paths.
    EXPECT_EQ(parsed.value()->SpritePath(0, 0, 2), "c");
}

class AnimatorTemplateTest : public TemplateTest {
protected:
    // The base class is built before the members, so its assets are ready when controllers takes
    // their address. The registration passes controllers on, which lets the tests read parseCount
    // from the same loader that the Animator fields use.
    AnimatorTemplateTest() : controllers(&assets) {
        RegisterEngineComponents(registry, controllers);
        assets.Put("Anim/Zuli.json", kZuliController);
        registry.Register<SpriteProbe>("SpriteProbe");
    }
    AnimatorControllerLoader controllers;
};

TEST_F(AnimatorTemplateTest, TemplateSetsControllerSkinAndSpeedBeforeItPlays) {
    Add("Prefab/Character/Zuli", R"({"name": "Zuli", "children": [{"name": "Look", "components": [
        {"type": "SpriteProbe"},
        {"type": "Animator", "fields": {"controller": "Anim/Zuli", "skin": "Gold", "speed": 2}}]}]})");
    auto a = loader.Instantiate(engine, "Prefab/Character/Zuli");
    auto b = loader.Instantiate(engine, "Prefab/Character/Zuli");
    ASSERT_TRUE(a && b) << a.error();
    GameObject* look = a.value()->FindChild("Look");
    auto* animator = look->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Exactly one sprite, already in the Gold skin: had the skin been applied after the first
    // state began, a sprite from another skin would stand in the list before it.
    EXPECT_EQ(look->GetComponent<SpriteProbe>()->shown, std::vector<std::string>{"Zuli/Gold/swim_1"});
    // At speed 2 a step of 0.25 s moves the clip on by 0.5 s.
    engine.Step(0.25f);
    EXPECT_EQ(look->GetComponent<SpriteProbe>()->last(), "Zuli/Gold/swim_3");
    // Two instances, one parse: both animators share the same controller object, as the next check
    // shows by comparing pointers.
    EXPECT_EQ(controllers.parseCount(), 1);
    EXPECT_EQ(b.value()->FindChild("Look")->GetComponent<Animator>()->controller(), animator->controller());
}

TEST_F(AnimatorTemplateTest, BadControllerOrSkinFailsTheTemplate) {
    const ErrorCase cases[] = {
        {R"({"controller": "Anim/Gone"})",
         "Prefab/Fx: Fx component Animator field 'controller': Anim/Gone: not found"},
        {R"({"controller": "Anim/Zuli", "skin": "Silver"})",
         "Prefab/Fx: Fx component Animator field 'skin': the controller has no skin 'Silver'"},
    };
    for (const auto& c : cases) {
        Add("Prefab/Fx", std::string(R"({"components": [{"type": "Animator", "fields": )") + c.json + "}]}");
        // Each case puts a new template under the same path, so the cached one has to go first or
        // the second case would be served the first case's template.
        loader.ClearCache();
        // A failed Instantiate must leave no half-built objects behind, so the count is compared
        // before and after.
        const size_t before = engine.objectCount();
        auto made = loader.Instantiate(engine, "Prefab/Fx");
        EXPECT_EQ(made.error(), c.error);
        EXPECT_EQ(engine.objectCount(), before);
    }
}

}  // namespace
