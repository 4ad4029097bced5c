/*
 * Each LateUpdate turns the swimmer's sprite and the missile markers into pixel rectangles, tests
 * every active panel against them and moves its alpha one step towards 0.15 or 1. The panels are
 * gathered once, by whichever of Start and LateUpdate comes first, and share one fixed array with
 * the alpha lookup. OnDisable puts every gathered panel back to full alpha.
 */
#include "game/run/HudClearance.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/MissileRail.h"
#include "game/run/EnemyManager.h"

namespace zuli {

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: x 0 to 10
// against x 10 to 15 fails at 10 < 10.
bool Overlap(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A world rectangle on the screen, in pixels with y up as the interface has them.
engine::RectF OnScreen(const engine::Camera& camera, engine::Vector3 center, engine::Vector3 size, float screenHeight) {
    // The subtraction from the screen height flips y, so the larger pixel y becomes the bottom
    // edge. On a 720 pixel screen, corners at y 500 and 600 give y = 720 - 600 = 120 and a height
    // of 100.
    const engine::Vector2 lo = camera.WorldToPixel({center.x - size.x / 2, center.y - size.y / 2, 0});
    const engine::Vector2 hi = camera.WorldToPixel({center.x + size.x / 2, center.y + size.y / 2, 0});
    return {std::min(lo.x, hi.x), screenHeight - std::max(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

}  // namespace

// Only Extra is copied. The panel list and found_ start afresh, so a clone gathers its own
// children instead of keeping pointers to the template's.
HudClearance::HudClearance(const HudClearance& other) : engine::Component(other), Extra(other.Extra) {}

void HudClearance::OnCloned(const engine::CloneMap& map) {
    if (Extra) Extra = map.Map(Extra);
}

void HudClearance::FindPanels() {
    if (found_) return;
    // Set before the search, so it runs once even when no panel turns up; children added later are
    // not picked up.
    found_ = true;
    auto add = [this](engine::GameObject& object) {
        auto* rect = object.GetComponent<engine::RectTransform>();
        if (!rect || panelCount_ >= kMaxPanels) return;
        auto* group = object.GetComponent<engine::CanvasGroup>();
        if (!group) group = &object.AddComponent<engine::CanvasGroup>();
        panels_[static_cast<size_t>(panelCount_++)] = {rect, group};
    };
    const engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) add(t.GetChild(i).gameObject());
    // Extra goes last, so it gets a place only while the children have left one of the sixteen
    // free.
    if (Extra) add(*Extra);
}

void HudClearance::Start() { FindPanels(); }

int HudClearance::Keepouts(std::array<engine::RectF, kMaxPanels>& out) const {
    const engine::RenderSystem* render = engine().render();
    // With no keepouts the panels simply return to full alpha.
    if (!render) return 0;
    const engine::Camera& camera = render->camera();
    const float height = static_cast<float>(camera.outputSize().height);
    int n = 0;
    if (const engine::GameObject* player = engine().Find("player"); player && player->activeInHierarchy()) {
        const engine::Transform* body = player->transform().Find("Body");
        if (auto* sprite = body ? body->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr) {
            const engine::SpriteRenderer::Bounds b = sprite->bounds();
            // The swimmer is written first, so the markers can never crowd it out of the array.
            if (b.size.x > 0) out[static_cast<size_t>(n++)] = OnScreen(camera, b.center, b.size, height);
        }
    }
    if (!EnemyManager::IsInstanceExists()) return n;
    for (const MissileRail* rail : EnemyManager::Instance().ListMissile) {
        // kMaxPanels is also the size of out; this check keeps the index inside it.
        if (n >= kMaxPanels) break;
        if (!rail->gameObject().activeInHierarchy() || !rail->FlashObj || !rail->SpriteRender) continue;
        // Blinking or not: the marker's place counts for the whole warning.
        const engine::Vector3 at = rail->FlashObj->transform().position();
        // The sprite's size is multiplied by the marker's world scale: a width of 2 at scale 0.5
        // covers 1 world unit.
        const engine::Vector2 size = rail->SpriteRender->size;
        const engine::Vector3 scale = rail->FlashObj->transform().lossyScale();
        out[static_cast<size_t>(n++)] = OnScreen(camera, at, {size.x * scale.x, size.y * scale.y, 0}, height);
    }
    return n;
}

void HudClearance::LateUpdate() {
    FindPanels();
    std::array<engine::RectF, kMaxPanels> keepouts{};
    const int n = Keepouts(keepouts);
    // Unscaled time keeps the fade going at time scale 0. The rate is 0.85 / 0.15 a second, so a
    // frame of 0.015 s moves alpha by 0.085 and a full fade takes about ten such frames.
    const float step = engine().time().unscaledDeltaTime() * (1 - kFadedAlpha) / kFadeTime;
    for (int i = 0; i < panelCount_; ++i) {
        Panel& p = panels_[static_cast<size_t>(i)];
        if (!p.rect->gameObject().activeInHierarchy()) continue;
        const engine::RectF area = p.rect->worldRect();
        bool covers = false;
        for (int k = 0; k < n && !covers; ++k) covers = Overlap(area, keepouts[static_cast<size_t>(k)]);
        const float target = covers ? kFadedAlpha : 1.0f;
        const float alpha = p.group->alpha();
        // min and max stop the step at the target itself, which is why comparing floats with !=
        // settles and SetAlpha is no longer called.
        if (alpha != target)
            p.group->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
    }
}

void HudClearance::OnDisable() {
    // No LateUpdate runs on a disabled component, so a faded panel would otherwise stay faded.
    for (int i = 0; i < panelCount_; ++i) panels_[static_cast<size_t>(i)].group->SetAlpha(1);
}

float HudClearance::PanelAlpha(const engine::GameObject& panel) const {
    for (int i = 0; i < panelCount_; ++i)
        if (&panels_[static_cast<size_t>(i)].rect->gameObject() == &panel) return panels_[static_cast<size_t>(i)].group->alpha();
    return 1;
}

}  // namespace zuli
