#pragma once

#include <string>
#include <string_view>

#include "game/frame/localisation/LocalStringLabel.h"

namespace zuli {

// Writes the localised text of textKey into the label on its object each time it becomes
// active.
class LocalTextForLabel : public LocalStringLabel {
public:
    std::string textKey;

    // The new key is written the next time the component becomes active.
    void SetString(std::string_view key) { textKey.assign(key.data(), key.size()); }

    void Rewrite() override;
};

}  // namespace zuli
