#include "engine/render/Material.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
int live = 0;
}  // namespace

void Material::OnEnable() { ++live; }
void Material::OnDisable() { --live; }
int Material::liveCount() { return live; }

Color Material::Combined(const GameObject& object) {
    Color c = Color::White();
    if (live <= 0) return c;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            if (const auto* m = dynamic_cast<const Material*>(component.get()); m && m->isActiveAndEnabled())
                c = c * m->color;
        }
    }
    return c;
}

}  // namespace engine
