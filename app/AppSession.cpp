#include "app/AppSession.h"

#include "app/BoosterChoice.h"

#include "app/Gallery.h"
#include "app/GalleryLink.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/screens/TestUIScene.h"

namespace zuli::app {

namespace {

GameLoopConfig LoopConfig(const AppOptions& options, Backend backend) {
    GameLoopConfig config;
    config.backend = backend;
    config.seed = options.seed;
    config.userData = options.userData;
    config.bundleFolder = options.bundles;
    config.width = options.width;
    config.height = options.height;
    // A screenshot draws only the frame it writes.
    config.drawFrames = options.screenshot.empty();
    return config;
}

}  // namespace

AppSession::AppSession(const AppOptions& options, Backend backend, engine::InputLog replayLog)
    : loop(LoopConfig(options, backend)), replay(std::move(replayLog)) {}

AppSession::~AppSession() = default;

bool AppSession::Open(const AppOptions& options, std::string* error) {
    if (!loop.Start(error) || !Show(options, error)) return false;
    // The start steps frames of its own, without input; the log covers what comes after.
    if (!options.replay.empty()) loop.input().StartReplay(std::move(replay));
    if (!options.record.empty()) loop.input().StartRecording(options.seed, SessionSettings(options));
    return true;
}

bool AppSession::Show(const AppOptions& options, std::string* error) {
    if (options.gallery) {
        gallery = std::make_unique<Gallery>();
        return gallery->Build(loop.engine(), loop.templates(), error);
    }
    AppStartConfig config;
    if (!options.lang.empty()) config.language = LanguageFromCode(options.lang);
    config.ads.removeAD = options.noAds;
    config.ads.service.failLoads = options.adsFailLoads;
    config.ads.service.noReward = options.adsNoReward;
    engine::Engine* engine = &loop.engine();
    config.progress = [engine](int loaded, int total) {
        if (loaded == total) engine->log().Info("zuli: ", total, " tables loaded");
    };
    start = std::make_unique<AppStart>();
    if (!start->Run(loop, config, error)) return false;
    if (options.msgbox) {
        // The test page with its way to the gallery.
        link = GalleryLink::Create(loop.engine(), loop.templates(), *start->testPage(), error);
        if (!link) return false;
        if (TestUIScene* page = start->testPage()->GetComponent<TestUIScene>()) page->OnClickPopup();
        return true;
    }
    // The game itself: the lobby, or straight into a run, with the boosters asked for (until
    // the lobby has its booster panel).
    start->testPage()->SetActive(false);
    SetRunSetup(localUser.MakeRunSetup(start->tables()));
    for (const std::string& refused :
         ChooseBoosters(loop.engine().prefs(), start->tables(), localUser.user().coin, options.boosters))
        loop.engine().log().Warning("zuli: ", refused);
    if (!options.run) {
        ScreenManager::Instance().Set(ScreenState::Lobby);
        return true;
    }
    BeginRun(options);
    return true;
}

void AppSession::BeginRun(const AppOptions& options) {
    const RunDriver::Control control = options.autoplay ? RunDriver::Control::Pilot : RunDriver::Control::Player;
    driver = std::make_unique<RunDriver>(start->tables(), options.seed, control);
    driver->Begin();
}

void AppSession::Frame(float dt, const std::function<void(engine::InputSystem&)>& input) {
    loop.BeginFrame();
    if (input) input(loop.input());
    if (driver) driver->BeforeFrame();
    loop.EndFrame(dt);
}

bool AppSession::SaveRecord(const AppOptions& options, std::FILE* err) {
    if (options.record.empty()) return true;
    std::string error;
    if (loop.input().recordedLog().Save(options.record, &error)) return true;
    std::fprintf(err, "zuli: %s\n", error.c_str());
    return false;
}

}  // namespace zuli::app
