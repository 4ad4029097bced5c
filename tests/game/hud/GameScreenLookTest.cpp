/*
 * Draws the HUD and the pause popup off-screen, saves each picture as a PNG and checks the colour
 * of a few pixels. Each test puts the screen in a state, runs frames so that animations move on,
 * saves the shot and then captures the frame to sample. The checks compare channels with wide
 * margins instead of exact colours, so blending may shift a value a little without a failure.
 */
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/OffscreenLook.h"
#include "engine/ui/Image.h"
#include "game/run/FeverSystem.h"
#include "game/run/GoalRock.h"
#include "game/run/InGameBoosterSlot.h"
#include "game/run/Popup_Pause.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/run/SkillSlot.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/game/hud/HudShown.h"

namespace zuli::hudtest {
namespace {

using Rgb = zuli::testing::OffscreenLook::Rgb;

// The game screen drawn off-screen at the 1280 x 720 design size, written as a PNG for a look.
class GameScreenLookTest : public HudFixture {
protected:
    // The last argument is the colour behind the HUD, about 13, 82, 128 on the 0 to 255 scale.
    // Blue is then some 115 above red, well over the margin of 40 that the water check asks for.
    GameScreenLookTest() : look(engine, assets, engine::Color{0.05f, 0.32f, 0.50f, 1}) { engine.SetAssets(&assets); }

    static std::filesystem::path ShotFolder() { return zuli::testing::OffscreenLook::ShotFolder(); }
    static Rgb At(const engine::SurfacePtr& frame, int x, int y) { return zuli::testing::OffscreenLook::At(frame, x, y); }

    zuli::testing::OffscreenLook look;
    // A reference to the renderer that look owns. It has to be declared after look, since members
    // are initialised in the order of declaration.
    std::unique_ptr<engine::RenderSystem>& render = look.render;
};

TEST_F(GameScreenLookTest, TheHudDrawsItsCountersSlotsAndCountIn) {
    // Set before ShowOn, whose InitSlot call takes the chosen slots from the preferences.
    engine.prefs().SetInt("Slot1", 1);
    engine.prefs().SetInt("Slot3", 1);
    GameScreen& s = Screen();
    HudShown{12345, 3, 1.25f, 1234567}.ShowOn(s, *battle, tables, player);
    s.SetSpeedLineEffect();
    s.StartMsgStage();
    s.SetHeadUp(HeadUpType::AddTime, {-2, 0, 0}, 5);
    s.SetHeadUp(HeadUpType::DelTime, {3, -1, 0}, -3);
    // 20 frames are a third of a second, so the count-in is still at its 3 when the picture is
    // taken.
    Frames(20);
    std::string error;
    EXPECT_TRUE(render->SaveScreenshot(ShotFolder() / "game_screen.png", &error)) << error;
    engine::SurfacePtr frame = render->Capture();
    // A failed save above only reports, but a missing frame has to end the test because the
    // samples below read from it.
    ASSERT_NE(frame, nullptr);

    const Rgb water = At(frame, 640, 560);
    const Rgb countIn = At(frame, 640, 360);
    EXPECT_GT(water.b, water.r + 40) << "the course shows through the screen";
    EXPECT_GT(countIn.r, 180) << "the yellow 3 in the middle";
    EXPECT_GT(countIn.g, 150);
    EXPECT_LT(countIn.b, 120);
}

TEST_F(GameScreenLookTest, TheGoalPanelCelebrationAndReadyFeverDraw) {
    GameScreen& s = Screen();
    s.SkillSlot_->Tables = &tables;
    // The item lasts 2 seconds here, which is why one second later its mask is half full.
    s.SkillSlot_->SetSkillSlot(&player, 50, 2);
    s.FeverSystem_->FeverOnOff(true);
    s.SetFeverChargeEffect(true);
    s.SetCelebrationEffect();
    s.GoalRock_->gameObject().SetActive(true);
    s.GoalRock_->SetGoal(Decimal::FromInt(48210), 37, 10);
    s.GoalRock_->UpdateGoal({0, 1.2f, 0});
    s.SetHeadUp(HeadUpType::Nice, {-3, -1, 0}, 0);
    Seconds(1);  // the skill's mask half full
    std::string error;
    EXPECT_TRUE(render->SaveScreenshot(ShotFolder() / "game_screen_goal.png", &error)) << error;
    engine::SurfacePtr frame = render->Capture();
    ASSERT_NE(frame, nullptr);
    // The samples are written as offsets from layout points: 440, 220 is left of and above the
    // centre, and 44, 674 is near the bottom left corner. Moving the panel or the button in the
    // template means moving these too.
    const Rgb panel = At(frame, 640 - 200, 360 - 120 - 20);
    const Rgb button = At(frame, 12 + 32, 720 - 10 - 36);
    EXPECT_LT(panel.r, 60) << "the goal panel's deep blue over the water";
    EXPECT_GT(button.r, button.b + 60) << "the fever button lit coral";
}

TEST_F(GameScreenLookTest, ThePausePopupHoldsTheScreenWithItsTwoWaysOut) {
    // Called for its effect alone: it puts the game screen behind the popup.
    Screen();
    Popup_Pause* pause = UIPopupManager::Instance().ShowPopup<Popup_Pause>(PopupType::Pause, false, true);
    ASSERT_NE(pause, nullptr) << templates.lastError();
    pause->Set([] {}, [] {});
    Frames(30);
    std::string error;
    EXPECT_TRUE(render->SaveScreenshot(ShotFolder() / "pause.png", &error)) << error;
    engine::SurfacePtr frame = render->Capture();
    ASSERT_NE(frame, nullptr);
    // Both samples lie 140 left of the centre, at 500, 350 and 500, 470, so they hit the button
    // faces at the side of their captions.
    const Rgb go = At(frame, 640 - 140, 360 - 10);
    const Rgb stop = At(frame, 640 - 140, 360 + 110);
    EXPECT_GT(go.g, go.r + 40) << "a teal go-on button";
    EXPECT_GT(stop.r, stop.b + 60) << "a coral give-up button";
    EXPECT_EQ(pause->PlayText->text(), "text_pause_goon") << "texts from the table (keys in this fixture)";
}

}  // namespace
}  // namespace zuli::hudtest
