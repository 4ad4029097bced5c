#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace zuli {

// A component that writes a localised text into its label: it does so as it becomes active,
// and while active it is known to LocalString, which has every live one write again when the
// language changes.
class LocalStringLabel : public engine::Component {
public:
    LocalStringLabel() = default;
    LocalStringLabel(const LocalStringLabel& other) : engine::Component(other) {}
    ~LocalStringLabel() override;

    virtual void Rewrite() = 0;

    void OnEnable() override;
    void OnDisable() override;

    // The live ones, in the order they became active.
    static const std::vector<LocalStringLabel*>& Live() { return live_; }

private:
    void Leave();

    static inline std::vector<LocalStringLabel*> live_;
};

}  // namespace zuli
