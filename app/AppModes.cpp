#include "app/AppModes.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppSession.h"
#include "app/OnlineSession.h"
#include "app/ServerUser.h"
#include "app/RunDriver.h"
#include "app/SessionReport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "game/actors/CoinObj.h"
#include "game/actors/EnemyObj.h"
#include "game/actors/IRunPlayer.h"
#include "game/actors/MissileRail.h"
#include "game/run/BattleManager.h"
#include "game/run/EnemyManager.h"
#include "game/run/GameScreen.h"
#include "game/online/web/WebRequest.h"
#include "game/run/SpriteScrollerChange.h"

namespace zuli::app {

namespace {

AppOptions WithSeed(AppOptions options, uint64_t seed) {
    options.seed = seed;
    return options;
}

// Reads the --replay log, once; a replayed session starts with the log's seed and settings.
// False (reported) when the log cannot be read or names a setting this program does not know.
bool ReadReplay(AppOptions& options, engine::InputLog& log, std::FILE* err) {
    if (options.replay.empty()) return true;
    std::string error;
    std::optional<engine::InputLog> loaded = engine::InputLog::Load(options.replay, &error);
    if (!loaded) {
        std::fprintf(err, "zuli: %s\n", error.c_str());
        return false;
    }
    std::vector<std::string> args;
    for (const std::string& setting : loaded->settings()) {
        std::istringstream words(setting);
        for (std::string word; words >> word;) args.push_back(word);
    }
    ParsedOptions parsed = ParseOptions(args, options);
    if (!parsed.options) {
        std::fprintf(err, "zuli: %s: %s\n", options.replay.c_str(), parsed.error.c_str());
        return false;
    }
    options = std::move(*parsed.options);
    options.seed = loaded->seed();
    log = std::move(*loaded);
    return true;
}

// Whole runs without a window: one result line each; seeds first.seed, +1, ... (a replay's
// log plays each of them).
int RunHeadlessRuns(const AppOptions& first, const engine::InputLog& log, std::FILE* out, std::FILE* err) {
    // Half an hour of game time: a run that has not ended by then never will.
    constexpr int64_t kFrameLimit = 30 * 60 * 60;
    // One game server for all the runs, so each continues the account of the one before.
    OnlineSession online(first);
    for (int i = 0; i < first.runs; ++i) {
        const AppOptions runOptions = WithSeed(first, first.seed + static_cast<uint64_t>(i));
        AppSession session(runOptions, Backend::Headless, log);
        session.online = &online;
        std::string error;
        if (!session.Open(runOptions, &error)) {
            std::fprintf(err, "zuli: %s\n", error.c_str());
            return 1;
        }
        session.driver->SetConfirmResult(true);
        int64_t frames = 0;
        while (!session.driver->finished() && frames < kFrameLimit) {
            session.Frame(GameLoop::kFixedFrameTime);
            ++frames;
        }
        if (!session.driver->finished()) {
            std::fprintf(err, "zuli: the run of seed %llu did not end\n", static_cast<unsigned long long>(runOptions.seed));
            return 1;
        }
        // The result is confirmed and booked on the server; frames go on until it has answered.
        while (!session.user->lastRun().done && frames < 2 * kFrameLimit) {
            session.Frame(GameLoop::kFixedFrameTime);
            ++frames;
            if (WebRequest::Instance().InFlight() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!session.SaveRecord(runOptions, err)) return 1;
        RunReport report = *session.driver->report();
        const ServerUser::LastRun& last = session.user->lastRun();
        const RunUser user = session.user->user();
        report.spent = last.spent;
        report.balance = user.coin;
        report.best = user.highScore;
        report.booked = last.booked;
        std::fprintf(out, "%s\n", RunReportJson(report).c_str());
        std::fflush(out);
    }
    return 0;
}

// The picture without a moment: the settled frame (in a run, one with a missile warning).
void StepToDefaultPicture(AppSession& session, const AppOptions& options) {
    const int frames = options.frames >= 0 ? options.frames : options.run ? kRunScreenshotFrames : kScreenshotFrames;
    for (int i = 0; i < frames; ++i) session.Frame(GameLoop::kFixedFrameTime);
    if (options.run && options.frames < 0 && session.driver) {
        // A picture of the run under way: wait (a little) for a missile warning to be on show.
        int shown = 0;
        for (int i = 0; i < kRunScreenshotWaitFrames && shown < 20 && !session.driver->finished(); ++i) {
            session.Frame(GameLoop::kFixedFrameTime);
            shown = RunDriver::MissileWarningShown() ? shown + 1 : 0;
        }
    }
}

// Screenshot moments of a run (--moment): fixed frame stepping from the run's start to a
// picture that shows one thing of the game.
namespace moment {

constexpr float kFrame = GameLoop::kFixedFrameTime;
// Frames that must hold a moment's condition in a row, so the picture is not a flicker.
constexpr int kSteady = 20;
// The item that gives the swimmer a dash, as a booster would, and the frames of the dash
// before the warning's picture.
constexpr int kDashItem = 52;
constexpr int kDashFrames = 8;
constexpr int kWarningSteady = 10;
constexpr int kBlinkFrames = 6;
// Frames a warning counts as young: with the two above, the picture comes before it turns red.
constexpr int kYoungWarning = 60;
// The highest the swimmer's body may be on a calm picture, so it shows under the heads-up
// display's counters (world units).
constexpr float kSwimmerTop = 2.0f;
// Lower for a dash to come, which may carry the swimmer up a little before the picture.
constexpr float kDashingSwimmerTop = 1.2f;
constexpr float kScreenHalfWidth = 6.4f;
// How far past the screen's side a missile still reaches onto it (world units).
constexpr float kScreenReach = kScreenHalfWidth + 1.5f;
// Coins on the screen for a calm picture, so it shows what the run is about.
constexpr int kCalmCoins = 8;
// How near (sideways) an obstacle is a danger to the swimmer on a calm picture (world units).
constexpr float kObstacleReach = 5.0f;
// The play area between the heads-up display's counters and its gauges (world units).
constexpr float kCountersBottom = 2.3f;
constexpr float kGaugesTop = -2.5f;
// Half an hour of game time: a run that has not ended by then never will.
constexpr int kRunLimit = 30 * 60 * 60;
// The result popup open this long before the picture, so its counts have run up.
constexpr int kResultFrames = 90;

// Steps frames without drawing them (a moment may lie minutes into a run); drawing is back when
// it goes, and the picture draws its frame anew.
class Undrawn {
public:
    explicit Undrawn(AppSession& session) : session_(session) { session_.loop.engine().SetDrawHook({}); }
    ~Undrawn() {
        engine::RenderSystem* render = &session_.loop.render();
        session_.loop.engine().SetDrawHook([render] { render->DrawFrame(); });
    }
    Undrawn(const Undrawn&) = delete;
    Undrawn& operator=(const Undrawn&) = delete;

private:
    AppSession& session_;
};

engine::GameObject* Player(AppSession& session) { return session.loop.engine().Find("player"); }

// Something about to hit the swimmer: a missile warning or a missile on the screen, or an
// obstacle within reach ahead of or beside it (the course is rarely free of obstacles further on).
bool Dangerous(float swimmerX) {
    if (!EnemyManager::IsInstanceExists()) return false;
    const EnemyManager& enemies = EnemyManager::Instance();
    for (const MissileRail* rail : enemies.ListMissile)
        if (rail->gameObject().activeInHierarchy()) return true;
    for (const EnemyObj* enemy : enemies.EnemyObjList) {
        if (!enemy->gameObject().activeInHierarchy()) continue;
        const int type = static_cast<int>(enemy->m_ObjType);
        const float x = enemy->transform().position().x;
        const bool missile = type == -9 || type == -8, obstacle = type >= 1 && type <= 13;
        if (missile && x > -kScreenReach && x < kScreenReach) return true;
        if (obstacle && x > swimmerX - kObstacleReach && x < swimmerX + kObstacleReach) return true;
    }
    return false;
}

// The missile warnings on the screen and how many frames each has shown, so the picture can
// wait for a young one: a warning blinks yellow for its first 2 s.
class WarningWatch {
public:
    // One frame on; true when a warning shown for under kYoungWarning frames runs where it can
    // be seen, between the counters at the top and the gauges at the bottom.
    bool Step() {
        if (!EnemyManager::IsInstanceExists()) return false;
        bool young = false;
        for (const MissileRail* rail : EnemyManager::Instance().ListMissile) {
            auto it = std::find_if(ages_.begin(), ages_.end(), [rail](const Age& a) { return a.rail == rail; });
            if (!rail->gameObject().activeInHierarchy()) {
                if (it != ages_.end()) ages_.erase(it);
                continue;
            }
            if (it == ages_.end()) it = ages_.insert(ages_.end(), Age{rail, 0});
            const float y = rail->transform().position().y;
            if (++it->frames < kYoungWarning && y > kGaugesTop && y < kCountersBottom) young = true;
        }
        return young;
    }

private:
    struct Age {
        const MissileRail* rail;
        int frames;
    };
    std::vector<Age> ages_;
};

// A missile warning's blinking marker is lit.
bool MarkerLit() {
    if (!EnemyManager::IsInstanceExists()) return false;
    for (const MissileRail* rail : EnemyManager::Instance().ListMissile)
        if (rail->gameObject().activeInHierarchy() && rail->FlashObj && rail->FlashObj->activeSelf()) return true;
    return false;
}

// Coins in play on the screen.
int CoinsInView() {
    if (!EnemyManager::IsInstanceExists()) return 0;
    int count = 0;
    for (const CoinObj* coin : EnemyManager::Instance().CoinObjList) {
        if (!coin->gameObject().activeInHierarchy() || coin->State != CoinObj::kInPlay) continue;
        const float x = coin->transform().position().x;
        if (x > -kScreenHalfWidth && x < kScreenHalfWidth) ++count;
    }
    return count;
}

// The swimmer's body shows under the heads-up display's counters, below top.
bool SwimmerInView(AppSession& session, float top = kSwimmerTop) {
    const engine::GameObject* player = Player(session);
    if (!player) return false;
    const engine::Transform* body = player->transform().Find("Body");
    return (body ? body : &player->transform())->position().y < top;
}

// A goal is passing, with its rock (and its panel and celebration).
bool GoalPassing(AppSession& session) {
    const GameScreen* screen = GameScreen::Instance();
    if (screen && screen->Celebration && screen->Celebration->activeInHierarchy()) return true;
    const engine::GameObject* bg = session.loop.engine().Find("Bg_Ruvo");
    const auto* scenery = bg ? bg->GetComponent<SpriteScrollerChange>() : nullptr;
    return scenery && scenery->bChangeSprite;
}

// The run under way with nothing to see but the course: no danger, no goal passing, the
// swimmer in the open and coins ahead to take.
bool Calm(AppSession& session) {
    if (CoinsInView() < kCalmCoins || !SwimmerInView(session) || GoalPassing(session)) return false;
    const engine::GameObject* player = Player(session);
    return player && !Dangerous(player->transform().position().x);
}

// Steps until `holds` has held kSteady frames in a row; false when it did not within limit frames
// or the run ended first.
template <typename Condition>
bool StepUntilSteady(AppSession& session, int limit, Condition holds, int steadyFrames = kSteady) {
    int steady = 0;
    for (int i = 0; i < limit && !session.driver->finished(); ++i) {
        session.Frame(kFrame);
        steady = holds() ? steady + 1 : 0;
        if (steady >= steadyFrames) return true;
    }
    return false;
}

// Steps the session to the named moment; false with the reason in error.
bool StepTo(AppSession& session, const AppOptions& options, std::string* error) {
    const std::string& name = options.moment;
    Undrawn undrawn(session);
    if (name == "result") {
        for (int i = 0; i < kRunLimit && !session.driver->finished(); ++i) session.Frame(kFrame);
        if (!session.driver->finished()) {
            *error = "the run did not end";
            return false;
        }
        for (int i = 0; i < kResultFrames; ++i) session.Frame(kFrame);
        return true;
    }
    const int leadIn = options.frames >= 0 ? options.frames : kRunScreenshotFrames;
    for (int i = 0; i < leadIn; ++i) session.Frame(kFrame);
    if (name == "warning") {
        WarningWatch watch;
        const auto warned = [&session, &watch] {
            return watch.Step() && SwimmerInView(session, kDashingSwimmerTop) && !GoalPassing(session);
        };
        if (!StepUntilSteady(session, kRunLimit, warned, kWarningSteady)) {
            *error = "no missile warning came";
            return false;
        }
        IRunPlayer* player = BattleManager::Instance().Player();
        if (!player) {
            *error = "the run has no player";
            return false;
        }
        player->ItemAdd(kDashItem);
        // A little into the dash: the speed lines and the trail are up, the warning still yellow.
        for (int i = 0; i < kDashFrames; ++i) session.Frame(kFrame);
        // The marker blinks every few frames: the picture catches it lit.
        for (int i = 0; i < kBlinkFrames && !MarkerLit(); ++i) session.Frame(kFrame);
        return true;
    }
    SpriteScrollerChange* scenery = nullptr;
    if (name.rfind("scenery", 0) == 0) {
        const engine::GameObject* bg = session.loop.engine().Find("Bg_Ruvo");
        scenery = bg ? bg->GetComponent<SpriteScrollerChange>() : nullptr;
        if (!scenery) {
            *error = "the run has no scenery";
            return false;
        }
        scenery->ShowScenery(name.back() - '0');
    }
    if (!StepUntilSteady(session, kRunLimit, [&session] { return Calm(session); })) {
        *error = "no calm stretch of the run came";
        return false;
    }
    // A goal passed on the way changes the scenery; the picture shows the one asked for.
    if (scenery) scenery->ShowScenery(name.back() - '0');
    return true;
}

}  // namespace moment

}  // namespace

int RunWindowMode(const AppOptions& options, std::FILE* err) {
    AppOptions opened = options;
    engine::InputLog log;
    if (!ReadReplay(opened, log, err)) return 1;
    AppSession session(opened, Backend::Window, std::move(log));
    std::string error;
    if (!session.Open(opened, &error)) {
        std::fprintf(err, "zuli: %s\n", error.c_str());
        return 1;
    }
    RunDriver* driver = session.driver.get();
    session.loop.RunWindow(opened.frames, [driver](int64_t, float&) {
        if (driver) driver->BeforeFrame();
    });
    return session.SaveRecord(opened, err) ? 0 : 1;
}

int RunScreenshotMode(const AppOptions& given, std::FILE* err) {
    AppOptions options = given;
    engine::InputLog log;
    if (!ReadReplay(options, log, err)) return 1;
    AppSession session(options, Backend::Offscreen, std::move(log));
    std::string error;
    if (!session.Open(options, &error)) {
        std::fprintf(err, "zuli: screenshot failed: %s\n", error.c_str());
        return 1;
    }
    if (!options.moment.empty()) {
        if (!session.driver) {
            std::fprintf(err, "zuli: screenshot failed: --moment needs a run (--run)\n");
            return 1;
        }
        if (!moment::StepTo(session, options, &error)) {
            std::fprintf(err, "zuli: screenshot failed: moment %s: %s\n", options.moment.c_str(), error.c_str());
            return 1;
        }
    } else {
        StepToDefaultPicture(session, options);
    }
    if (!session.loop.render().SaveScreenshot(options.screenshot, &error)) {
        std::fprintf(err, "zuli: screenshot failed: %s\n", error.c_str());
        return 1;
    }
    return 0;
}


int RunHeadlessMode(const AppOptions& given, std::FILE* out, std::FILE* err) {
    AppOptions options = given;
    engine::InputLog log;
    if (!ReadReplay(options, log, err)) return 1;
    if (options.run) return RunHeadlessRuns(options, log, out, err);
    const int64_t frames = options.frames >= 0     ? options.frames
                           : !options.replay.empty() ? log.frames()
                                                     : kHeadlessFrames;
    AppSession session(options, Backend::Headless, std::move(log));
    std::string error;
    if (!session.Open(options, &error)) {
        std::fprintf(err, "zuli: %s\n", error.c_str());
        return 1;
    }
    int64_t stepped = 0;
    for (; stepped < frames && !session.loop.quitRequested(); ++stepped) session.Frame(GameLoop::kFixedFrameTime);
    if (!session.SaveRecord(options, err)) return 1;
    std::fprintf(out, "%s\n", SessionReportJson(session, stepped).c_str());
    std::fflush(out);
    return 0;
}

}  // namespace zuli::app
