#pragma once

#include "engine/core/Component.h"

namespace engine {

// Cuts what its object and everything below it draw, and where pointers hit them, to its
// rectangle (the upright box around it on screen). Nested masks intersect.
class RectMask : public Component {};

}  // namespace engine
