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
    return config;
}

}  // namespace

AppSession::AppSession(const AppOptions& options, Backend backend, InputLog replayLog)
    : loop(LoopConfig(options, backend)), replay(std::move(replayLog)) {}

AppSession::~AppSession() = default;

bool AppSession::Open(const AppOptions& options, std::string* error) {
    if (!loop.Start(error)) return false;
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
    return BeginRun(options, error);
}

bool AppSession::BeginRun(const AppOptions& options, std::string* error) {
    RunDriver::Control control = options.autoplay ? RunDriver::Control::Pilot : RunDriver::Control::Player;
    if (!options.replay.empty()) {
        if (replay.frameTimes.empty()) {
            if (error) *error = "the replay log was not read: " + options.replay;
            return false;
        }
        control = RunDriver::Control::Replay;
    }
    driver = std::make_unique<RunDriver>(start->tables(), options.seed, control);
    if (!options.replay.empty()) driver->SetReplay(&replay);
    if (!options.record.empty()) driver->SetRecord(&record);
    driver->Begin();
    return true;
}

void AppSession::Frame(float dt) {
    loop.BeginFrame();
    if (driver) driver->BeforeFrame(dt);
    loop.EndFrame(dt);
}

bool AppSession::SaveRecord(const AppOptions& options, std::FILE* err) {
    if (options.record.empty() || !driver) return true;
    std::string error;
    if (InputLog::Save(options.record, record, &error)) return true;
    std::fprintf(err, "zuli: %s\n", error.c_str());
    return false;
}

}  // namespace zuli::app
