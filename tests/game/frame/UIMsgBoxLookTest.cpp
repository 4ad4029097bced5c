/*
 * Draws message boxes and a test page off-screen, saves each picture as a PNG and samples a few
 * pixels from some of them. Frames are run before each picture so that the UI just shown gets
 * drawn, and the checks compare colour channels loosely instead of matching exact values. The
 * popup manager is shared, so the fixture empties it after each test.
 */
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/RenderSystem.h"
#include "tests/support/OffscreenLook.h"
#include "game/frame/screens/TestUIScene.h"
#include "game/frame/popups/UIPopupManager.h"
#include "tests/game/frame/ScreenFixture.h"

namespace zuli::screentest {
namespace {

using Rgb = zuli::testing::OffscreenLook::Rgb;

// The message box drawn off-screen at the 1280 x 720 design size, written as a PNG for a look.
class UIMsgBoxLookTest : public ScreenFixture {
protected:
    UIMsgBoxLookTest() : look(engine, assets, engine::Color{0.04f, 0.20f, 0.33f, 1}) { engine.SetAssets(&assets); }
    // This body runs before look and the base fixture are destroyed, so popups are hidden while
    // the engine and renderer still exist.
    ~UIMsgBoxLookTest() override { UIPopupManager::Instance().HideAll(); }

    static std::filesystem::path ShotFolder() { return zuli::testing::OffscreenLook::ShotFolder(); }
    static Rgb At(const engine::SurfacePtr& frame, int x, int y) { return zuli::testing::OffscreenLook::At(frame, x, y); }

    zuli::testing::OffscreenLook look;
    // Refers to a member of look, so it has to be declared after it.
    std::unique_ptr<engine::RenderSystem>& render = look.render;
};

TEST_F(UIMsgBoxLookTest, TheTwoButtonBoxDrawsItsPanelOverADimmedScreen) {
    UIPopupManager::Instance().ShowMsgBox("Leave the reef?", "Your run ends here and the coins you found are kept.",
                                          [] {}, [] {}, [] {}, true);
    Frames(3);
    std::string error;
    EXPECT_TRUE(render->SaveScreenshot(ShotFolder() / "msgbox_yesno.png", &error)) << error;
    engine::SurfacePtr frame = render->Capture();
    // Fatal because At reads the frame; a failed PNG save above only records a failure and lets
    // the colour checks run.
    ASSERT_NE(frame, nullptr);

    // The blue of 0.33 given to look is about 84 out of 255, so a value below 60 means something
    // dark lies over it.
    const Rgb corner = At(frame, 20, 20);
    const Rgb panel = At(frame, 640, 300);
    // Works out to pixel (410, 489), 230 to the left of the centre column and inside the yes
    // button.
    const Rgb yes = At(frame, 640 - 140 - 90, 720 - 360 + 200 - 26 - 45);
    EXPECT_LT(corner.b, 60) << "the screen behind is dimmed";
    EXPECT_GT(panel.b, panel.r + 20) << "a deep blue panel";
    EXPECT_GT(yes.r, yes.b + 60) << "a coral yes button";

    // Shown while the first box is still open, so it takes that box's place. This form is only
    // saved as a picture, with no pixel checks.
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
    // The custom popup gets 20 frames before its picture, where the message boxes get 2 or 3.
    Frames(20);
    EXPECT_TRUE(render->SaveScreenshot(ShotFolder() / "test_popup.png", &error)) << error;
}

}  // namespace
}  // namespace zuli::screentest
