#pragma once

#include <string>

#include "engine/core/Component.h"

namespace zuli {

// A fixed label of the meta popups: the text of its key in the current language, written each
// time the label shows, so a language changed meanwhile shows at the next opening.
class LocalKeyLabel : public engine::Component {
public:
    LocalKeyLabel() = default;
    LocalKeyLabel(const LocalKeyLabel& other) : engine::Component(other), key(other.key) {}

    std::string key;

    void OnEnable() override;
};

}  // namespace zuli
