#pragma once

#include <string>

#include "engine/core/Component.h"

namespace zuli {

// Hides its object when the remote hide list (HideObjectList_string) holds its key.
class RemoteConfig_DisableUI : public engine::Component {
public:
    void OnEnable() override;

    std::string Key;
};

}  // namespace zuli
