#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace zuli {

// Runs wrapped work between end-of-frame waits, with nothing shown.
class ImmediatelyLoading : public engine::Component {
public:
    static inline bool shouldLoading = false;
    static inline int runningLoadings = 0;

    // Made on first use from "Prefab/Loading/ImmediatelyLoading".
    static ImmediatelyLoading& instance();
    static void ResetForStart();

    static void Process(engine::Routine process);
    static engine::Routine ProcessAsync(engine::Routine process);

    void Awake() override { _instance = this; }
    void OnDestroy() override;
    ~ImmediatelyLoading() override;

private:
    static engine::Routine ProcessInternal(engine::Routine process);
    static inline ImmediatelyLoading* _instance = nullptr;
};

}  // namespace zuli
