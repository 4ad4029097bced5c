/*
 * Tests the started application from the outside. The fixture's tests start a real loop with Open,
 * send clicks and back keys as input, run frames of fixed length and then look at the scene, the
 * popups or the drawn pixels. The last test has no fixture: it calls the screenshot and headless
 * modes directly with broken bundle folders and reads what they print.
 */
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GalleryFixture.h"
#include "app/AppModes.h"
#include "app/AppStart.h"
#include "app/GalleryLink.h"
#include "engine/core/GameObject.h"
#include "engine/input/SyntheticInput.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/frame/popups/PopupType.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/popups/UIPopup.h"
#include "game/frame/popups/UIPopupManager.h"

namespace zuli::app {
namespace {

// Window points (y down) of the test page's "Popup" button and of the message box's OK button.
constexpr int kPopupX = 640, kPopupY = 250;
// Clicks go to window positions, not to named objects, so a button moved in the layout needs its
// numbers changed here. The OK point is also the centre of the area compared in the language test.
constexpr int kOkX = 640, kOkY = 488;
constexpr int kGalleryX = 640, kGalleryY = 580;

// The application started on a loop, as `zuli` starts it.
class AppStartTest : public ::testing::Test {
protected:
    // Starts a fresh application, also when the test already has one running. On failure it
    // returns false and leaves the reason in error.
    bool Open(AppStartConfig config = {}, Backend backend = Backend::Headless) {
        GameLoopConfig loopConfig;
        loopConfig.backend = backend;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        loopConfig.userData = TestUserData("appstart") + "/" + test->name();
        // Each test has a folder of its own, emptied at every start, so preferences saved by an
        // earlier run cannot change the result.
        std::filesystem::remove_all(loopConfig.userData);
        loopConfig.bundleFolder = BuiltBundles();
        // The old start has to go before the loop it uses is replaced by the assignment below.
        start.reset();
        loop = std::make_unique<GameLoop>(loopConfig);
        start = std::make_unique<AppStart>();
        error.clear();
        // The start runs only on a loop that started; either step can fill error.
        return loop->Start(&error) && start->Run(*loop, config, &error);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->Frame(GameLoop::kFixedFrameTime);
    }
    void Click(int x, int y) {
        // Input is put in between BeginFrame and EndFrame, so the click belongs to exactly this
        // one frame. Callers run more frames before they check its effect.
        engine::SyntheticInput mouse(loop->input());
        loop->BeginFrame();
        mouse.Click(x, y);
        loop->EndFrame(GameLoop::kFixedFrameTime);
    }
    void Back() {
        engine::SyntheticInput keys(loop->input());
        loop->BeginFrame();
        keys.PressBack();
        loop->EndFrame(GameLoop::kFixedFrameTime);
    }
    // The caption of the box's one shown confirming button.
    std::string OkCaption() const {
        UIMsgBox* box = UIPopupManager::Instance().GetPopup<UIMsgBox>(PopupType::MsgBox);
        if (!box) return "(no message box)";
        // The box has two possible confirming buttons. A row counts only when it is active in the
        // hierarchy, so a hidden button's caption is not returned; if both are shown, OK comes
        // first.
        for (auto [row, label] : {std::pair{box->goBtnOK, box->labelOK}, std::pair{box->goBtnApply, box->labelApply}})
            if (row && label && row->activeInHierarchy()) return label->text();
        return "(no confirming button shown)";
    }

    // The loop goes after the start, which lets go of the loop's drawer and pools.
    std::unique_ptr<GameLoop> loop;
    // Members are destroyed in reverse order of declaration, so start must stay below loop.
    std::unique_ptr<AppStart> start;
    std::string error;
};

TEST_F(AppStartTest, LoadsEveryTableInOrderAndReachesTheTestPageOnTheRoot) {
    std::vector<std::pair<int, int>> progress;
    AppStartConfig config;
    config.progress = [&](int loaded, int total) { progress.emplace_back(loaded, total); };
    ASSERT_TRUE(Open(config)) << error;
    Frames(2);

    // One report is expected for each of the 24 tables, counted from one: index 0 holds (1, 24)
    // and index 23 holds (24, 24). A table added to the start changes this number.
    ASSERT_EQ(progress.size(), 24u);
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], std::make_pair(static_cast<int>(i) + 1, 24)) << "report " << i;
    EXPECT_FALSE(start->tables().missileLevelList.Data.empty()) << "the first table";
    EXPECT_FALSE(start->tables().localstringList.Data.empty());
    EXPECT_FALSE(start->tables().item_defineList.Data.empty()) << "the last table";

    UIMainRoot* root = UIMainRoot::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(&root->gameObject(), start->root());
    // Layers draw in their sibling order: BG under BG_Front under Popup under Top.
    for (int i = 0; i < UIMainRoot::kLayerCount; ++i) {
        // The enum value is used as the child index, so this fails when the order of UIRootType
        // and the order of the layers in the scene drift apart.
        engine::GameObject* layer = root->GetUIRoot(static_cast<UIRootType>(i));
        ASSERT_NE(layer, nullptr) << UIRootTypeName(static_cast<UIRootType>(i));
        EXPECT_EQ(&root->gameObject().transform().GetChild(i).gameObject(), layer);
    }
    ASSERT_NE(start->testPage(), nullptr);
    EXPECT_TRUE(start->testPage()->activeInHierarchy());
    EXPECT_EQ(start->testPage()->transform().parent(), &root->GetUIRoot(UIRootType::BG)->transform());
    EXPECT_TRUE(ScreenManager::IsInstanceExists());
}

TEST_F(AppStartTest, TappingPopupShowsTheMessageBoxAndTheBackKeyClosesIt) {
    ASSERT_TRUE(Open()) << error;
    // A couple of frames pass before the first look at the scene or the first click, here as in
    // the other tests.
    Frames(2);
    // Makes sure that the box found later comes from the click and was not open from the start.
    EXPECT_EQ(UIPopupManager::Instance().PopupCount(), 0);

    Click(kPopupX, kPopupY);
    Frames(30);
    ASSERT_TRUE(UIPopupManager::Instance().IsShow(PopupType::MsgBox));
    UIPopup* box = UIPopupManager::Instance().GetPopup(PopupType::MsgBox);
    ASSERT_NE(box, nullptr);
    // The box must hang under the Popup layer, which draws above the BG layer that holds the test
    // page.
    EXPECT_EQ(box->gameObject().transform().parent(), &UIMainRoot::Instance()->GetUIRoot(UIRootType::Popup)->transform());
    EXPECT_EQ(OkCaption(), "OK");

    Back();
    Frames(30);
    EXPECT_FALSE(UIPopupManager::Instance().IsShow(PopupType::MsgBox));
    EXPECT_TRUE(start->testPage()->activeInHierarchy()) << "the back key closes the box, not the page";

    // The page takes taps again once the box is gone, and its OK button closes it too.
    Click(kPopupX, kPopupY);
    Frames(30);
    ASSERT_TRUE(UIPopupManager::Instance().IsShow(PopupType::MsgBox));
    Click(kOkX, kOkY);
    Frames(30);
    EXPECT_FALSE(UIPopupManager::Instance().IsShow(PopupType::MsgBox));
}

TEST_F(AppStartTest, TheGalleryButtonOpensTheGalleryAndTheBackKeyReturnsToThePage) {
    ASSERT_TRUE(Open()) << error;
    // The link is made by the test, on the page that the start built; the start itself is given no
    // gallery.
    GalleryLink* link = GalleryLink::Create(loop->engine(), loop->templates(), *start->testPage(), &error);
    ASSERT_NE(link, nullptr) << error;
    Frames(2);

    Click(kGalleryX, kGalleryY);
    Frames(2);
    ASSERT_TRUE(link->galleryShown());
    ASSERT_NE(link->gallery(), nullptr);
    // Both sides are checked: the gallery is shown and the page is hidden, so the two are not
    // active together.
    EXPECT_TRUE(link->gallery()->root()->activeInHierarchy());
    EXPECT_FALSE(start->testPage()->activeInHierarchy());
    Click(125, 144);  // the gallery's own tap button takes the pointer now
    Frames(1);
    // Exactly one: the click that opened the gallery must not count as a tap inside it.
    EXPECT_EQ(link->gallery()->clicks(), 1);

    Back();
    Frames(2);
    EXPECT_FALSE(link->galleryShown());
    // The gallery object still exists after the back key and is only inactive, which is why it can
    // be asked here.
    EXPECT_FALSE(link->gallery()->root()->activeInHierarchy());
    EXPECT_TRUE(start->testPage()->activeInHierarchy());
    Click(kPopupX, kPopupY);
    Frames(30);
    EXPECT_TRUE(UIPopupManager::Instance().IsShow(PopupType::MsgBox)) << "the page takes taps again";

    // Opened a second time, the same gallery comes back.
    UIPopupManager::Instance().HideAll();
    // The message box opened above has to be gone before the gallery button is clicked again.
    Frames(30);
    const Gallery* first = link->gallery();
    Click(kGalleryX, kGalleryY);
    Frames(2);
    EXPECT_TRUE(link->galleryShown());
    // The same address means that the gallery was kept and shown again, not built anew.
    EXPECT_EQ(link->gallery(), first);
}

TEST_F(AppStartTest, AForcedLanguageCaptionsAndDrawsTheBoxWithoutBeingSaved) {
    struct Case {
        const char* code;
        const char* ok;
    };
    // English has to come first, since its frame is the one the others are compared with.
    const Case cases[] = {{"en", "OK"}, {"ko", "확인"}, {"hi", "ठीक है"}};
    engine::SurfacePtr english;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        AppStartConfig config;
        config.language = LanguageFromCode(c.code);
        ASSERT_TRUE(config.language);
        // Each language gets a new application. The Offscreen backend is used because this test
        // captures the drawn frame.
        ASSERT_TRUE(Open(config, Backend::Offscreen)) << error;
        UIPopupManager::Instance().ShowMsgBox("Test Popup");
        Frames(30);
        EXPECT_EQ(OkCaption(), c.ok);
        // The user data was emptied by Open, so a value other than the default could only come
        // from the forced language being saved.
        EXPECT_EQ(loop->engine().prefs().GetInt(PrefKeys::Language, PrefKeys::LanguageDefault),
                  PrefKeys::LanguageDefault);

        engine::SurfacePtr frame = loop->render().Capture();
        ASSERT_NE(frame, nullptr);
        // The first case only supplies the reference picture and skips the comparison.
        if (!english) {
            english = std::move(frame);
            continue;
        }
        // The caption's own glyphs, not the English ones, fill the OK button.
        int differing = 0;
        // Covers 200 by 50 pixels around the OK point: x from 540 to 739 and y from 463 to 512.
        for (int y = kOkY - 25; y < kOkY + 25; ++y)
            for (int x = kOkX - 100; x < kOkX + 100; ++x) {
                // Rows are pitch bytes apart, which can be more than the width times four, and a
                // pixel takes four bytes.
                const auto* a = static_cast<const uint8_t*>(english->pixels) + y * english->pitch + x * 4;
                const auto* b = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + x * 4;
                // A pixel counts once if any of its first three bytes differs; the fourth is left
                // out.
                differing += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
            }
        // More than 200 of the 10000 pixels, or two percent, so a few stray pixels do not pass for
        // another caption.
        EXPECT_GT(differing, 200);
    }
}

TEST(AppStartFailureTest, MissingBundlesStopTheScreenshotWithAClearMessage) {
    const std::filesystem::path noTables = TestUserData("appstart-no-tables");
    std::filesystem::remove_all(noTables);
    std::filesystem::create_directories(noTables);
    // Copies every bundle but the tables, so the folder itself is found and the start fails later,
    // when it loads the tables.
    for (const auto& entry : std::filesystem::directory_iterator(BuiltBundles()))
        if (entry.path().filename() != "tables.bundle")
            std::filesystem::copy(entry.path(), noTables / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);

    struct Case {
        std::string bundles;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {TestUserData("appstart-no-such-folder"), {"no asset bundles in", "appstart-no-such-folder"}},
        {noTables.string(), {"the tables did not load", "missile_levelFile"}},
    };
    for (const Case& c : cases) {
        AppOptions options;
        options.screenshot = TestUserData("appstart-failed.png");
        options.userData = TestUserData("appstart-failed-home");
        options.bundles = c.bundles;
        // Removes a picture left by an earlier run; otherwise the check that none was written
        // could fail for the wrong reason.
        std::filesystem::remove(options.screenshot);
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(RunScreenshotMode(options, err), 1) << c.bundles;
        // The mode wrote through the same stream, so its position is at the end and reading has to
        // begin again from the start.
        std::rewind(err);
        std::string text;
        char chunk[512];
        while (std::fgets(chunk, sizeof chunk, err)) text += chunk;
        std::fclose(err);
        // rfind with position 0 looks only at the beginning, so the message must start with this
        // prefix.
        EXPECT_EQ(text.rfind("zuli: screenshot failed: ", 0), 0u) << text;
        for (const std::string& part : c.said) EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        EXPECT_FALSE(std::filesystem::exists(options.screenshot));

        // The headless session stops at its start with the same reason.
        options.screenshot.clear();
        // The same options are used again, with the same broken bundles; only the mode changes.
        options.headless = true;
        options.frames = 10;
        std::FILE* out = std::tmpfile();
        err = std::tmpfile();
        EXPECT_EQ(RunHeadlessMode(options, out, err), 1) << c.bundles;
        // The position of a fresh stream moves with each byte written, so 0 means that nothing was
        // printed.
        EXPECT_EQ(std::ftell(out), 0) << "no summary after a failed start";
        std::rewind(err);
        text.clear();
        while (std::fgets(chunk, sizeof chunk, err)) text += chunk;
        std::fclose(out);
        std::fclose(err);
        // Only the general reason is looked for here; the screenshot run above has checked the
        // details.
        EXPECT_NE(text.find(c.said.front()), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace zuli::app
