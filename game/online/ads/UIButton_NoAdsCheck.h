#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace zuli {

// Shows one of two objects by the no-ads state each time it becomes active.
class UIButton_NoAdsCheck : public engine::Component {
public:
    engine::GameObject* _freeObject = nullptr;  // shown in the no-ads state
    engine::GameObject* _adObject = nullptr;    // shown otherwise

    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
