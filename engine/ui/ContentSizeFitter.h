#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

// Sizes its rectangle to what the layout group on its object needs, along the axes asked for:
// a list's container grows with its slots, so the scroll view knows how far it scrolls.
class ContentSizeFitter : public Component {
public:
    enum class Fit : uint8_t { Unconstrained, PreferredSize };

    Fit horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(Fit f) { horizontal_ = f; }
    Fit verticalFit() const { return vertical_; }
    void SetVerticalFit(Fit f) { vertical_ = f; }

    void Apply();
    void LateUpdate() override { Apply(); }

private:
    Fit horizontal_ = Fit::Unconstrained;
    Fit vertical_ = Fit::Unconstrained;
};

}  // namespace engine
