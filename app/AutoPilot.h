#pragma once

#include <vector>

namespace zuli::app {

// A simple pilot for autoplay: it looks at what is on the screen (the swimmer, the obstacles
// and missiles ahead, the warning lines, the coins) and holds or releases the control to swim
// through the widest nearby gap. It presses through the run controller like the touch control.
class AutoPilot {
public:
    AutoPilot();
    // One decision; call once a frame before the frame is stepped.
    void Step();
    bool holding() const { return holding_; }

private:
    struct Span {
        float low, high;
    };
    float ChooseTarget(float y, float low, float high) const;
    bool Blocked(float y) const;

    bool holding_ = false;
    std::vector<Span> blocked_;
    std::vector<float> coins_;
};

}  // namespace zuli::app
