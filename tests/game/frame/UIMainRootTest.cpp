/*
 * Checks how the UI root fits itself to the screen, how it adopts a popup and how world points map
 * onto a UI layer. MakeRoot builds the layer tree for each test, and the static UIMainRoot and
 * GlobalUtils calls then find that root on their own. The screen size is set before the root is
 * made, because the adapted values are read straight afterwards, with no frame stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/utilities/GlobalUtils.h"
#include "game/frame/widgets/UIMainRoot.h"

namespace zuli {
namespace {

engine::GameObject& MakeRoot(engine::Engine& engine) {
    engine::GameObject& root = engine.CreateGameObject("UIMainRoot");
    // The layers and the component go in while the root is inactive, so activation finds all four
    // children in place.
    root.SetActive(false);
    for (const char* name : {"BG", "BG_Front", "Popup", "Top"}) {
        engine::GameObject& layer = engine.CreateGameObject(name, &root);
        layer.SetLayer(5);
    }
    root.AddComponent<UIMainRoot>();
    root.SetActive(true);
    return root;
}

TEST(UIMainRootTest, AdaptsToTheScreenAndTakesItsLayers) {
    struct Case {
        int width, height;
        float aspect, fullY, scaleX, scaleY;
    };
    // Scale is the screen size over 1280 x 720, and the aspect is scaleY / scaleX but not below 1.
    // For 1080 x 2340 that is 3.25 / 0.84375 = 3.852, which makes the full height 7.2 * 3.852 =
    // 27.73. For 2560 x 1080 it is 1.5 / 2 = 0.75, which is raised to 1.
    const Case cases[] = {
        {1280, 720, 1, 7.2f, 1, 1},
        {1080, 2340, 3.852f, 27.73f, 0.84375f, 3.25f},
        {2560, 1080, 1, 7.2f, 2, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::Engine engine;
        engine.screen() = {c.width, c.height};
        engine::GameObject& root = MakeRoot(engine);
        UIMainRoot* ui = UIMainRoot::Instance();
        ASSERT_NE(ui, nullptr);
        EXPECT_NEAR(UIMainRoot::AspectRatio, c.aspect, 1e-3f);
        EXPECT_NEAR(UIMainRoot::FullScreenPosition.x, 12.8f, 1e-4f);
        EXPECT_NEAR(UIMainRoot::FullScreenPosition.y, c.fullY, 1e-2f);
        EXPECT_NEAR(ui->ScaleFactor().x, c.scaleX, 1e-4f);
        EXPECT_NEAR(ui->ScaleFactor().y, c.scaleY, 1e-4f);
        EXPECT_EQ(ui->GetUIRoot(UIRootType::Top), root.FindChild("Top"));
        EXPECT_TRUE(root.survivesSceneLoads());
    }
}

TEST(UIMainRootTest, SetChildResetsThePoseAndTakesTheLayersDrawingLayer) {
    engine::Engine engine;
    MakeRoot(engine);
    engine::GameObject& popup = engine.CreateGameObject("Popup_Pause");
    engine.CreateGameObject("Body", &popup);
    // A pose away from the defaults makes the reset visible.
    popup.transform().SetLocalPosition({3, 4, 0});
    popup.transform().SetLocalScale({2, 2, 2});
    UIMainRoot::Instance()->SetChild(UIRootType::Popup, popup);
    EXPECT_EQ(popup.transform().parent(), &UIMainRoot::Instance()->GetUIRoot(UIRootType::Popup)->transform());
    EXPECT_EQ(popup.transform().localPosition().x, 0.0f);
    EXPECT_EQ(popup.transform().localScale().x, 1.0f);
    // This child is Body, so the drawing layer has to reach the popup's descendants and not just
    // the popup.
    EXPECT_EQ(popup.transform().GetChild(0).gameObject().layer(), 5);
    // The popup hangs under a root that survives scene loads, so it must still be there after the
    // switch.
    engine.LoadScene("Next");
    EXPECT_EQ(UIMainRoot::Instance()->GetUIRoot(UIRootType::Popup)->transform().childCount(), 1);
}

TEST(UIMainRootTest, WorldPointsLandOnTheLabelLayer) {
    engine::Engine engine;
    engine::RenderSystem render(engine, engine::CreateHeadlessRenderer(1280, 720));
    engine::GameObject& root = MakeRoot(engine);
    auto& layer = root.FindChild("BG_Front")->AddComponent<engine::RectTransform>();
    layer.SetSizeDelta({1280, 720});
    struct Case {
        engine::Vector3 world;
        float x, y;
    };
    // One world unit is 100 layer units here, as 1280 units span a view 12.8 wide: -3.2 becomes
    // -320 and -1.8 becomes -180.
    const Case cases[] = {
        {{0, 0, 0}, 0, 0},          // the camera's centre is the layer's centre
        {{6.4f, 3.6f, 0}, 640, 360},  // the top-right corner of the view
        {{-3.2f, -1.8f, 0}, -320, -180},
    };
    for (const Case& c : cases) {
        const engine::Vector3 ui = GlobalUtils::WorldToUIPosition(c.world);
        EXPECT_NEAR(ui.x, c.x, 1e-3f);
        EXPECT_NEAR(ui.y, c.y, 1e-3f);
        EXPECT_EQ(ui.z, 0.0f);
    }
}

}  // namespace
}  // namespace zuli
