#include "app/ScreenshotMoment.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppSession.h"
#include "app/RunDriver.h"
#include "app/Undrawn.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "game/actors/BaseObj.h"
#include "game/actors/CoinObj.h"
#include "game/actors/EnemyObj.h"
#include "game/actors/IRunPlayer.h"
#include "game/actors/MissileRail.h"
#include "game/run/BattleManager.h"
#include "game/run/EnemyManager.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/run/GameScreen.h"
#include "game/run/Popup_Result.h"
#include "game/run/SpriteScrollerChange.h"
#include "game/run/TreasureReward.h"

namespace zuli::app {

namespace {

constexpr float kFrame = GameLoop::kFixedFrameTime;
// Frames that must hold a moment's condition in a row, so the picture is not a flicker.
constexpr int kSteady = 20;
// The item that gives the swimmer a dash, as a booster would, and the frames of the dash
// before the warning's picture.
constexpr int kDashItem = BaseObj::Id(BaseObj::ObjEnemyType::ItemDash);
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
        const int type = BaseObj::Id(enemy->m_ObjType);
        const float x = enemy->transform().position().x;
        const bool missile = BaseObj::IsMissile(type), obstacle = BaseObj::IsObstacle(type);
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

}  // namespace

void StepToDefaultPicture(AppSession& session, const AppOptions& options) {
    Undrawn undrawn(session.loop);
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

namespace {

// From the result: OK, the booking, and the treasure boxes of its answer all shown.
bool StepToTreasures(AppSession& session, std::string* error) {
    auto* result = UIPopupManager::Instance().GetPopup<Popup_Result>(PopupType::Result);
    if (!result) {
        *error = "the run shows no result";
        return false;
    }
    result->EventOkClick();
    for (int i = 0; i < kRunLimit && !session.user->lastRun().done; ++i) session.Frame(kFrame);
    const GameScreen* screen = GameScreen::Instance();
    const engine::GameObject* panel = screen ? screen->TreasureReward_ : nullptr;
    const auto* reward = panel ? panel->GetComponent<TreasureReward>() : nullptr;
    if (!reward || !panel->activeSelf()) {
        *error = "the run brought no treasure boxes (or the server did not book it)";
        return false;
    }
    for (int i = 0; i < kRunLimit && !reward->bOpen; ++i) session.Frame(kFrame);
    for (int i = 0; i < kResultFrames; ++i) session.Frame(kFrame);
    return true;
}

}  // namespace

bool StepToMoment(AppSession& session, const AppOptions& options, std::string* error) {
    const std::string& name = options.moment;
    Undrawn undrawn(session.loop);
    if (name == "result" || name == "treasures") {
        for (int i = 0; i < kRunLimit && !session.driver->finished(); ++i) session.Frame(kFrame);
        if (!session.driver->finished()) {
            *error = "the run did not end";
            return false;
        }
        for (int i = 0; i < kResultFrames; ++i) session.Frame(kFrame);
        if (name == "result") return true;
        return StepToTreasures(session, error);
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

}  // namespace zuli::app
