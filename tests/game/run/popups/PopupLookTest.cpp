/*
 * Draws the continue offer and the result off-screen and checks them by a label text and a few
 * sampled pixels. The fixture loads the shipped texts and sets English before a popup is opened;
 * each test then steps frames until the picture stands as wanted, saves it and captures the frame.
 * Colours are compared channel against channel with a margin, so a slight change of shade does not
 * fail a test.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/run/GameScreen.h"
#include "game/run/Popup_Playon.h"
#include "game/run/Popup_Result.h"
#include "tests/game/run/popups/PopupFixture.h"
#include "tests/support/OffscreenLook.h"

namespace zuli::popuptest {
namespace {

using Look = zuli::testing::OffscreenLook;

// The continue offer and the result drawn off-screen in English, written as PNGs for a look.
class PopupLookTest : public PopupFixture {
protected:
    PopupLookTest() : look(engine, assets, engine::Color{0.10f, 0.45f, 0.62f, 1}) {
        engine.SetAssets(&assets);
        std::ifstream in(screentest::SourceDir() / "content/Tables/localstring.txt");
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_TRUE(tables.localstringList.SetRow(text.str()).IsOk());
        LocalString::SetTable(&tables.localstringList);
        LocalString::lang = Language::en;
    }
    ~PopupLookTest() override {
        UIPopupManager::Instance().HideAll();
        // LocalString was given a pointer into this fixture's tables, so it has to let go before
        // they are destroyed.
        LocalString::SetTable(nullptr);
    }

    engine::SurfacePtr Shot(const char* name) {
        std::string error;
        EXPECT_TRUE(look.render->SaveScreenshot(Look::ShotFolder() / name, &error)) << error;
        return look.render->Capture();
    }

    Look look;
};

TEST_F(PopupLookTest, TheContinueOfferShowsItsCountdownAndBothOffers) {
    SetUser(1200, 0);
    Popup_Playon* popup = Open<Popup_Playon>(PopupType::PlayOn, false);
    ASSERT_NE(popup, nullptr);
    popup->Set([] {}, [] {}, [] {});
    // 75 frames are 1.25 s, so 8.75 s of the ten are left, which the label shows as 9.
    Frames(75);
    EXPECT_EQ(popup->MainText->text(), "9");
    engine::SurfacePtr frame = Shot("popup_playon.png");
    ASSERT_NE(frame, nullptr);
    // The samples are taken at (350, 540) for the pay button and (810, 550) for the advertisement
    // button.
    const Look::Rgb pay = Look::At(frame, 640 - 170 - 120, 360 + 120 + 60);
    const Look::Rgb ad = Look::At(frame, 640 + 170, 360 + 120 + 70);
    EXPECT_GT(pay.r, pay.b + 80) << "the golden pay button";
    EXPECT_GT(ad.g, ad.r + 40) << "the sea-green advertisement button (waiting for an ad here)";
}

TEST_F(PopupLookTest, TheResultShowsTheCountedRunWithItsRecordBadge) {
    GameScreen& screen = engine.CreateGameObject("screen").AddComponent<GameScreen>();
    battle->SetGameScreen(&screen);
    // The figures are put straight into the controller, as no run is played. 48210 beats the best
    // score of 30000 set below, which brings the record badge into the picture.
    battle->BattleScore = Decimal::FromInt(48210);
    battle->iBattleCoin = 612;
    battle->BattleTreasure = 2;
    player.friends = {1, 2, 3};
    SetUser(0, 30000);
    battle->BattleResultPopup();
    // 1.5 s give the score time to count up to its end.
    Frames(90);
    auto* popup = UIPopupManager::Instance().GetPopup<Popup_Result>(PopupType::Result);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Score->text(), "48,210");
    engine::SurfacePtr frame = Shot("popup_result.png");
    ASSERT_NE(frame, nullptr);
    const Look::Rgb ok = Look::At(frame, 640 + 160 + 110, 360 + 190);
    EXPECT_GT(ok.r, ok.b + 60) << "the coral OK button";
}

}  // namespace
}  // namespace zuli::popuptest
