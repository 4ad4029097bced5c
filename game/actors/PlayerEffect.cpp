/*
 * Borrows the bubble and revive effects from the run's links, hangs them below a parent and starts
 * or stops their particles. LoadEffect has to succeed before the other calls have anything to act
 * on. Release gives the effects back and forgets the links, so a later LoadEffect can fetch them
 * anew.
 */
#include "game/actors/PlayerEffect.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/PlayerRunLinks.h"

namespace zuli {

engine::GameObject* PlayerEffect::Take(PlayerRunLinks& links, const char* path, engine::Transform& parent, float x,
                                       float y) {
    engine::GameObject* effect = links.TakeEffect(path);
    if (!effect) return nullptr;
    effect->transform().SetParent(&parent, false);
    effect->transform().SetLocalPosition({x, y, 0});
    return effect;
}

void PlayerEffect::LoadEffect(engine::Transform& parent, PlayerRunLinks* links) {
    // One effect already held is enough to skip loading, so repeated calls take nothing twice; a
    // call without links leaves loading open for later.
    if (!links || BubbleObj || ReviveObj) return;
    links_ = links;
    BubbleObj = Take(*links, "Prefab/Effect/bubble01", parent, 0, 0);
    ReviveObj = Take(*links, "Prefab/Effect/Revive", parent, 3, 4);
    ReviveObjParticle = ReviveObj ? ReviveObj->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    if (ReviveObjParticle) ReviveObjParticle->Stop();
}

void PlayerEffect::StopEffect() {
    if (!BubbleObj) return;
    if (auto* bubbles = BubbleObj->GetComponentInChildren<engine::ParticleSystem>(true)) bubbles->Stop();
}

void PlayerEffect::ShowEffect() {
    if (ReviveObjParticle) ReviveObjParticle->Play();
    // The trail starts again with the swim.
    if (BubbleObj)
        if (auto* bubbles = BubbleObj->GetComponentInChildren<engine::ParticleSystem>(true)) bubbles->Play();
}

void PlayerEffect::Release() {
    for (engine::GameObject** effect : {&BodyObj, &BubbleObj, &ReviveObj, &HitObj}) {
        // Effects return to the links they came from and are destroyed only when there are none,
        // so links_ is cleared after the loop.
        if (*effect && links_) links_->ReleaseEffect(*effect);
        else if (*effect) engine().Destroy(**effect);
        *effect = nullptr;
    }
    ReviveObjParticle = nullptr;
    links_ = nullptr;
}

}  // namespace zuli
