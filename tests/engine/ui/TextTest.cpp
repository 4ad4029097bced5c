/*
 * Draws labels through a UiRenderPass that has a recording drawer in place of a text system, then
 * checks what the pass asked for. Each Draw clears the recorded requests and runs one pass on a
 * headless renderer, so draws holds the requests of that pass alone. The screen is 1280x720, the
 * design size, so positions come out in design units.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "UiFixture.h"

namespace ui_test {
namespace {

// Keeps what each label asked to draw.
class RecordingDrawer : public UiTextDrawer {
public:
    struct Draw {
        std::string text;
        UiTextDraw settings;
        Vector2 topLeft;  // on screen, y down
    };
    void DrawText(Renderer& /*renderer*/, const UiTextDraw& d) override {
        // The text is copied so it can be read after the pass returns. rect has y up, so y + h is
        // its upper edge, and toScreen turns that corner into a screen point.
        draws.push_back({std::string(d.text), d, d.toScreen.Apply({d.rect.x, d.rect.y + d.rect.h})});
    }
    void EndFrame() override { ++frames; }
    std::vector<Draw> draws;
    int frames = 0;
};

class TextTest : public UiTest {
protected:
    TextTest() : renderer(CreateHeadlessRenderer(1280, 720)), pass(engine) { pass.SetTextDrawer(&drawer); }

    void Draw() {
        drawer.draws.clear();
        pass.Draw(*renderer);
    }

    // Built in this order after the base class's engine and destroyed in reverse, so the pass goes
    // before the drawer it points to.
    std::unique_ptr<Renderer> renderer;
    RecordingDrawer drawer;
    UiRenderPass pass;
};

TEST_F(TextTest, LabelHandsItsSettingsToTheDrawer) {
    RectTransform& rt = Rect("Label", {0, 1}, {0, 1}, {0, 1}, {300, 60}, {20, -30});
    auto& label = rt.gameObject().AddComponent<Text>();
    label.SetText("<b>Score</b> 1,234");
    label.SetFontSize(36);
    label.SetAlignment(TextAnchor::MiddleRight);
    label.SetColor({1, 0.5f, 0, 1});
    label.SetVisibleCharacters(5);
    label.SetOutline(2, {0, 0, 1, 1});
    label.SetBestFit(true, 12);
    rt.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Draw();
    ASSERT_EQ(drawer.draws.size(), 1u);
    const auto& d = drawer.draws[0];
    EXPECT_EQ(d.text, "<b>Score</b> 1,234");
    EXPECT_EQ(d.settings.fontSize, 36);
    EXPECT_EQ(d.settings.alignment, TextAnchor::MiddleRight);
    EXPECT_EQ(d.settings.color, Color(1, 0.5f, 0, 0.5f)) << "faded by its group";
    EXPECT_EQ(d.settings.visibleCharacters, 5);
    EXPECT_EQ(d.settings.outline, 2);
    EXPECT_TRUE(d.settings.bestFit);
    EXPECT_EQ(d.settings.bestFitMinSize, 12);
    EXPECT_EQ(d.settings.key, rt.gameObject().id());
    // Anchored to the upper-left corner at (20, -30) with y up, which is (20, 30) with y down.
    EXPECT_NEAR(d.topLeft.x, 20, 0.01f);
    EXPECT_NEAR(d.topLeft.y, 30, 0.01f) << "the box's upper-left corner on screen";
    EXPECT_EQ(drawer.frames, 1);
    EXPECT_FALSE(label.raycastTarget()) << "labels do not take pointers unless asked";
}

TEST_F(TextTest, NothingToDrawAsksNothing) {
    auto& label = Rect("Label", {0, 0}, {0, 0}, {0, 0}, {100, 40}).gameObject().AddComponent<Text>();
    struct Case {
        const char* text;
        int visible;
        float alpha;
        const char* what;
    };
    const Case cases[] = {
        {"", -1, 1, "empty"},
        {"typing", 0, 1, "nothing typed yet"},
        {"hidden", -1, 0, "transparent"},
    };
    for (const Case& c : cases) {
        label.SetText(c.text);
        label.SetVisibleCharacters(c.visible);
        label.SetColor({1, 1, 1, c.alpha});
        Draw();
        EXPECT_TRUE(drawer.draws.empty()) << c.what;
    }
    // The label is made drawable again, -1 setting no limit on its characters, so the absent
    // drawer is the sole reason nothing is recorded.
    pass.SetTextDrawer(nullptr);
    label.SetText("no drawer");
    label.SetVisibleCharacters(-1);
    label.SetColor({1, 1, 1, 1});
    Draw();
    EXPECT_TRUE(drawer.draws.empty()) << "without a text system labels draw nothing";
}

}  // namespace
}  // namespace ui_test
