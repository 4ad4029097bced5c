/*
 * Walks the settings popup through every language at one window size per test instance and checks
 * that its labels fit. For each language it picks the slot, confirms the question and opens the
 * popup anew, then checks the popup, the top of the list and its end. The check helper draws one
 * frame, saves it as a picture and asks LabelFit for faults, so its results belong to the frame
 * just drawn. One session serves all languages, each round starting in the language the last one
 * chose.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GalleryFixture.h"
#include "app/AppSession.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/render/RenderSystem.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/meta/settings/Popup_Settings.h"
#include "game/meta/settings/SettingSlot.h"
#include "tests/game/run/textfit/LabelFit.h"

namespace zuli::app {
namespace {

std::string Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const auto& f : faults) text += "\n  " + f;
    return text;
}

struct Size {
    int width, height;
    const char* name;
};

class SettingsTextFitTest : public ::testing::TestWithParam<Size> {};

// The settings and their language list drawn off-screen in each of the 13 languages, reached
// through the list itself, every label checked where its letters landed; the pictures go to
// build/<preset>/screenshots/textfit/<language>/.
TEST_P(SettingsTextFitTest, EveryLabelFitsInEveryLanguage) {
    const Size size = GetParam();
    AppOptions options;
    // The size's name keeps the user data of the three instances apart.
    options.userData = TestUserData("settings-textfit") + "/" + size.name;
    std::filesystem::remove_all(options.userData);
    options.bundles = BuiltBundles();
    options.width = size.width;
    options.height = size.height;
    AppSession session(options, Backend::Offscreen);
    std::string error;
    ASSERT_TRUE(session.Open(options, &error)) << error;
    // Frames stepped without drawing; only a checked frame is drawn (the software renderer
    // takes its time).
    session.loop.SetDrawing(false);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) session.Frame(1.0f / 60);
    };
    auto drawn = [&] {
        session.loop.SetDrawing(true);
        frames(1);
        session.loop.SetDrawing(false);
    };
    for (int i = 0; i < 600 && ScreenManager::Instance().currentState() != ScreenState::Lobby; ++i) frames(1);
    frames(30);
    textfit::LabelFit fit(session.loop.fonts(), session.loop.textDrawer());
    // Without ZULI_BUILD_DIR the pictures go under the current directory.
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const std::filesystem::path shots = std::filesystem::path(build ? build : ".") / "screenshots" / "textfit";

    auto check = [&](const engine::GameObject& tree, const std::string& language, const char* picture,
                     std::vector<const engine::GameObject*> skip = {}) {
        drawn();
        std::filesystem::create_directories(shots / language);
        EXPECT_TRUE(session.loop.render().SaveScreenshot(shots / language / (std::string(picture) + "_" + size.name + ".png"), &error))
            << error;
        const std::vector<std::string> faults = fit.Faults(tree, true, std::move(skip));
        EXPECT_TRUE(faults.empty()) << language << " " << picture << " " << size.name << ":" << Lines(faults);
        // A tree with hardly any labels would have no faults either, so more than three must have
        // been checked.
        EXPECT_GT(fit.checked(), 3) << picture;
    };
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        auto* popup = UIPopupManager::Instance().ShowPopup<Popup_Settings>(PopupType::Setting, true, false);
        ASSERT_NE(popup, nullptr);
        popup->SetSetting();
        popup->ClickScrollView();
        ASSERT_EQ(popup->slots.size(), 13u);
        popup->slots[static_cast<size_t>(lang)]->ClickSlot();
        UIMsgBox* box = UIPopupManager::Instance().GetPopup<UIMsgBox>(PopupType::MsgBox);
        ASSERT_NE(box, nullptr);
        box->EventYes();
        frames(30);
        const std::string code(LanguageCode(lang));
        ASSERT_EQ(static_cast<int>(LocalString::lang), lang);

        // Confirming the language closes the popup, so it is shown again to be measured as it
        // opens in the new language.
        popup = UIPopupManager::Instance().ShowPopup<Popup_Settings>(PopupType::Setting, true, false);
        popup->SetSetting();
        frames(20);
        check(popup->gameObject(), code, "settings");
        // The list at its top and at its end; the slots the view clips are left out of each.
        popup->ClickScrollView();
        frames(2);
        std::vector<const engine::GameObject*> below, above;
        // Slots 0 to 6 go into above and 7 to 12 into below; the first check leaves out below and
        // so covers seven slots.
        for (size_t i = 0; i < popup->slots.size(); ++i) (i < 7 ? above : below).push_back(&popup->slots[i]->gameObject());
        check(*popup->ListPanel, code, "languages", below);
        popup->ScrollRect->SetNormalizedPosition({0, 0});
        frames(2);
        // At the end of the list slot 6 is in view again, so it leaves the skipped ones: slots 0
        // to 5 are left out and 6 to 12 are checked. Between them the two checks cover all 13.
        above.pop_back();
        check(*popup->ListPanel, code, "languages_end", above);
        // The popup gets time to close before the next language opens it again.
        popup->OnClose();
        frames(20);
    }
}

// The names become part of test names, folders and picture files, so they hold only letters and
// digits, as GoogleTest asks; "4x3" stands for 960 x 720.
INSTANTIATE_TEST_SUITE_P(Screens, SettingsTextFitTest,
                         ::testing::Values(Size{1280, 720, "16x9"}, Size{960, 720, "4x3"}, Size{1560, 720, "19x9"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuli::app
