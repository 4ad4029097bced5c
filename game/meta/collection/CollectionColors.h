#pragma once

#include "engine/core/Math.h"

namespace zuli::CollectionColors {

// Unidentified entries in the list.
constexpr engine::Color kMask = engine::Color::FromHex(0x4f2824);
// An incomplete treasure in its panel.
constexpr engine::Color kTreasureMask = engine::Color::FromHex(0x300c0b);
// An unowned costume or unidentified friend in the panel's picture.
constexpr engine::Color kModelMask{0.18f, 0.05f, 0.045f, 1};

}  // namespace zuli::CollectionColors
