#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace zuli::app {

// A simple pilot for autoplay: it looks at what is on the screen (the swimmer, the obstacles
// and missiles ahead, the warning lines, the coins) and holds or releases the control to swim
// through the widest nearby gap. It presses through the run controller like the touch control.
// It also spends a full fever gauge and takes some continue offers, as its own seeded choices:
// its generator is not the game's, so the game draws what a replay of the run draws.
class AutoPilot {
public:
    enum class Choice { None, Fever, Continue };

    explicit AutoPilot(uint64_t seed = 1);
    // One decision; call once a frame before the frame is stepped.
    void Step();
    // The button to press this frame, if any: the fever button, or the continue offer's pay
    // button. Call once a frame after Step.
    Choice Choose();
    bool holding() const { return holding_; }

private:
    struct Span {
        float low, high;
    };
    float ChooseTarget(float y, float low, float high) const;
    bool Blocked(float y) const;

    bool holding_ = false;
    engine::Random random_;
    int feverWait_ = -1;  // frames until the fever button is pressed; -1 while it is not ready
    int offerWait_ = -1;  // frames until the offer is taken; -1 when none is up
    bool takeOffer_ = false;
    std::vector<Span> blocked_;
    std::vector<float> coins_;
};

}  // namespace zuli::app
