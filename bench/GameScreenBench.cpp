// The game screen's display on a headless engine, made from its shipped template: a frame that
// refreshes the four counters and runs the skill slot, with a time note every half second.
//
//   game_screen_bench
//
// `allocs_per_frame` counts heap allocations while the measured frames run (after warm-up).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "bench/support/MeasureFrames.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/registry/RegisterComponents.h"
#include "game/data/TableManager.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/utilities/MonoSingletonGroup.h"
#include "game/frame/utilities/RegisterFrameComponents.h"
#include "game/frame/screens/RegisterScreenComponents.h"
#include "game/frame/resources/ResourceTemplates.h"
#include "game/run/BattleManager.h"
#include "game/run/GameScreen.h"
#include "game/run/RegisterRunComponents.h"
#include "game/run/SkillSlot.h"

namespace {

void BM_GameScreenFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::FolderAssetSource assets(std::filesystem::path(ZULI_SOURCE_DIR) / "content");
    engine::ComponentRegistry registry;
    engine::AnimatorControllerLoader controllers(&assets);
    // All component sets go into the registry before the first template is loaded further down,
    // since the loader builds templates from the registered types.
    engine::RegisterEngineComponents(registry, controllers);
    zuli::RegisterFrameComponents(registry);
    zuli::RegisterScreenComponents(registry);
    zuli::RegisterRunComponents(registry);
    engine::TemplateLoader loader(registry, &assets);
    zuli::ResourceTemplates templates(engine, loader);
    zuli::InstanceManager::Instance().SetResourceLoader([&](std::string_view p) { return templates.Load(p); });
    // The only item row has id 52, the same id the skill slot is given in the frame below.
    zuli::TableManager tables;
    (void)tables.itemlist.SetRow("52,Item_Dash,1\n");
    zuli::IRunPlayer player;
    zuli::BattleManager& battle = zuli::BattleManager::Instance();
    battle.SetTables(&tables);
    engine::GameObject* object = zuli::InstanceManager::Instance().GetFromResources(zuli::GameScreen::kTemplatePath);
    if (!object) {
        state.SkipWithError(templates.lastError().c_str());
        return;
    }
    object->SetActive(true);
    zuli::GameScreen& screen = *object->GetComponent<zuli::GameScreen>();
    // One frame runs before the counters are driven, which keeps the screen's first-frame work out
    // of the measurement.
    engine.Step(1.0f / 60);
    long long n = 0;
    auto frame = [&] {
        ++n;
        battle.iBattleCoin += 7;
        // Integer division: the treasure stays 0 up to frame 99 and becomes 1 at frame 100, so
        // this counter is mostly refreshed with an unchanged value, while coins and score change
        // every frame.
        battle.BattleTreasure = static_cast<int32_t>(n / 100);
        battle.BattleScore += zuli::Decimal::FromFloat(12.5f);
        screen.UpdateCoin();
        screen.UpdateScore();
        screen.UpdateScoreRate();
        screen.UpdateTreasure();
        // The two note types alternate: frame 30 leaves a remainder of 30 and adds time, frame 60
        // leaves 0 and takes time away.
        if (n % 30 == 0) screen.SetHeadUp(n % 60 ? zuli::HeadUpType::AddTime : zuli::HeadUpType::DelTime, {0, 0, 0}, 3);
        // Fires at frames 1, 601 and 1201, so the slot is set from the very first frame and again
        // every ten seconds.
        if (n % 600 == 1) screen.SkillSlot_->SetSkillSlot(&player, 52, 5);
        engine.Step(1.0f / 60);
    };
    bench::MeasureFrames(state, frame, 1200);  // warm-up: notes made, strings grown
    // Read after the run: a figure that grows with the number of iterations would mean that notes
    // are not being reused.
    state.counters["notes"] = static_cast<double>(screen.HeadUPList.size());
    // The teardown comes before the return, while the engine, the tables and the player, all
    // locals the singletons or the screen were given or run on, still exist.
    object->SetActive(false);
    zuli::MonoSingletonGroup::DestroyImmediate();
}
BENCHMARK(BM_GameScreenFrame);

}  // namespace

BENCHMARK_MAIN();
