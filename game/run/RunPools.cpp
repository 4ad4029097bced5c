/*
 * Brings the shared instance pool up to a table of peak copy counts, and has the pictures of those
 * same looks drawn ahead of use. The table is the only list of paths, so an entry added to it is
 * covered by the one-go reserve, the frame-by-frame fill and the art preparation alike. The counts
 * are totals per path, not amounts to add, so copies that already exist count toward them and a
 * later run only tops up what is short. The art step works on pool templates instead of copies, so
 * it has nothing to hand back.
 */
#include "game/run/RunPools.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "game/data/TableManager.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/run/ScreenEffectUI.h"

namespace zuli {

namespace {

struct PoolSize {
    const char* path;
    size_t count;
};

// The most of each seen at once in long autoplay runs of the shipped content (run_bench),
// with half as many again to spare.
constexpr PoolSize kRunPools[] = {
    {"Prefab/Coin/Coin_Bronze", 112},      {"Prefab/Coin/Coin_Gold", 98},
    {"Prefab/Coin/Coin_Silver", 54},       {"Prefab/Coin/Coin_Pearl", 12},
    {"Prefab/Effect/Coin_S", 170},         {"Prefab/Effect/Bubble", 21},
    {"Prefab/Effect/CoinParty", 17},       {"Prefab/Effect/hit01", 12},
    {"Prefab/Effect/enemy_bubble01", 9},   {"Prefab/Effect/enemy_body", 9},
    {"Prefab/Obstacle/Rock_Large", 21},    {"Prefab/Obstacle/Coral_Large", 20},
    {"Prefab/Obstacle/Rock_Medium", 18},   {"Prefab/Obstacle/Drift_Plank", 14},
    {"Prefab/Obstacle/Kelp_Tall", 12},     {"Prefab/Obstacle/Sea_Anemone", 11},
    {"Prefab/Obstacle/Coral_Medium", 11},  {"Prefab/Obstacle/Swinging_Anchor", 8},
    {"Prefab/Obstacle/Shipwreck", 8},      {"Prefab/Obstacle/Coral_Small", 8},
    {"Prefab/Obstacle/Rock_Small", 6},     {"Prefab/Obstacle/Giant_Pufferfish", 6},
    {"Prefab/Obstacle/Kelp_Short", 5},     {"Prefab/Obstacle/Obstacle_Goal", 2},
    {"Prefab/Missile/Rail", 17},           {"Prefab/Missile/Hurdle", 9},
    {"Prefab/Missile/Missile", 6},         {"Prefab/Friend/Seahorse", 9},
    {"Prefab/Friend/Pufferfish", 8},       {"Prefab/Friend/Clownfish", 8},
    {"Prefab/Friend/Starfish", 6},         {"Prefab/Friend/SeaTurtle", 4},
    {"Prefab/Friend/Octopus", 4},          {"Prefab/Friend/Narwhal", 3},
    {"Prefab/Friend/Jellyfish", 3},        {"Prefab/Trigger/Trigger_Missile", 3},
    {"Prefab/Trigger/Trigger_Friend", 3},  {"Prefab/Trigger/Trigger_Item", 3},
    {"Prefab/Item/Item_Treasure", 3},      {"Prefab/Item/Item_CoinParty", 3},
    {"Prefab/Item/Item_Clock", 3},         {"Prefab/Item/Item_Magnet", 2},
    {"Prefab/Item/Item_Hourglass", 2},     {"Prefab/Item/Item_Giant", 2},
    {"Prefab/Item/Item_Dash", 2},          {"Prefab/UI/HeadUp", 4},
};

// The swimmer's one-shot effects beside its skills' (named by the skill types' table).
constexpr const char* kOneShotEffects[] = {"Mega", "Mini"};

}  // namespace

void ReserveRunPools() {
    InstanceManager& pool = InstanceManager::Instance();
    for (const PoolSize& p : kRunPools) pool.ReserveFromResources(p.path, p.count);
}

// The budget of 48 copies is shared by neighbouring entries, not restarted for each. From an empty
// pool, Coin_Bronze (112) takes 48, 48 and then 16 copies over three frames, and the 32 left in
// the third frame go to Coin_Gold.
engine::Routine FillRunPools() {
    InstanceManager& pool = InstanceManager::Instance();
    size_t madeThisFrame = 0;
    for (const PoolSize& p : kRunPools) {
        for (size_t have = pool.CopyCount(p.path); have < p.count;) {
            if (madeThisFrame >= kCopiesPerFrame) {
                co_await engine::NextFrame();
                madeThisFrame = 0;
                // Other code may have asked for copies while this routine was suspended, so the
                // count is read again. The continue then tests it against the target before
                // anything more is made.
                have = pool.CopyCount(p.path);
                continue;
            }
            // A new total for the pool, capped at the entry's target: with 96 made and a full
            // budget, 96 + 48 = 144 is cut to 112.
            const size_t next = std::min(p.count, have + (kCopiesPerFrame - madeThisFrame));
            pool.ReserveFromResources(p.path, next);
            madeThisFrame += next - have;
            have = next;
        }
    }
}

void PrepareRunArt(engine::GameObject& screen, engine::GameObject* player, const TableManager* tables) {
    engine::RenderSystem* render = screen.engine().render();
    // Without a renderer that draws frames no picture is needed, so even the template lookups are
    // skipped.
    if (!render || !render->drawsFrames) return;
    render->PrepareArt(screen);
    ScreenEffectUI::PrepareArt();
    InstanceManager& pool = InstanceManager::Instance();
    for (const PoolSize& p : kRunPools)
        if (engine::GameObject* look = pool.TemplateFromResources(p.path)) render->PrepareArt(*look);
    // The worn effects below take their scale from the player, so without one they are left out.
    if (!player) return;
    render->PrepareArt(*player);
    // Worn by the swimmer, so drawn at its size.
    const float scale = player->transform().lossyScale().y;
    std::string path;
    const auto prepareEffect = [&](std::string_view name) {
        // A skill row may name no effect; without this test the bare folder path would be looked
        // up.
        if (name.empty()) return;
        path.assign("Prefab/Effect/");
        path.append(name);
        if (engine::GameObject* effect = pool.TemplateFromResources(path)) render->PrepareArt(*effect, scale);
    };
    for (const char* name : kOneShotEffects) prepareEffect(name);
    if (tables)
        for (const auto& [type, row] : tables->skilltypelist.Data) prepareEffect(row.res);
}

}  // namespace zuli
