#include "game/run/tutorial/Step_Click.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/run/tutorial/ButtonClickMask.h"

namespace zuli {

using Kind = ClickObject::eClickComponent;

void Step_Click::OnCloned(const engine::CloneMap& map) {
    mask = map.Map(mask);
    finger = map.Map(finger);
    canvas = map.Map(canvas);
}

const ClickObject::ClickObj* Step_Click::Find() {
    const ClickObject::ClickObj* entry = ClickObject::GetClickObject(target());
    if (entry && entry->View && entry->Click) return entry;
    engine().log().Info(" Null Click ", static_cast<int>(target()));
    gameObject().SetActive(false);
    return nullptr;
}

void Step_Click::Place(const ClickObject::ClickObj& entry) {
    engine::Vector2 position, size;
    auto* view = entry.View->GetComponent<engine::RectTransform>();
    if (mask) mask->SetRectObject(canvas, view, position, size, Data.isCircle);
    if (finger) finger->SetAnchoredPosition(position);
}

void Step_Click::Load(const TutorialData& data, std::function<void()> callback) {
    Data = data;
    remembered_ = callback;
    const ClickObject::ClickObj* entry = Find();
    if (!entry) return;
    Place(*entry);
    callbackAction = std::move(callback);
    if (TutoralIdx == data.TutorialIdx) return;
    TutoralIdx = data.TutorialIdx;
    Hook(*entry);
}

void Step_Click::Hook(const ClickObject::ClickObj& entry) {
    const ClickObject::eClickObject hooked = target();
    // Hooks stay; one counts only while its own step is shown, so pressing a control of an
    // earlier step again does not skip the current one.
    auto press = [this, hooked] {
        if (gameObject().activeInHierarchy() && target() == hooked) Complete();
    };
    switch (entry.Com) {
        case Kind::Toggle:
        case Kind::SelectToggleObject:
            // A press, not a value change: the tab the step points at may be the one already on,
            // which a press leaves on.
            if (auto* toggle = entry.Click->GetComponent<engine::Toggle>())
                hooked_.push_back({hooked, entry.Click, toggle->onClick.AddListener(press), true});
            else
                engine().log().Info("null");
            break;
        case Kind::Btn:
        case Kind::SelectButtonObject:
            if (auto* button = entry.Click->GetComponent<engine::Button>())
                hooked_.push_back({hooked, entry.Click, button->onClick.AddListener(press), false});
            else
                engine().log().Info("null");
            break;
        default: break;
    }
}

void Step_Click::OnDestroy() {
    const auto& registry = ClickObject::dicObject();
    for (const Hooked& h : hooked_) {
        // Only a control still registered is still there; a destroyed one took its entry along.
        const auto it = registry.find(h.target);
        if (it == registry.end() || it->second.Click != h.click) continue;
        if (h.toggle) {
            if (auto* toggle = h.click->GetComponent<engine::Toggle>()) toggle->onClick.RemoveListener(h.listener);
        } else if (auto* button = h.click->GetComponent<engine::Button>()) {
            button->onClick.RemoveListener(h.listener);
        }
    }
    hooked_.clear();
}

void Step_Click::ResetClick() {
    const ClickObject::ClickObj* entry = Find();
    if (!entry) return;
    callbackAction = remembered_;
    Place(*entry);
}

void Step_Click::Complete() {
    if (callbackAction) callbackAction();
}

}  // namespace zuli
