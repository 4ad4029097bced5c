#include "app/AppSession.h"

#include "app/BoosterChoice.h"

#include "app/Gallery.h"
#include "app/GalleryLink.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "game/frame/resources/ResourceManager.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/web/WebApiManager.h"
#include "game/online/web/WebRequest.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/screens/TestUIScene.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/run/PatternLineSwitch.h"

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

bool ShowsStartScreens(const AppOptions& options) {
    return options.startScreens && !options.run && !options.gallery && !options.msgbox && options.screenshot.empty();
}

AppSession::AppSession(const AppOptions& options, Backend backend, engine::InputLog replayLog)
    : loop(LoopConfig(options, backend)), replay(std::move(replayLog)), settleOnline_(backend != Backend::Window) {}

AppSession::~AppSession() {
    services.reset();  // its threads before the engine goes
    // The loggers are the engine's, which goes with this session.
    WebRequest::Instance().SetLogger(nullptr);
    WebRequest::Instance().SetClock(nullptr);
    WebApiManager::Instance().SetLogger(nullptr);
}

bool AppSession::Open(const AppOptions& options, std::string* error) {
    if (!loop.Start(error) || !Show(options, error)) return false;
    // The start steps frames of its own, without input; the log covers what comes after.
    if (!options.replay.empty()) loop.input().StartReplay(std::move(replay));
    if (!options.record.empty()) loop.input().StartRecording(options.seed, SessionSettings(options));
    return true;
}

bool AppSession::Show(const AppOptions& options, std::string* error) {
    SetPatternLinesForced(options.overlays);
    if (options.gallery) {
        gallery = std::make_unique<Gallery>();
        return gallery->Build(loop.engine(), loop.templates(), error);
    }
    AppStartConfig config;
    if (!options.lang.empty()) config.language = LanguageFromCode(options.lang);
    config.ads.removeAD = options.noAds;
    config.ads.service.failLoads = options.adsFailLoads;
    config.ads.service.noReward = options.adsNoReward;
    const bool startScreens = ShowsStartScreens(options);
    config.preloadInterstitial = !startScreens;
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
    // The game itself: the lobby, or straight into a run with the boosters asked for. The
    // lobby's booster panel chooses the same ones each time it opens.
    start->testPage()->SetActive(false);
    LobbyScreen::SessionBoosters = options.boosters;
    ConnectUser(options, options.run);
    SetRunSetup(user->MakeRunSetup(start->tables()));
    if (!options.run) {
        // The start checks the version; then the logo, the age gate and the title, whose tap
        // signs in, logs in and loads the save and opens the lobby (a picture signs in at once).
        const TableManager* tables = &start->tables();
        services->StartScene(
            [this, tables](const std::string& idToken, std::function<void(bool, bool)> done) {
                const auto who = AuthManager::Instance().User();
                user->LoginWith(who ? who->uid : std::string(), idToken,
                                [this, tables, done](bool loggedIn, bool saveLoaded) {
                                    SetRunSetup(user->MakeRunSetup(*tables));
                                    done(loggedIn, saveLoaded);
                                });
            },
            startScreens);
        return true;
    }
    ChooseSessionBoosters(options.boosters);
    BeginRun(options);
    return true;
}

void AppSession::ConnectUser(const AppOptions& options, bool signInNow) {
    if (!online) {
        ownOnline_ = std::make_unique<OnlineSession>(options);
        online = ownOnline_.get();
    }
    engine::Engine& e = loop.engine();
    const std::filesystem::path userData = e.device().UserDataFolder();
    const std::filesystem::path bundles =
        options.bundles.empty() ? ResourceManager::DefaultPackagedFolder() : std::filesystem::path(options.bundles);
    std::string error;
    online->Start(userData, bundles, &error);
    if (!error.empty()) e.log().Error("zuli: ", error);
    WebRequest::Instance().SetLogger(&e.log());
    // The guard against a doubled call counts the session's own time: a headless session runs
    // a whole run in a second or two of the wall clock.
    WebRequest::Instance().SetClock([&e] { return e.time().unscaledTime(); });
    WebApiManager::Instance().SetLogger(&e.log());
    services = std::make_unique<AppOnline>();
    services->StartServices(e, online->url(), userData);
    user = std::make_unique<ServerUser>(userData, !online->offline());
    if (signInNow) {
        user->Connect(e.jobs(), start->tables());
    } else {
        user->Prepare(start->tables());
    }
}

void AppSession::ChooseSessionBoosters(const std::vector<int>& boosters) {
    engine::Engine& e = loop.engine();
    for (const std::string& refused : ChooseBoosters(e.prefs(), start->tables(), user->user().coin, boosters))
        e.log().Warning("zuli: ", refused);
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
    if (services && settleOnline_) services->Settle(loop.engine());
}

bool AppSession::SaveRecord(const AppOptions& options, std::FILE* err) {
    if (options.record.empty()) return true;
    std::string error;
    if (loop.input().recordedLog().Save(options.record, &error)) return true;
    std::fprintf(err, "zuli: %s\n", error.c_str());
    return false;
}

}  // namespace zuli::app
