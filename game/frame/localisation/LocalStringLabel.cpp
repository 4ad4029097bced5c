/*
 * Keeps the shared list of active labels: enabling writes the text and enters the label once,
 * disabling or destruction takes it out again.
 */
#include "game/frame/localisation/LocalStringLabel.h"

#include <algorithm>

namespace zuli {

LocalStringLabel::~LocalStringLabel() { Leave(); }

void LocalStringLabel::OnEnable() {
    Rewrite();
    if (std::find(live_.begin(), live_.end(), this) == live_.end()) live_.push_back(this);
}

void LocalStringLabel::OnDisable() { Leave(); }

void LocalStringLabel::Leave() {
    const auto it = std::find(live_.begin(), live_.end(), this);
    if (it != live_.end()) live_.erase(it);
}

}  // namespace zuli
