/*
 * Holds what popups share: a type and depth given by the manager, and a close button whose click
 * goes through OnAndroidEscape, so a subclass changes both by overriding that.
 */
#include "game/frame/popups/UIPopup.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/frame/popups/UIPopupManager.h"

namespace zuli {

UIPopup::UIPopup(const UIPopup& other) : engine::Component(other), btnClose(other.btnClose) {}

void UIPopup::OnCloned(const engine::CloneMap& map) {
    if (btnClose) btnClose = map.Map(btnClose);
}

void UIPopup::Awake() {
    if (btnClose) btnClose->onClick.AddListener([this] { ButtonEvent_Close(); });
}

void UIPopup::InitPopup(int depth, PopupType type) {
    m_depth = depth;
    m_PopupType = type;
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortOrder(depth);
    }
}

// The manager does the hiding, since it owns the record and the depth. Without a manager this does
// nothing.
void UIPopup::ClosePopup(bool forcequit) {
    if (UIPopupManager::IsInstanceExists()) UIPopupManager::Instance().HidePopup(this, forcequit);
}

}  // namespace zuli
