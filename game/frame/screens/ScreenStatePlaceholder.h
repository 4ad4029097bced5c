#pragma once

#include <optional>

#include "game/frame/screens/ScreenBase.h"
#include "game/frame/screens/ScreenState.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zuli {

// Stands in for a screen whose template is not in the content yet: shows the state's name and
// a button back to the screen it came from.
class ScreenStatePlaceholder : public ScreenBase {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/ScreenPlaceholder";

    ScreenStatePlaceholder() = default;
    ScreenStatePlaceholder(const ScreenStatePlaceholder& other);

    // Called by the manager before the loading routine.
    void Show(ScreenState shown, std::optional<ScreenState> backTo);
    ScreenState state() const { return state_; }
    std::optional<ScreenState> backTo() const { return backTo_; }
    void ButtonEvent_Back();

    engine::Text* labelName = nullptr;
    engine::Button* btnBack = nullptr;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    ScreenState state_ = ScreenState::Total;
    std::optional<ScreenState> backTo_;
    int listener_ = 0;
};

}  // namespace zuli
