#pragma once

#include "game/frame/popups/UIPopupScale.h"

namespace zuli {

// A popup for trying the popup manager: it only writes log lines and closes on its button.
class Popup_Test : public UIPopupScale {
public:
    Popup_Test() = default;
    Popup_Test(const Popup_Test& other);

    void OnEnter() override;
    void OnExit() override;
    void Set();
    void ButtonEvent_Select();

    engine::Button* btnSet = nullptr;
    engine::Button* btnSelect = nullptr;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
