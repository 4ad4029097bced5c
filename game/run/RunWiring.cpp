/*
 * Assembles a run from parts that live longer than it does: the setup, the player's links and the
 * managers persist, while the world and the player are fetched for the run. WireRun refreshes the
 * costume data, takes the world and the player, then hands each part pointers to the others and
 * the values the setup holds. The callbacks it installs read the setup when they fire, so they
 * follow later changes to it. ReleaseRunWorld undoes the fetching by looking up the same object
 * names, which makes those names part of the contract between the two.
 */
#include "game/run/RunWiring.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyObj.h"
#include "game/actors/PlayerObj.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/online/RequestHold.h"
#include "game/run/BattleManager.h"
#include "game/run/DistanceSystem.h"
#include "game/run/EnemyManager.h"
#include "game/run/FeverSystem.h"
#include "game/run/GameScreen.h"
#include "game/run/PatternLineSwitch.h"
#include "game/run/RunLinks.h"
#include "game/run/RunPools.h"
#include "game/run/SkillSlot.h"
#include "game/run/SpriteScrollerChange.h"

namespace zuli {

namespace {

constexpr const char* kWorldPath = "Prefab/Run/RunWorld";
// TakeWorld does not rename what it gets, so the pooled object has to carry this name already.
// Otherwise neither the check for an existing world nor ReleaseRunWorld would find it.
constexpr const char* kWorldName = "RunWorld";
constexpr const char* kPlayerPath = "Prefab/Player/ZuliRuvo2";
// The play area is the camera's whole height.
constexpr float kPlayHeight = 7.2f;

// The single setup behind all the accessors below. It is built with its defaults on first use, so
// reading it before SetRunSetup gives null tables and empty hooks, which callers must test.
RunSetup& Setup() {
    static RunSetup setup;
    return setup;
}

// Sets the type whether or not the wall already had an EnemyObj, so a world that comes back from
// the pool reuses its component instead of gaining a second one. A missing wall is skipped.
void MarkWall(engine::GameObject& world, const char* name, BaseObj::ObjEnemyType type) {
    engine::GameObject* wall = world.FindChild(name);
    if (!wall) return;
    EnemyObj* actor = wall->GetComponent<EnemyObj>();
    if (!actor) actor = &wall->AddComponent<EnemyObj>();
    actor->m_ObjType = type;
}

// The floor and the roof, from the pool for each run and back to it after.
void TakeWorld(engine::Engine& e) {
    if (e.Find(kWorldName)) return;
    engine::GameObject* world = InstanceManager::Instance().GetFromResources(kWorldPath);
    if (!world) {
        e.log().Error("run world template missing: ", kWorldPath);
        return;
    }
    MarkWall(*world, "Floor", BaseObj::ObjEnemyType::Floor);
    MarkWall(*world, "TopWall", BaseObj::ObjEnemyType::TopWall);
    world->SetActive(true);
}

// A player still in the scene is used again as it is. Otherwise a new one is taken and named
// "player", the name that ReleaseRunWorld and the next call search for. The result is null when
// the template is missing or has no PlayerObj, and WireRun goes on without a player then.
PlayerObj* TakePlayer(engine::Engine& e) {
    if (engine::GameObject* old = e.Find("player")) {
        if (PlayerObj* p = old->GetComponent<PlayerObj>()) return p;
    }
    engine::GameObject* object = InstanceManager::Instance().GetFromResources(kPlayerPath);
    if (!object) return nullptr;
    object->SetName("player");
    object->SetActive(true);
    return object->GetComponent<PlayerObj>();
}

}  // namespace

void SetRunSetup(RunSetup setup) { Setup() = std::move(setup); }

const RunSetup& CurrentRunSetup() { return Setup(); }

// Replaces the user part only; tables, costume values and hooks stay. Analytics events pick up the
// new uid at once, while the coin total reaches the links at the next WireRun.
void UpdateRunUser(RunUser user) { Setup().user = std::move(user); }

// One object serves every run, which is why WireRun binds it again and resets its counts.
RunLinks& CurrentRunLinks() {
    static RunLinks links;
    return links;
}

void LogRunEvent(std::string_view event, std::string_view key, int64_t value) {
    const RunSetup& setup = Setup();
    if (!setup.analytics) return;
    // The array lives on this stack frame, so the hook has to read or copy the parameters before
    // it returns.
    const AnalyticsParameter parameters[] = {{"uid", std::string_view(setup.user.uid)}, {key, value}};
    setup.analytics(event, parameters);
}

void EnsureScenery() {
    engine::Engine* e = engine::Engine::Current();
    if (!e || e->Find("Bg_Ruvo")) return;
    engine::GameObject* scenery = InstanceManager::Instance().GetFromResources(SpriteScrollerChange::kTemplatePath);
    if (!scenery) return;
    // This name is what the check above finds on the next call, and so what keeps the scenery
    // single.
    scenery->SetName("Bg_Ruvo");
    e->DontDestroyOnLoad(*scenery);
    scenery->SetActive(true);
}

void WireRun(GameScreen& screen) {
    engine::Engine& e = screen.engine();
    // Comes before everything that reads the setup: the costume index, score rate and added clock
    // time are passed on further down, and a later refresh would miss this run.
    if (Setup().refreshCostume) Setup().refreshCostume(Setup());
    const RunSetup& setup = Setup();
    TakeWorld(e);
    screen.StartRoutine(FillRunPools());

    BattleManager& battle = BattleManager::Instance();
    EnemyManager& enemies = EnemyManager::Instance();
    RunLinks& links = CurrentRunLinks();
    // Bound before the player receives the links, so they already point at this run's screen and
    // managers when SetRun hands them over.
    links.Bind(&battle, &screen, screen.FeverSystem_, &enemies);
    links.SetUserCoin(setup.user.coin);
    links.ResetCounts();

    PlayerObj* player = TakePlayer(e);
    screen.player = player;
    if (player) {
        player->SetRun(setup.tables, &battle.GameAbility, &links);
        player->LoadActor();
        // The run takes the swimmer as the lobby shows it; starting the run halves that size.
        player->SetLobbyPlayer();
        player->SetSkinCostume(setup.costumeIdx);
    }

    battle.SetTables(setup.tables);
    battle.SetPlayer(player);
    // "booster" carries the user's id first, as every event of the game does.
    battle.AnalyticsLog = [](std::string_view event, int type) {
        const RunSetup& s = CurrentRunSetup();
        if (!s.analytics) return;
        const AnalyticsParameter parameters[] = {{"uid", std::string_view(s.user.uid)}, {"type", static_cast<int64_t>(type)}};
        s.analytics(event, parameters);
    };
    battle.SetGameScreen(&screen);
    battle.SetEnemyManager(&enemies);
    battle.SetDistanceSystem(screen.DistanceSystem_);
    battle.SetUserScoreRate(setup.scoreRate);
    battle.SetCostumeIdx(setup.costumeIdx);
    GameScreen* screenPtr = &screen;
    // The screen is held as a plain pointer, so it must still exist whenever the battle calls this
    // or the create-fail callback below.
    battle.SendStageResult = [screenPtr](const StageResultData& result) {
        RequestHold::Set(false);  // the run is over: what waited goes with the result
        const RunSetup& s = Setup();
        if (s.sendResult) {
            s.sendResult(result);
            return;
        }
        screenPtr->ExitBattleResult();
    };
    battle.OnPlayerCreateFail = [screenPtr] { screenPtr->onBack(); };
    battle.AnalyticsLog = [](std::string_view event, int type) { LogRunEvent(event, "type", type); };

    // The tables are passed by reference and so cannot be null here. Without them the spawn
    // director is not wired, though the play area, patterns and magnet values below are still set.
    if (setup.tables)
        enemies.Wire({.tables = *setup.tables,
                      .battle = battle,
                      .distance = screen.DistanceSystem_,
                      .player = player ? &player->transform() : nullptr,
                      .looks = [](std::string_view path) { return InstanceManager::Instance().GetFromResources(path); }});
    const engine::Vector3 camera{0, 0, 0};
    enemies.SetMoveRect(camera.y, kPlayHeight, camera.x);
    enemies.MissilePattern = screen.MissilePattern;
    enemies.ObstaclePattern = screen.ObstaclePattern;
    enemies.FriendPattern = screen.FriendPattern;
    WirePatternLines(screen, enemies);
    enemies.MagnetLen = screen.MagnetLen;
    enemies.MoveDestory = screen.MoveDestory;
    enemies.MoveDestoryRate = screen.MoveDestoryRate;

    // The clock and the fever gauge are optional on the screen; a missing one is skipped, and the
    // fever gauge then gets a null distance if only the clock is absent.
    if (DistanceSystem* clock = screen.DistanceSystem_) {
        clock->Battle = &battle;
        clock->fCostumeAddTime = setup.addPlayTime;
    }
    if (FeverSystem* fever = screen.FeverSystem_) {
        fever->Battle = &battle;
        fever->Distance = screen.DistanceSystem_;
    }
}

// The two objects end differently: the player is destroyed, so the next run builds a fresh one,
// while the world returns to the pool to be taken again. Either may be absent, so calling this
// without a run in place does no harm to them.
void ReleaseRunWorld() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    // The slot counts a skill down on the player; the screen outlives the player by the switch.
    if (GameScreen* screen = GameScreen::Instance(); screen && screen->SkillSlot_) screen->SkillSlot_->EmptyItemSlot();
    if (engine::GameObject* object = e->Find("player")) {
        if (PlayerObj* player = object->GetComponent<PlayerObj>()) player->Release();
        e->Destroy(*object);
    }
    if (engine::GameObject* world = e->Find(kWorldName)) InstanceManager::Instance().Return(world);
}

}  // namespace zuli
