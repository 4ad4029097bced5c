#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zuli {

// Spins its object about the vertical axis at 100 degrees per second, a decoration. We draw
// in the plane, so the turn shows as the picture's width following the angle's cosine.
class Rotate : public engine::Component {
public:
    engine::Vector3 angle{0, 0, 0};

    void Start() override;
    void Update() override;

private:
    float scaleX_ = 1;
};

}  // namespace zuli
