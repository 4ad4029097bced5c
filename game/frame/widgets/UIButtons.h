#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NotCopied.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
}

namespace zuli {

// The back key presses the most recently shown of these buttons. The lobby switches them off
// during its tutorial.
class UIAndroidBackButton : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The numbers of the live ones, oldest first.
    static const std::vector<int64_t>& Live() { return live_; }

private:
    static inline int64_t counter_ = 0;
    static inline std::vector<int64_t> live_;
    // One press of the key acts once, even when it shows or hides back buttons.
    static inline int64_t handledFrame_ = -1;
    int64_t number_ = -1;
};

// After each tap the button rests for _time seconds, half transparent.
class UIButtonInteractalbe : public engine::Component {
public:
    float _time = 1;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Rest();
    void SetUsable(bool usable);
    engine::NotCopied<engine::Button*> button_;
    engine::NotCopied<int> listener_;
    engine::NotCopied<engine::RoutineHandle> resting_;
};

// Each tap shows the waiting indicator.
class UIButtonUILoadingDot : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::NotCopied<engine::Button*> button_;
    engine::NotCopied<int> listener_;
};

}  // namespace zuli
