/*
 * Builds a run clock from a JSON template and checks that its DistanceSystem finds and moves the
 * parts of its own copy. The template is loaded twice from memory, and only the second copy is
 * initialised and moved, so anything that reaches the first copy by mistake shows up there.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/MemoryAssetSource.h"
#include "engine/core/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Text.h"
#include "game/run/RegisterRunComponents.h"
#include "tests/game/run/RunFixture.h"

namespace zuli::testing {
namespace {

// The field values are paths that begin with the template's root name, and the loader turns them
// into references to objects or components inside the copy being made.
const char* kClock = R"({
  "name": "Clock",
  "components": [{"type": "DistanceSystem", "fields": {
      "TimeText": "Clock/Time", "FeverBar": "Clock/Bar", "LightObj": "Clock/Bar/Light",
      "EndObj": "Clock/Bar/End"}}],
  "children": [
    {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Bar", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 20]}}, {"type": "Image"}],
     "children": [
       {"name": "Light", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [-200, 0]}}]},
       {"name": "End", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}]}]}
  ]
})";

using RunTemplateTest = RunFixture;

TEST_F(RunTemplateTest, ClockFromATemplateDrivesItsOwnParts) {
    engine::ComponentRegistry registry;
    engine::RegisterUiComponents(registry);
    // Both sets of components must be registered before loading, since the template mixes
    // interface types with DistanceSystem.
    RegisterRunComponents(registry);
    engine::MemoryAssetSource assets;
    assets.Put("Prefab/UI/Clock.json", kClock);
    engine::TemplateLoader loader(registry, &assets);
    // Made first so that a search by name through the whole scene would find this copy's parts
    // instead of the second one's.
    auto first = loader.Instantiate(engine, "Prefab/UI/Clock");
    auto made = loader.Instantiate(engine, "Prefab/UI/Clock");
    ASSERT_TRUE(first && made) << (first ? made.error() : first.error());
    engine::GameObject& root = *made.value();
    DistanceSystem* clock = root.GetComponent<DistanceSystem>();
    ASSERT_NE(clock, nullptr);
    ASSERT_EQ(clock->TimeText, root.FindChild("Time")->GetComponent<engine::Text>());
    engine::GameObject* light = root.FindChild("Bar/Light");
    ASSERT_EQ(clock->LightObj, light);

    // Battle is not in the template, so it is set by hand before InitSet.
    clock->Battle = battle;
    clock->InitSet();
    EXPECT_FLOAT_EQ(clock->LineWidth, 400 - 20);
    EXPECT_EQ(clock->LineBasePos, engine::Vector2(-200, 0));
    EXPECT_EQ(clock->TimeText->text(), "60");
    clock->SetMove(0, 100);
    // Halfway along 0 to 100, the light moves by half of the line's width, 380 / 2 = 190, from its
    // base at -200 to -10.
    clock->UpdateMove(50, 0);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(light->GetComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(-200 + 190, 0));
    clock->UpdateMove(100, 0);
    EXPECT_FALSE(light->activeSelf()) << "the light goes at the goal";
    EXPECT_EQ(first.value()->GetComponent<DistanceSystem>()->TimeText->text(), "")
        << "each copy drives its own label";
}

}  // namespace
}  // namespace zuli::testing
