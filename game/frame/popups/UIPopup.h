#pragma once

#include "engine/core/Component.h"
#include "game/frame/popups/PopupType.h"

namespace engine {
class Button;
}

namespace zuli {

// The base of every popup, on the root of the popup's template. The popup manager shows and
// hides it by type and gives it a depth; the back key reaches the deepest one.
class UIPopup : public engine::Component {
public:
    UIPopup() = default;
    UIPopup(const UIPopup& other);

    virtual PopupAnimateType animType() const { return PopupAnimateType::None; }
    virtual void SetPopupScale(float /*scale*/) {}
    virtual void SetPopupAlpha(float /*alpha*/) {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    // The back key reached this popup: closes it.
    virtual void OnAndroidEscape() { ClosePopup(false); }

    bool useFadeAnimation() const { return animType() != PopupAnimateType::None; }
    PopupType popupType() const { return m_PopupType; }
    int popupDepth() const { return m_depth; }
    // Also draws the popup at its depth when its root carries a canvas.
    void InitPopup(int depth, PopupType type);
    void ClosePopup(bool forcequit);
    // The close button.
    void ButtonEvent_Close() { OnAndroidEscape(); }

    PopupType m_PopupType = PopupType::None;
    int m_depth = 0;
    engine::Button* btnClose = nullptr;  // wired to ButtonEvent_Close when set

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
