#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OwnComponent.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class CloneMap;

enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Disabled };
enum class SelectableTransition : uint8_t { None, ColorTint };

// The tints of the states, faded over fadeDuration seconds of unscaled time (menus work in
// pause, where game time stands still).
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

// The base of controls a pointer works: it knows whether it is usable (its own flag and the
// canvas groups above it) and whether a pointer is over it or pressing it, and tints its
// target graphic to match.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    Selectable() = default;
    Selectable(const Selectable& other);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // The own flag, and every canvas group above allows interaction.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return Target(); }
    void SetTargetGraphic(Graphic* g);
    SelectableTransition transition() const { return transition_; }
    void SetTransition(SelectableTransition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }

    SelectionState currentState() const;
    bool isPointerInside() const { return inside_ > 0; }
    bool isPointerDown() const { return down_ > 0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCloned(const CloneMap& map) override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

private:
    Color TargetTint(SelectionState state) const;
    void StartTransition(bool instant);

    Graphic* Target() const { return attached() ? target_.Check(gameObject()) : target_.get(); }

    mutable UiRef<Graphic> target_;
    ColorBlock colors_;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    bool interactable_ = true;
    // Pointers over it and pressing it: with two fingers on it, lifting one keeps it pressed.
    int inside_ = 0;
    int down_ = 0;
    SelectionState shown_ = SelectionState::Normal;
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeTime_ = 0;
    bool fading_ = false;
};

}  // namespace engine
