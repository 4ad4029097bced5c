#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace zuli {

// Shows one of its pictures at a time.
class StateToggle : public engine::Component {
public:
    StateToggle() = default;
    StateToggle(const StateToggle& other) : engine::Component(other), pictures(other.pictures) {}
    void OnCloned(const engine::CloneMap& map) override;

    // Its children in order when a template names none.
    std::vector<engine::GameObject*> pictures;
    int Selected = 0;

    void Awake() override;

    // Shows only entry index and remembers it.
    void Set(int index);
};

// A waiting indicator whose dots light one at a time.
class UILoadingDot : public engine::Component {
public:
    UILoadingDot() = default;
    UILoadingDot(const UILoadingDot& other)
        : engine::Component(other), dots(other.dots), Interval(other.Interval) {}
    void OnCloned(const engine::CloneMap& map) override;

    // Shows or hides the lobby's waiting indicator; the lobby installs it.
    static inline std::function<void(bool)> Show;

    // Its children in order when a template names none.
    std::vector<engine::GameObject*> dots;
    float Interval = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    int litDot() const { return lit_; }

private:
    void LightNext();
    int lit_ = -1;
    double nextAt_ = 0;
};

// Hidden when created; shown and hidden all together by OnDisableUI.
class UIDisableUI : public engine::Component {
public:
    static void OnDisableUI(bool show);

    void Awake() override;
    void OnDestroy() override;
    ~UIDisableUI() override;

private:
    void Forget();
    static std::vector<UIDisableUI*>& Registered();
};

}  // namespace zuli
