/*
 * Drives the three loading overlays frame by frame and checks when the work given to them runs and
 * what is on screen meanwhile. Process starts work and returns at once, while ProcessAsync can be
 * awaited by another routine; static counters track how many loadings run. Most tests use bare
 * overlays and a small routine that logs its start and end times, so the size of the log tells the
 * stage of the work. The last test builds the overlays from the shipped templates instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include <cstdlib>
#include <filesystem>

#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/registry/RegisterComponents.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/utilities/RegisterFrameComponents.h"
#include "game/frame/resources/ResourceTemplates.h"
#include "engine/ui/Image.h"
#include "game/frame/loading/FadeLoading.h"
#include "game/frame/loading/ImmediatelyLoading.h"
#include "game/frame/loading/TransparentLoading.h"

namespace zuli {
namespace {

class LoadingOverlayTest : public ::testing::Test {
protected:
    LoadingOverlayTest() {
        engine.log().SetEnabled(false);  // no overlay templates here: bare overlays stand in
        // Overlay state is static and outlives a test, so each overlay is reset once the engine
        // member exists.
        FadeLoading::ResetForStart();
        TransparentLoading::ResetForStart();
        ImmediatelyLoading::ResetForStart();
    }

    float FadeAlpha() { return FadeLoading::instance().bgImage->color().a; }
    // Frames last 0.01 s, so 20 of them make up the 0.2 s fade.
    void Frame() { engine.Step(0.01f); }

    engine::Engine engine;
};

// Logs the unscaled time at its start and end: an empty log means not started, one entry running,
// two finished. With frames at 0 both entries fall in the same frame. The log and the engine are
// held by reference and must outlive the routine.
engine::Routine Work(int frames, std::vector<double>& log, engine::Engine& e) {
    log.push_back(e.time().unscaledTime());
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    log.push_back(e.time().unscaledTime());
}

TEST_F(LoadingOverlayTest, FadeDarkensRunsTheWorkWhileBlackAndClears) {
    std::vector<double> log;
    engine.time().SetTimeScale(0);  // the fade runs on the unscaled clock
    FadeLoading::Process(Work(0, log, engine));
    // 19 frames reach 0.19 s, just short of black; the 3 that follow pass 0.20 s, where the work
    // is due. The tolerance of 0.011 allows it to start one frame off.
    for (int i = 0; i < 19; ++i) Frame();
    EXPECT_TRUE(log.empty()) << "not black yet";
    EXPECT_TRUE(FadeLoading::instance().bgImage->gameObject().activeSelf());
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NEAR(log[0], 0.20, 0.011);
    EXPECT_EQ(FadeAlpha(), 1.0f);
    for (int i = 0; i < 23; ++i) Frame();
    EXPECT_EQ(FadeAlpha(), 0.0f) << "clear again 0.2 s after the work";
    EXPECT_FALSE(FadeLoading::instance().bgImage->gameObject().activeSelf());
    EXPECT_EQ(FadeLoading::runningLoadings, 0);
}

TEST_F(LoadingOverlayTest, OverlappingFadesStayBlackUntilBothEnd) {
    std::vector<double> first, second;
    FadeLoading::Process(Work(5, first, engine));
    FadeLoading::Process(Work(30, second, engine));
    bool reached = false;
    // The form taking a plain callback joins the fade already under way, and the callback has run
    // by 0.3 s.
    FadeLoading::Process([&] { reached = true; });
    // At 0.3 s the first work, 5 frames from about 0.2 s, is over, while the second needs 30
    // frames and lasts until about 0.5 s.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(reached);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(FadeAlpha(), 1.0f) << "the longer work still runs";
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(second.size(), 2u);
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_EQ(FadeAlpha(), 0.0f);
}

TEST_F(LoadingOverlayTest, NestedTransparentWorkShowsTheCatcherOnlyWhileBlockingWorkRuns) {
    TransparentLoading& overlay = TransparentLoading::instance();
    EXPECT_FALSE(overlay.overlay->activeSelf()) << "starts hidden";
    std::vector<double> outer, inner;
    // With false the overlay is shown but not its bgImage; the nested call with true brings that
    // up for as long as its own work runs.
    TransparentLoading::Process(false, Work(20, outer, engine));
    EXPECT_TRUE(overlay.overlay->activeSelf()) << "shown at once";
    EXPECT_FALSE(overlay.bgImage->activeSelf());
    Frame();
    TransparentLoading::Process(true, Work(5, inner, engine));
    Frame();
    EXPECT_TRUE(overlay.bgImage->activeSelf());
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(inner.size(), 2u);
    EXPECT_FALSE(overlay.bgImage->activeSelf()) << "the blocking work ended";
    EXPECT_TRUE(overlay.overlay->activeSelf()) << "the outer work still runs";
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(overlay.overlay->activeSelf());
    // Both counters have to come back to zero, or a later loading would start from a wrong count.
    EXPECT_EQ(TransparentLoading::runningLoadings, 0);
    EXPECT_EQ(TransparentLoading::blockInputs, 0);
}

// Work is often started from a click, inside the frame's walk.
struct StartsWorkInUpdate : engine::Component {
    std::vector<double>* log = nullptr;
    bool started = false;
    void Update() override {
        if (started) return;
        // Set before the work starts, so later frames do not start it again.
        started = true;
        TransparentLoading::Process(true, Work(1, *log, engine()));
        ImmediatelyLoading::Process(Work(0, *log, engine()));
    }
};

TEST_F(LoadingOverlayTest, WorkStartedInsideAFrameRuns) {
    std::vector<double> log;
    // The log pointer has to be set before the first frame, because Update dereferences it without
    // a check.
    engine.CreateGameObject("Button").AddComponent<StartsWorkInUpdate>().log = &log;
    for (int i = 0; i < 5; ++i) Frame();
    // Each of the two works logs a start and an end, which makes four entries.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(ImmediatelyLoading::runningLoadings, 0);
    EXPECT_EQ(TransparentLoading::runningLoadings, 0);
}

TEST_F(LoadingOverlayTest, AsyncFormsReturnWhenTheWorkIsDone) {
    std::vector<double> log;
    bool done = false;
    struct Caller : engine::Component {};
    auto& caller = engine.CreateGameObject("Caller").AddComponent<Caller>();
    // A lambda coroutine reaches its captures through the lambda object, so wrap has to stay alive
    // until the routine has finished. Here it lives to the end of the test, as do the log and the
    // flag passed by reference.
    auto wrap = [&](std::vector<double>& l, bool& d) -> engine::Routine {
        co_await ImmediatelyLoading::ProcessAsync(Work(2, l, engine));
        co_await FadeLoading::ProcessAsync(Work(0, l, engine));
        d = true;
    };
    caller.StartRoutine(wrap(log, done));
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(log.size(), 4u);
}


TEST(LoadingOverlayTemplateTest, TheShippedTemplatesBuildTheOverlays) {
    const char* source = std::getenv("ZULI_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    engine::Engine engine;
    engine::ComponentRegistry registry;
    engine::FolderAssetSource content(std::filesystem::path(source) / "content");
    engine::AnimatorControllerLoader controllers(&content);
    engine::RegisterEngineComponents(registry, controllers);
    // Component types are registered before any template loads, so that the type names in the
    // templates can be resolved.
    RegisterFrameComponents(registry);
    engine::TemplateLoader loader(registry, &content);
    ResourceTemplates templates(engine, loader);
    // The lambda refers to the local templates object, so the pool may use this loader only while
    // this test runs.
    InstanceManager::Instance().SetResourceLoader([&](std::string_view path) { return templates.Load(path); });

    // Loading each template first puts a failure next to its error text, before the overlays are
    // built from them.
    for (const char* path : {"Prefab/Loading/FadeLoading", "Prefab/Loading/TransparentLoading",
                             "Prefab/Loading/ImmediatelyLoading"})
        EXPECT_NE(templates.Load(path), nullptr) << templates.lastError();
    // The resets come after the loader is set, so the instances made below are built from the
    // templates.
    FadeLoading::ResetForStart();
    TransparentLoading::ResetForStart();
    ImmediatelyLoading::ResetForStart();
    EXPECT_EQ(FadeLoading::instance().bgImage->gameObject().name(), "Black");
    EXPECT_EQ(TransparentLoading::instance().bgImage->name(), "InputCatcher");
    EXPECT_FALSE(TransparentLoading::instance().overlay->activeSelf());
    // A handed-out state shows that the overlay is a copy obtained from the pool.
    EXPECT_TRUE(InstanceManager::Instance().IsHandedOut(FadeLoading::instance().gameObject()));
}

}  // namespace
}  // namespace zuli
