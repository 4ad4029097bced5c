#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/template/registry/RegisterComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/template/TemplateFixture.h"

using namespace engine;
using namespace engine_test;

namespace {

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

class RegisteredComponentsTest : public TemplateTest {
protected:
    RegisteredComponentsTest() {
        RegisterUiComponents(registry);
        RegisterAudioComponents(registry);
        Add("Prefab/UI/Popup", kPopup);
    }
};

TEST_F(RegisteredComponentsTest, InterfaceAndSoundComponentsTakeTheirFieldsAndReferences) {
    auto made = loader.Instantiate(engine, "Prefab/UI/Popup");
    ASSERT_TRUE(made) << made.error();
    GameObject& popup = *made.value();
    GameObject& ok = *popup.FindChild("Ok");
    EXPECT_EQ(popup.GetComponent<CanvasGroup>()->alpha(), 0.5f);

    auto* rect = ok.GetComponent<RectTransform>();
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 0));
    EXPECT_EQ(rect->sizeDelta(), Vector2(0, 80));
    auto* image = ok.GetComponent<Image>();
    EXPECT_EQ(image->spritePath(), "UI/Button.svg");
    EXPECT_EQ(image->type(), ImageType::Sliced);
    EXPECT_EQ(image->color(), Color(1, 1, 1, 0xC0 / 255.0f));
    auto* button = ok.GetComponent<Button>();
    EXPECT_EQ(button->targetGraphic(), image);
    EXPECT_EQ(button->colors().pressedColor, Color(0.5f, 0.5f, 0.5f, 1));
    auto* sound = ok.GetComponent<AudioSource>();
    EXPECT_EQ(sound->clip, "UI_Button");
    EXPECT_EQ(sound->group, AudioGroup::Voice);
    EXPECT_FALSE(sound->playOnAwake);

    auto* label = popup.FindChild("Ok/Label")->GetComponent<Text>();
    EXPECT_EQ(label->text(), "text_ok");
    EXPECT_EQ(label->fontSize(), 32);
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);

    auto* toggle = popup.FindChild("Sound")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->group(), popup.FindChild("Sound")->GetComponent<ToggleGroup>());
    EXPECT_EQ(toggle->graphic(), popup.FindChild("Sound/Check")->GetComponent<Image>());
    auto* scroll = popup.FindChild("List")->GetComponent<ScrollRect>();
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_TRUE(scroll->vertical());
    EXPECT_EQ(scroll->content(), popup.FindChild("List/Content")->GetComponent<RectTransform>());
}

TEST_F(RegisteredComponentsTest, PooledCopiesOfATemplatePointIntoThemselves) {
    auto source = loader.Instantiate(engine, "Prefab/UI/Popup");
    ASSERT_TRUE(source) << source.error();
    GameObject& copy = engine.Instantiate(*source.value());
    EXPECT_EQ(copy.FindChild("Ok")->GetComponent<Button>()->targetGraphic(), copy.FindChild("Ok")->GetComponent<Image>());
    auto* toggle = copy.FindChild("Sound")->GetComponent<Toggle>();
    EXPECT_EQ(toggle->graphic(), copy.FindChild("Sound/Check")->GetComponent<Image>());
    EXPECT_EQ(toggle->group(), copy.FindChild("Sound")->GetComponent<ToggleGroup>());
    EXPECT_EQ(copy.FindChild("List")->GetComponent<ScrollRect>()->content(),
              copy.FindChild("List/Content")->GetComponent<RectTransform>());
}

}  // namespace
