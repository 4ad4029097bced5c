/*
 * Keeps one root object that outlives scene loads and moves other objects beneath it. Get makes
 * the root on first use, and again once the old one is destroyed.
 */
#include "game/frame/utilities/MonoSingletonGroup.h"

#include "engine/core/Engine.h"

namespace zuli {

MonoSingletonGroup::~MonoSingletonGroup() {
    if (group_ == this) group_ = nullptr;
}

engine::GameObject& MonoSingletonGroup::Get() {
    if (group_ && !group_->gameObject().isDestroyed()) return group_->gameObject();
    engine::Engine& e = *engine::Engine::Current();
    engine::GameObject& object = e.CreateGameObject("_MonoSingletonGroup");
    e.DontDestroyOnLoad(object);
    group_ = &object.AddComponent<MonoSingletonGroup>();
    return object;
}

void MonoSingletonGroup::Adopt(engine::GameObject& object) {
    engine::GameObject& group = Get();
    // The group cannot become its own parent.
    if (&object == &group) return;
    object.transform().SetParent(&group.transform(), false);
}

void MonoSingletonGroup::DestroyImmediate() {
    if (!group_) return;
    MonoSingletonGroup* group = group_;
    // Forgotten before the destruction, so a Get during it does not return the dying group.
    group_ = nullptr;
    group->engine().Destroy(group->gameObject());
}

}  // namespace zuli
