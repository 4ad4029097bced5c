#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace zuli {

// A test page for the popups: "Popup" shows a message box, "Popup2" a two-button box whose
// answers are logged, "Custom Popup" the test popup.
class TestUIScene : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/ScreenTestUIScene";

    TestUIScene() = default;
    TestUIScene(const TestUIScene& other);

    void OnClickPopup();
    void OnClickPopup2();
    void OnClickCustomPopup();

    engine::Button* btnPopup = nullptr;
    engine::Button* btnPopup2 = nullptr;
    engine::Button* btnCustomPopup = nullptr;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
