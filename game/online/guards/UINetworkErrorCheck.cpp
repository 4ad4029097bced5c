/*
 * Shows or hides its own object by the network error state, on enabling and at each status event.
 */
#include "game/online/guards/UINetworkErrorCheck.h"

#include "engine/core/GameObject.h"
#include "game/online/web/WebRequest.h"

namespace zuli {

void UINetworkErrorCheck::OnEnable() {
    // Registered before the update, which may hide the object at once: OnDisable then needs the id
    // to remove.
    listener_ = WebRequest::ChangeNetworStatus.AddListener([this] { UpdateDisable(); });
    UpdateDisable();
}

void UINetworkErrorCheck::OnDisable() {
    WebRequest::ChangeNetworStatus.RemoveListener(listener_);
    listener_ = 0;
}

void UINetworkErrorCheck::UpdateDisable() { gameObject().SetActive(WebRequest::Instance().IsNetworkError()); }

}  // namespace zuli
