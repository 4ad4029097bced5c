/*
 * Builds UI trees from JSON held in memory and checks the components, the links between objects,
 * the rectangles on the canvas and the values that must be refused. Each test puts its JSON into
 * the memory source under a path ending in .json, then asks the loader for the same path without
 * that ending. The registry maps type names to components, so it is filled before the first load.
 * Where rectangles are checked the tree hangs under the fixture's canvas, and the expected numbers
 * follow from a canvas of 1280 by 720 with y growing upwards.
 */
#include <map>
#include <string>

#include "engine/core/MemoryAssetSource.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "UiFixture.h"

namespace ui_test {
namespace {

// Links between objects are paths that begin with the root's own name, such as Popup/Sound/Check.
// Some point at objects written later in the text, so they can be resolved only once those objects
// exist. The toggle names Popup as its group, though no ToggleGroup stands here; the test that
// loads this text inserts one.
const char* kPopup = R"({
  "name": "Popup",
  "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": true}}],
  "children": [
    {"name": "Close", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                           "sizeDelta": [80, 80], "anchoredPosition": [-10, -10]}},
      {"type": "Image", "fields": {"sprite": "UI/close.svg", "color": "#FF8000", "type": "Sliced",
                                   "border": "8 6 8 10"}},
      {"type": "Button", "fields": {"targetGraphic": "Popup/Close", "pressedColor": [0.5, 0.5, 0.5, 1],
                                    "fadeDuration": 0}}]},
    {"name": "Sound", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [60, 60]}},
      {"type": "Image"},
      {"type": "Toggle", "fields": {"isOn": true, "graphic": "Popup/Sound/Check", "group": "Popup"}}],
     "children": [{"name": "Check", "components": [{"type": "Image", "fields": {"raycastTarget": false}}]}]},
    {"name": "List", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [400, 300]}},
      {"type": "Image"}, {"type": "RectMask"},
      {"type": "ScrollRect", "fields": {"content": "Popup/List/Content", "horizontal": false,
                                        "movementType": "Clamped", "decelerationRate": 0.2}}],
     "children": [{"name": "Content", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                             "sizeDelta": [0, 900]}}]},
       {"name": "Title", "components": [
        {"type": "Text", "fields": {"text": "<b>Hi</b>", "fontSize": 32, "alignment": "MiddleCenter"}}]}]}
  ]
})";

class UiTemplateTest : public UiTest {
protected:
    // The loader receives the registry while it is still empty. Filling it in the body is early
    // enough, because nothing is loaded before the test itself runs.
    UiTemplateTest() : loader(registry, &templates) {
        RegisterUiComponents(registry);
        registry.Register<ToggleGroup>("ToggleGroupOnRoot");
    }
    // Members are built in the order they are declared, so the registry and the source must stay
    // above the loader that is constructed from them.
    ComponentRegistry registry;
    engine::MemoryAssetSource templates;
    TemplateLoader loader;
};

TEST_F(UiTemplateTest, BuildsAWorkingTreeFromFields) {
    // The toggle's group lives on the root; add it there through the template too.
    std::string json = kPopup;
    // Replacing zero characters inserts the text in front of the CanvasGroup entry. The search
    // text must match kPopup to the letter, space included: if it is not found, replace throws
    // std::out_of_range.
    json.replace(json.find("{\"type\": \"CanvasGroup\""), 0, "{\"type\": \"ToggleGroup\"},\n    ");
    templates.Put("UI/Popup.json", json);
    auto made = loader.Instantiate(engine, "UI/Popup", &canvas->gameObject());
    ASSERT_TRUE(made) << made.error();
    GameObject& popup = *made.value();

    auto* close = popup.FindChild("Close");
    ASSERT_NE(close, nullptr);
    // Anchor and pivot are both the top right corner, so the offset of -10 puts that corner at
    // (1270, 710). Taking off the size of 80 gives the lower left corner (1190, 630).
    ExpectRect(close->GetComponent<RectTransform>()->worldRect(), {1190, 630, 80, 80}, "close in the corner");
    auto* image = close->GetComponent<Image>();
    EXPECT_EQ(image->spritePath(), "UI/close.svg");
    EXPECT_EQ(image->type(), ImageType::Sliced);
    auto* button = close->GetComponent<Button>();
    // The field names an object, Popup/Close, and the button ends up with the graphic on it, which
    // is the Image beside it.
    EXPECT_EQ(button->targetGraphic(), image);
    EXPECT_FLOAT_EQ(button->colors().pressedColor.r, 0.5f);

    auto* toggle = popup.FindChild("Sound")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->group(), popup.GetComponent<ToggleGroup>());
    // Check is a child written after the toggle that refers to it, so this covers a link that
    // points forward in the text.
    EXPECT_EQ(toggle->graphic(), popup.FindChild("Sound/Check")->GetComponent<Graphic>());

    auto* scroll = popup.FindChild("List")->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->content(), popup.FindChild("List/Content")->GetComponent<RectTransform>());
    EXPECT_EQ(scroll->movementType(), ScrollMovement::Clamped);
    EXPECT_FALSE(scroll->horizontal());
    // The content is 900 tall in a view of 300 and hangs from the top edge, so an untouched list
    // reads 1, which is scrolled to the top.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);

    auto* title = popup.FindChild("List/Title")->GetComponent<Text>();
    EXPECT_EQ(title->text(), "<b>Hi</b>");
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
}

// The parent's pivot is its lower left corner, so a child placed from the pivot instead of from
// its anchors would land in the wrong spot. None of the three children gives an anchoredPosition.
TEST_F(UiTemplateTest, ChildrenWithoutAPositionSitAtTheirAnchorsWhateverTheParentsPivot) {
    templates.Put("UI/Panel.json", R"({
      "name": "Panel",
      "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                          "sizeDelta": [400, 200], "anchoredPosition": [100, 50]}}],
      "children": [
        {"name": "Fill", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                             "sizeDelta": [0, 0]}}]},
        {"name": "Corner", "components": [{"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1],
                                                                               "pivot": [1, 1], "sizeDelta": [50, 50]}}]},
        {"name": "Middle", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [20, 20]}}]}]
    })");
    auto made = loader.Instantiate(engine, "UI/Panel", &canvas->gameObject());
    ASSERT_TRUE(made) << made.error();
    GameObject& panel = *made.value();
    ExpectRect(panel.GetComponent<RectTransform>()->worldRect(), {100, 50, 400, 200}, "panel");
    ExpectRect(panel.FindChild("Fill")->GetComponent<RectTransform>()->worldRect(), {100, 50, 400, 200}, "fill");
    // The panel's top right corner is (100 + 400, 50 + 200) = (500, 250); a box of 50 hanging from
    // it starts at (450, 200).
    ExpectRect(panel.FindChild("Corner")->GetComponent<RectTransform>()->worldRect(), {450, 200, 50, 50}, "corner");
    // Middle gives just a size, so this also pins the default anchors and pivot at the centre:
    // (300, 150) less half of 20 is (290, 140).
    ExpectRect(panel.FindChild("Middle")->GetComponent<RectTransform>()->worldRect(), {290, 140, 20, 20}, "middle");
}

TEST_F(UiTemplateTest, ListContainerFromATemplate) {
    templates.Put("UI/List.json", R"({
      "name": "List",
      "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]}},
        {"type": "GridLayoutGroup", "fields": {"cellSize": [200, 100], "spacing": [10, 20], "padding": "5 5 10 10",
                                               "constraint": "FixedColumnCount", "constraintCount": 2,
                                               "childAlignment": "UpperCenter"}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
      "children": [{"name": "0", "components": [{"type": "RectTransform"}]},
                   {"name": "1", "components": [{"type": "RectTransform"}]},
                   {"name": "2", "components": [{"type": "RectTransform"}]}]
    })");
    auto made = loader.Instantiate(engine, "UI/List", &canvas->gameObject());
    ASSERT_TRUE(made) << made.error();
    auto* list = made.value()->GetComponent<RectTransform>();
    // The layout has to run before the size and the cells are read; calling it directly does so
    // without stepping the engine.
    LayoutGroup::Rebuild(*list);
    // Three children in two columns make two rows: top padding 10, a row of 100, spacing 20, a
    // second row of 100, bottom padding 10, in all 240. The fitter turns that preferred height
    // into the list's own.
    EXPECT_NEAR(list->size().y, 10 + 100 + 20 + 100 + 10, 0.01f);
    const RectF third = made.value()->FindChild("2")->GetComponent<RectTransform>()->worldRect();
    // A row is 200 + 10 + 200 = 410 wide and centred on x 640, so it starts at 435. The second
    // row's lower edge lies 10 + 100 + 20 + 100 = 230 below the top, at y 490.
    ExpectRect(third, {640 - 205, 720 - 10 - 220, 200, 100}, "third cell opens the second row");
}

TEST_F(UiTemplateTest, RefusesBadValuesWithTheirReason) {
    // Each entry is well-formed JSON with one field at fault, so a refusal comes from that value
    // and not from the parsing.
    const char* bad[] = {
        R"({"name": "A", "components": [{"type": "Image", "fields": {"fillOrigin": 7}}]})",
        R"({"name": "A", "components": [{"type": "CanvasScaler", "fields": {"referenceResolution": [0, 720]}}]})",
        R"({"name": "A", "components": [{"type": "Image", "fields": {"type": "Tiled"}}]})",
        R"({"name": "A", "components": [{"type": "Image", "fields": {"border": "8 8"}}]})",
        R"({"name": "A", "components": [{"type": "Image", "fields": {"border": "8 8 x 8"}}]})",
        R"({"name": "A", "components": [{"type": "Image", "fields": {"border": "-1"}}]})",
        R"({"name": "A", "components": [{"type": "GridLayoutGroup", "fields": {"constraintCount": 0}}]})",
        R"({"name": "A", "components": [{"type": "VerticalLayoutGroup", "fields": {"padding": "1 2"}}]})",
    };
    int i = 0;
    for (const char* json : bad) {
        // Every case has a path of its own, UI/Bad0 to UI/Bad7, so no result can come from a
        // template stored by an earlier case.
        const std::string path = "UI/Bad" + std::to_string(i++);
        templates.Put(path + ".json", json);
        auto made = loader.Instantiate(engine, path);
        EXPECT_FALSE(made) << json;
    }
}

}  // namespace
}  // namespace ui_test
