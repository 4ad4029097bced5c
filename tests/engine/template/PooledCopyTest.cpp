/*
 * Checks that copying an object built from a template also redirects the references between its
 * components. The popup is built once under an inactive holder, then copied with
 * Engine::Instantiate, and each reference in the copy is compared with the component found inside
 * that same copy.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/template/registry/RegisterComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/template/TemplateFixture.h"

using namespace engine;
using namespace engine_test;

namespace {

// References are written as paths from the root's name, and the field decides which component is
// taken from the object found: "Popup/Ok" gives the Image for targetGraphic, "Popup/Sound" the
// ToggleGroup for group. Some lead to the same object and some to a child, so both kinds are
// covered.
const char* kPopup = R"({"name": "Popup", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "fields": {"alpha": 0.5}}],
  "children": [
    {"name": "Ok", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 80], "anchoredPosition": [0, 40]}},
        {"type": "Image", "fields": {"sprite": "UI/Button.svg", "type": "Sliced", "color": "#FFFFFFC0"}},
        {"type": "Button", "fields": {"targetGraphic": "Popup/Ok", "pressedColor": [0.5, 0.5, 0.5]}},
        {"type": "AudioSource", "fields": {"clip": "UI_Button", "group": "Voice", "volume": 0.25, "playOnAwake": false}}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform"},
        {"type": "Text", "fields": {"text": "text_ok", "fontSize": 32, "alignment": "MiddleCenter"}}]}]},
    {"name": "Sound", "components": [{"type": "RectTransform"}, {"type": "ToggleGroup"},
        {"type": "Toggle", "fields": {"isOn": true, "group": "Popup/Sound", "graphic": "Popup/Sound/Check"}}],
     "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "List", "components": [{"type": "RectTransform"},
        {"type": "ScrollRect", "fields": {"content": "Popup/List/Content", "horizontal": false, "movementType": "Clamped"}}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}
  ]})";

// The pools hand out copies of a template-built object (Engine::Instantiate), never the
// object itself: references set from the template must lead into each copy.
TEST_F(TemplateTest, PooledCopiesOfATemplatePointIntoThemselves) {
    AnimatorControllerLoader controllers(&assets);
    RegisterEngineComponents(registry, controllers);
    Add("Prefab/UI/Popup", kPopup);
    // Kept asleep under an inactive holder, as the resource templates keep them.
    GameObject& holder = engine.CreateGameObject("holder");
    // This has to come before the template is built, or its components would wake as soon as they
    // are made.
    holder.SetActive(false);
    auto source = loader.Instantiate(engine, "Prefab/UI/Popup", &holder);
    ASSERT_TRUE(source) << source.error();
    // Made without the holder as parent, so the copy is active although its source is not.
    GameObject& copy = engine.Instantiate(*source.value());
    EXPECT_TRUE(copy.activeInHierarchy());
    // A pointer carried over as it stood would lead to the source's Image and fail here. The
    // checks below work the same way for a child's Image, a group on the toggle's own object and a
    // child's RectTransform.
    EXPECT_EQ(copy.FindChild("Ok")->GetComponent<Button>()->targetGraphic(), copy.FindChild("Ok")->GetComponent<Image>());
    auto* toggle = copy.FindChild("Sound")->GetComponent<Toggle>();
    EXPECT_EQ(toggle->graphic(), copy.FindChild("Sound/Check")->GetComponent<Image>());
    EXPECT_EQ(toggle->group(), copy.FindChild("Sound")->GetComponent<ToggleGroup>());
    EXPECT_EQ(copy.FindChild("List")->GetComponent<ScrollRect>()->content(),
              copy.FindChild("List/Content")->GetComponent<RectTransform>());
}

}  // namespace
