#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace zuli {

// An invisible layer shown while wrapped work runs; work that blocks input also shows the
// input catcher over everything. Overlapping work shares the one overlay.
class TransparentLoading : public engine::Component {
public:
    static inline int runningLoadings = 0;
    static inline int blockInputs = 0;

    // Made on first use from "Prefab/Loading/TransparentLoading", hidden.
    static TransparentLoading& instance();
    static void ResetForStart();

    static void Process(bool blockInput, engine::Routine process);
    static engine::Routine ProcessAsync(bool blockInput, engine::Routine process);

    // What is shown while work runs ("Overlay"), and inside it what catches pointers
    // ("Overlay/InputCatcher"). The component's own object stays active so its routines run
    // even when work starts inside a frame's walk.
    engine::GameObject* overlay = nullptr;
    engine::GameObject* bgImage = nullptr;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;
    ~TransparentLoading() override;

private:
    static engine::Routine ProcessInternal(bool blockInput, engine::Routine process);
    static void ShowOverlayIfIdle();
    void Show(bool shown);
    static inline TransparentLoading* _instance = nullptr;
};

}  // namespace zuli
