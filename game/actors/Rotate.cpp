/*
 * Turns the object by advancing a stored angle each frame and deriving its width from the one
 * saved in Start.
 */
#include "game/actors/Rotate.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace zuli {

void Rotate::Start() {
    const engine::Vector3 e = transform().localEulerAngles();
    angle = {e.x, e.y, transform().rotationZ()};
    scaleX_ = transform().localScale().x;
}

void Rotate::Update() {
    engine::Transform& t = transform();
    angle.y = std::fmod(angle.y + 100 * engine().time().deltaTime(), 360.0f);
    const engine::Vector3 e = t.localEulerAngles();
    t.SetLocalEulerAngles({angle.x, angle.y, e.z});
    engine::Vector3 s = t.localScale();
    // Scaling the saved width, not the current one, keeps frames from compounding: at 60 degrees
    // it is half.
    s.x = scaleX_ * std::cos(angle.y * engine::Mathf::Deg2Rad);
    t.SetLocalScale(s);
}

}  // namespace zuli
