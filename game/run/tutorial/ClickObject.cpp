/*
 * Keeps one map from tutorial target to the object shown and the object pressed. Entries come from
 * Awake for placed components or from SetClickObject in code, and the first to claim a target
 * keeps it. They leave through Forget, called on destruction or on an explicit release, and
 * readers get a pointer into the map.
 */
#include "game/run/tutorial/ClickObject.h"

#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace zuli {

namespace {

void Log(const char* line, int target) {
    if (engine::Engine* e = engine::Engine::Current()) e->log().Info(line, target);
}

}  // namespace

std::map<ClickObject::eClickObject, ClickObject::ClickObj>& ClickObject::Registry() {
    static std::map<eClickObject, ClickObj> registry;
    return registry;
}

void ClickObject::Forget(eClickObject target, const engine::GameObject* view) {
    auto& registry = Registry();
    const auto it = registry.find(target);
    // The view must match: a duplicate that never got the target, or an old view whose target has
    // since been registered by another, cannot remove the current entry.
    if (it != registry.end() && it->second.View == view) registry.erase(it);
}

void ClickObject::OnCloned(const engine::CloneMap& map) { m_ClickTarget = map.Map(m_ClickTarget); }

void ClickObject::Awake() {
    auto& registry = Registry();
    if (m_ClickObject == eClickObject::None || m_ClickComponent == eClickComponent::None) return;
    // A second claimant is logged and turned away with registered_ still false, so its OnDestroy
    // leaves the first one's entry in place.
    if (registry.contains(m_ClickObject)) {
        Log(" Same ClickObject", static_cast<int>(m_ClickObject));
        return;
    }
    // For the two Select kinds the pressed object is m_ClickTarget, kept even when null;
    // Step_Click refuses an entry without one.
    ClickObj entry{m_ClickComponent, &gameObject(), m_ClickTarget};
    const bool button = m_ClickComponent == eClickComponent::Btn, toggle = m_ClickComponent == eClickComponent::Toggle;
    if (button || toggle) {
        // Its own control is the one pressed.
        const bool found = button ? gameObject().GetComponent<engine::Button>() != nullptr
                                  : gameObject().GetComponent<engine::Toggle>() != nullptr;
        if (!found) {
            Log(button ? " Button error" : " Toggle error", static_cast<int>(m_ClickObject));
            return;
        }
        entry.Click = &gameObject();
    }
    registry[m_ClickObject] = entry;
    registered_ = true;
}

void ClickObject::OnDestroy() {
    if (registered_) Forget(m_ClickObject, &gameObject());
    registered_ = false;
}

void ClickObject::SetClickObject(eClickObject target, eClickComponent kind, engine::GameObject* view,
                                 engine::GameObject* click) {
    auto& registry = Registry();
    if (registry.contains(target)) {
        Log(" Button error", static_cast<int>(target));
        return;
    }
    registry[target] = {kind, view, click};
    if (!view) return;
    // A control registered again (each time its panel shows) keeps one release per target.
    std::vector<ClickObjectRelease*> releases;
    view->GetComponents(releases);
    for (const ClickObjectRelease* release : releases)
        if (release->target == target) return;
    // The view may carry no ClickObject of its own, so this component removes the entry when the
    // view is destroyed.
    view->AddComponent<ClickObjectRelease>().target = target;
}

const ClickObject::ClickObj* ClickObject::GetClickObject(eClickObject target) {
    const auto& registry = Registry();
    const auto it = registry.find(target);
    if (it == registry.end()) {
        Log(" null GetClickObject ", static_cast<int>(target));
        return nullptr;
    }
    // Points into the map, so it holds only until that entry is erased; adding other targets does
    // not move it.
    return &it->second;
}

void ClickObjectRelease::OnDestroy() { ClickObject::Forget(target, &gameObject()); }

}  // namespace zuli
