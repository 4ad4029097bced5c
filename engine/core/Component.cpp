#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

Engine& Component::engine() const { return gameObject_->engine(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject_) gameObject_->engine().Queue({Engine::OpKind::SetEnabled, gameObject_, this});
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!live_) {
        // As the owner would stop it at once, a routine never starts on an inactive component.
        engine().log().Warning("routine not started: '", gameObject_->name(), "' is not active");
        return {};
    }
    Engine& e = engine();
    Engine::WalkScope scope(e);  // changes made before its first wait apply when it waits
    return e.routines_.Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (gameObject_) engine().routines_.Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    if (gameObject_) engine().routines_.StopAll(this);
}

}  // namespace engine
