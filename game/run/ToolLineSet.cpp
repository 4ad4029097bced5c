/*
 * Keeps a set of two-point lines copied from one template and toggles them together with the
 * overlay key. Derived overlays call MakeLines once and then SetLine to place each line. The set
 * owns its copies: Release destroys them instead of returning them to the pool.
 */
#include "game/run/ToolLineSet.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/LineRenderer.h"
#include "game/frame/utilities/InstanceManager.h"

namespace zuli {

// Only the template is remapped, because the copy constructor leaves ListObj empty and a clone
// makes its own lines.
void ToolLineSet::OnCloned(const engine::CloneMap& map) {
    if (LineRenderer) LineRenderer = map.Map(LineRenderer);
}

void ToolLineSet::MakeLines(engine::GameObject* area, int count) {
    if (!LineRenderer) return;
    // The cast needs a count that is not negative.
    ListObj.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& copy = InstanceManager::Instance().GetFromSource(LineRenderer->gameObject());
        if (area) copy.transform().SetParent(&area->transform(), false);
        // Lines made while the overlay is hidden start hidden too.
        copy.SetActive(shown_);
        auto* line = copy.GetComponent<engine::LineRenderer>();
        if (!line) continue;
        line->SetPositionCount(2);
        ListObj.push_back(line);
    }
}

void ToolLineSet::SetLine(engine::LineRenderer& line, engine::Vector3 from, engine::Vector3 to) {
    line.SetPosition(0, from);
    line.SetPosition(1, to);
}

void ToolLineSet::Release() {
    // With no engine left there is nothing to destroy through, so only the pointers are dropped.
    if (engine::Engine* e = engine::Engine::Current())
        for (engine::LineRenderer* line : ListObj) e->Destroy(line->gameObject());
    ListObj.clear();
}

void ToolLineSet::SetShown(bool shown) {
    shown_ = shown;
    for (engine::LineRenderer* line : ListObj) line->gameObject().SetActive(shown);
}

void ToolLineSet::Update() {
    const engine::InputSystem* input = engine().input();
    // Before any line exists the key is ignored, so it cannot hide lines still to be made.
    if (input && input->GetOverlayDown() && !ListObj.empty()) SetShown(!shown_);
}

}  // namespace zuli
