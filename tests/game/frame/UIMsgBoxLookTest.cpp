#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/RenderSystem.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LabelTextDrawer.h"
#include "engine/ui/UiRenderPass.h"
#include "game/frame/TestUIScene.h"
#include "game/frame/UIPopupManager.h"
#include "tests/game/frame/ScreenFixture.h"

namespace zuli::screentest {
namespace {

struct Rgb {
    int r, g, b;
};

// The message box drawn off-screen at the 1280 x 720 design size, written as a PNG for a look.
class UIMsgBoxLookTest : public ScreenFixture {
protected:
    UIMsgBoxLookTest() : fonts(&assets), text(fonts) {
        engine.SetAssets(&assets);
        auto renderer = engine::CreateOffscreenRenderer(1280, 720);
        EXPECT_NE(renderer, nullptr);
        render = std::make_unique<engine::RenderSystem>(engine, std::move(renderer));
        render->sprites().SetAssets(&assets);
        render->clearColor = engine::Color{0.04f, 0.20f, 0.33f, 1};
        EXPECT_TRUE(engine::AddSystemFonts(fonts)) << fonts.lastError();
        pass = std::make_unique<engine::UiRenderPass>(engine);
        pass->SetTextDrawer(&text);
        pass->AttachTo(*render);
    }
    ~UIMsgBoxLookTest() override {
        UIPopupManager::Instance().HideAll();
        pass.reset();
        text.Clear();
        render.reset();
    }

    static std::filesystem::path ShotFolder() {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        std::filesystem::path folder = std::filesystem::path(build ? build : ".") / "screenshots";
        std::filesystem::create_directories(folder);
        return folder;
    }
    Rgb At(const engine::SurfacePtr& frame, int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    engine::FontLibrary fonts;
    engine::LabelTextDrawer text;
    std::unique_ptr<engine::RenderSystem> render;
    std::unique_ptr<engine::UiRenderPass> pass;
};

TEST_F(UIMsgBoxLookTest, TheTwoButtonBoxDrawsItsPanelOverADimmedScreen) {
    UIPopupManager::Instance().ShowMsgBox("Leave the reef?", "Your run ends here and the coins you found are kept.",
                                          [] {}, [] {}, [] {}, true);
    Frames(3);
    std::string error;
    EXPECT_TRUE(render->SaveScreenshot(ShotFolder() / "msgbox_yesno.png", &error)) << error;
    engine::SurfacePtr frame = render->Capture();
    ASSERT_NE(frame, nullptr);

    const Rgb corner = At(frame, 20, 20);
    const Rgb panel = At(frame, 640, 300);
    const Rgb yes = At(frame, 640 - 140 - 90, 720 - 360 + 200 - 26 - 45);
    EXPECT_LT(corner.b, 60) << "the screen behind is dimmed";
    EXPECT_GT(panel.b, panel.r + 20) << "a deep blue panel";
    EXPECT_GT(yes.r, yes.b + 60) << "a coral yes button";

    UIPopupManager::Instance().ShowMsgBox("Connect to the internet to keep your progress.");
    Frames(2);
    EXPECT_TRUE(render->SaveScreenshot(ShotFolder() / "msgbox_ok.png", &error)) << error;
}

TEST_F(UIMsgBoxLookTest, TheTestPageShowsItsButtonsAndTheTestPopupOverThem) {
    engine::GameObject* page = InstanceManager::Instance().GetFromResources(TestUIScene::kTemplatePath);
    ASSERT_NE(page, nullptr) << templates.lastError();
    Frames(2);
    std::string error;
    EXPECT_TRUE(render->SaveScreenshot(ShotFolder() / "test_page.png", &error)) << error;
    engine::SurfacePtr frame = render->Capture();
    ASSERT_NE(frame, nullptr);
    const Rgb popup2 = At(frame, 640, 360);
    EXPECT_GT(popup2.r, popup2.b + 60) << "the coral Popup2 button in the middle";

    page->GetComponent<TestUIScene>()->OnClickCustomPopup();
    Frames(20);
    EXPECT_TRUE(render->SaveScreenshot(ShotFolder() / "test_popup.png", &error)) << error;
}

}  // namespace
}  // namespace zuli::screentest
