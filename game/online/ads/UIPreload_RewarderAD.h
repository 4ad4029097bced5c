#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace zuli {

// Preloads a rewarded ad for each of its slots when it becomes active, so the buttons of the
// screen that follows find one ready.
class UIPreload_RewarderAD : public engine::Component {
public:
    std::vector<std::string> _adUnitIDs;  // slot names in the ad settings

    void OnEnable() override;
};

}  // namespace zuli
