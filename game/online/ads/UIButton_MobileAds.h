#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace zuli {

// A button that starts the advertising service's initialisation and is done once it is.
class UIButton_MobileAds : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Button* _button = nullptr;
    int initializedListener_ = 0;
};

}  // namespace zuli
