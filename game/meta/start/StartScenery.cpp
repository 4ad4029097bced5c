/*
 * Makes sure the scenery exists, finds it by name, sets its lobby sprite and stops its scrolling;
 * without an engine or a scroller it changes nothing more.
 */
#include "game/meta/start/StartScenery.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/run/RunWiring.h"
#include "game/run/SpriteScrollerChange.h"

namespace zuli {

void ShowSceneryStill() {
    EnsureScenery();
    engine::Engine* e = engine::Engine::Current();
    engine::GameObject* bg = e ? e->Find("Bg_Ruvo") : nullptr;
    auto* scenery = bg ? bg->GetComponent<SpriteScrollerChange>() : nullptr;
    if (!scenery) return;
    scenery->InitLobbySprite();
    scenery->SetScrollSpeed(0);
}

}  // namespace zuli
