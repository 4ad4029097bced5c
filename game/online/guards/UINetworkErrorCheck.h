#pragma once

#include "engine/core/Component.h"

namespace zuli {

// A network-error mark: its object shows exactly while the last request failed. Hiding itself
// ends its listening; it looks again when its parent shows it next.
class UINetworkErrorCheck : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateDisable();

private:
    int listener_ = 0;
};

}  // namespace zuli
