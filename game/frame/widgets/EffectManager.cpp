/*
 * Lends out pooled effect objects and takes them back when their time is up. The fetch methods get
 * a copy from InstanceManager and pass it through Arm, which makes sure it carries an enabled
 * EffectManagerManaged; that component times the copy and calls EffectManager::Return. Return and
 * Arm switch the component off and on, which restarts the clock of a reused copy.
 */
#include "game/frame/widgets/EffectManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "game/frame/utilities/InstanceManager.h"

namespace zuli {

using engine::GameObject;

void EffectManagerManaged::OnEnable() { startTime = engine().time().time(); }

void EffectManagerManaged::Start() { WorkOutLength(); }

// ForcedLength wins; otherwise the longest particle system counts, inactive children included: 2 s
// duration, 0.5 s delay and up to 1.5 s lifetime give 4 s. Without particle systems the length is
// kDefaultLength, unless the effect loops.
void EffectManagerManaged::WorkOutLength() {
    if (ForcedLength > 0) {
        length = ForcedLength;
    } else if (!length) {
        std::vector<engine::ParticleSystem*> systems;
        gameObject().GetComponentsInChildren(systems, true);
        for (const engine::ParticleSystem* p : systems) {
            const float total = p->duration + p->startDelay + p->startLifetime.Max();
            length = std::max(length.value_or(0.0f), total);
        }
    }
    if (!IsLoop && !length) length = kDefaultLength;
}

void EffectManagerManaged::Update() {
    if (IsLoop || !length) return;
    if (engine().time().time() >= startTime + *length) EffectManager::Instance().Return(&gameObject());
}

// Clears IsLoop, so a caller that wants a looping effect must set it after the fetch. Null passes
// through.
GameObject* EffectManager::Arm(GameObject* copy) {
    if (!copy) return nullptr;
    auto* effect = copy->GetComponent<EffectManagerManaged>();
    if (!effect) effect = &copy->AddComponent<EffectManagerManaged>();
    effect->IsLoop = false;
    effect->SetEnabled(true);
    return copy;
}

GameObject* EffectManager::GetFromResources(const std::string& path) {
    return Arm(InstanceManager::Instance().GetFromResources(path));
}

GameObject* EffectManager::GetFromSource(GameObject& source) {
    return Arm(&InstanceManager::Instance().GetFromSource(source));
}

// Arm runs before the callback, so changes the callback makes to the copy are kept.
void EffectManager::GetFromAssetBundleCallback(const std::string& path, std::function<void(GameObject*)> callback) {
    InstanceManager& pool = InstanceManager::Instance();
    pool.StartRoutine(pool.GetFromAssetBundleAsync(path, [callback = std::move(callback)](GameObject* copy) {
        Arm(copy);
        if (callback) callback(copy);
    }));
}

GameObject* EffectManager::PlayEffect(const std::string& filename, GameObject* parentNode) {
    GameObject* copy = GetFromResources(filename);
    if (copy && parentNode) {
        copy->transform().SetParent(&parentNode->transform(), false);
        copy->transform().SetLocalPosition({});
    }
    return copy;
}

GameObject* EffectManager::PlayEffect(const std::string& filename, engine::Vector3 position) {
    GameObject* copy = GetFromResources(filename);
    if (copy) copy->transform().SetPosition(position);
    return copy;
}

// The component is disabled before the copy goes to the pool, so that the next Arm triggers
// OnEnable and a new start time.
void EffectManager::Return(GameObject* effect) {
    if (!effect) return;
    if (auto* managed = effect->GetComponent<EffectManagerManaged>()) managed->SetEnabled(false);
    InstanceManager::Instance().Return(effect);
}

}  // namespace zuli
