#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/run/tutorial/ClickObject.h"
#include "game/run/tutorial/Step.h"

namespace engine {
class RectTransform;
}

namespace zuli {

class ButtonClickMask;

// A lobby step that darkens all but one control and points at it; pressing the control does
// what it always does and goes on to the next step.
class Step_Click : public Step {
public:
    Step_Click() = default;
    Step_Click(const Step_Click& other)
        : Step(other), mask(other.mask), finger(other.finger), canvas(other.canvas) {}

    ButtonClickMask* mask = nullptr;
    engine::RectTransform* finger = nullptr;
    // The lobby's canvas the mask covers.
    engine::RectTransform* canvas = nullptr;
    // The step index whose target is hooked.
    int32_t TutoralIdx = -1;

    void Load(const TutorialData& data, std::function<void()> callback) override;
    // The target is looked up and the mask placed again (it moved, or it was registered late).
    void ResetClick();
    // Calls the step's callback each time: a press while the step cannot go on yet (no
    // network) must still count once it can.
    void Complete() override;
    void ClickText() { Complete(); }

    ClickObject::eClickObject target() const { return static_cast<ClickObject::eClickObject>(static_cast<int>(Data.Value)); }

    void OnCloned(const engine::CloneMap& map) override;
    // The hooks go with the view: a control pressed later must not call into a view that is gone.
    void OnDestroy() override;

private:
    struct Hooked {
        ClickObject::eClickObject target;
        engine::GameObject* click;
        int listener;
        bool toggle;
    };
    const ClickObject::ClickObj* Find();
    void Place(const ClickObject::ClickObj& entry);
    void Hook(const ClickObject::ClickObj& entry);

    std::function<void()> remembered_;
    std::vector<Hooked> hooked_;
};

}  // namespace zuli
