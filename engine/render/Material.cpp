/*
 * Combines the tints of the enabled materials on an object and its ancestors into one. Enabling or
 * disabling a material adjusts a global count, which lets both Combined functions return the
 * neutral tint at once when it is zero, and marks the hierarchy changed, which makes a
 * MaterialChain gather its list again.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
int live = 0;
}  // namespace

void Material::OnEnable() {
    ++live;
    transform().MarkHierarchyChanged();
}
void Material::OnDisable() {
    --live;
    transform().MarkHierarchyChanged();
}
int Material::liveCount() { return live; }

namespace {
void Apply(Material::Tint& tint, const Material& m) {
    tint.color = tint.color * m.color;
    // Each channel is capped at 1: blacks of 0.7 and 0.6 give 1, not 1.3. Alpha is not summed but
    // stays 1.
    tint.black = {std::min(tint.black.r + m.black.r, 1.0f), std::min(tint.black.g + m.black.g, 1.0f),
                  std::min(tint.black.b + m.black.b, 1.0f), 1};
}

// Calls visit for each live material from object up to the root, nearest first.
template <class Visit>
void ForEachLive(const GameObject& object, Visit&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            const auto* m = dynamic_cast<const Material*>(component.get());
            if (m && m->isActiveAndEnabled()) visit(*m);
        }
    }
}
}  // namespace

Material::Tint Material::Combined(const GameObject& object) {
    Tint tint;
    if (live <= 0) return tint;
    ForEachLive(object, [&](const Material& m) { Apply(tint, m); });
    return tint;
}

Material::Tint MaterialChain::Combined(const GameObject& object) {
    if (live <= 0) return {};
    const uint64_t stamp = object.transform().hierarchyStamp();
    // The stamp is the sole cache key, so a chain must be kept to one object.
    if (stamp != stamp_) {
        stamp_ = stamp;
        count_ = 0;
        ForEachLive(object, [&](const Material& m) {
            if (count_ < 0) return;
            // A fifth live material turns the list off with -1 until the stamp changes; the rest
            // of this walk then does nothing.
            if (count_ == kMaxKept) {
                count_ = -1;
                return;
            }
            materials_[count_++] = &m;
        });
    }
    if (count_ < 0) return Material::Combined(object);
    Material::Tint tint;
    for (int i = 0; i < count_; ++i) Apply(tint, *materials_[i]);
    return tint;
}

}  // namespace engine
