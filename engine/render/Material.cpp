/*
 * Folds the tints of an object and its ancestors into one pair of colours, and counts the enabled
 * materials so that Combined can return the neutral tint at once when there are none.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
int live = 0;
}  // namespace

void Material::OnEnable() { ++live; }
void Material::OnDisable() { --live; }
int Material::liveCount() { return live; }

Material::Tint Material::Combined(const GameObject& object) {
    Tint tint;
    if (live <= 0) return tint;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            const auto* m = dynamic_cast<const Material*>(component.get());
            if (!m || !m->isActiveAndEnabled()) continue;
            tint.color = tint.color * m->color;
            // Each channel stops at 1: nested blacks of 0.7 and 0.6 give 1, not 1.3.
            tint.black = {std::min(tint.black.r + m->black.r, 1.0f), std::min(tint.black.g + m->black.g, 1.0f),
                          std::min(tint.black.b + m->black.b, 1.0f), 1};
        }
    }
    return tint;
}

}  // namespace engine
