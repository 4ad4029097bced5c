/*
 * A click asks the service to initialise, and Event_Initialized then disables the button; the
 * listener captures this, so it is added on enable and removed on disable.
 */
#include "game/online/ads/UIButton_MobileAds.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/online/ads/MobileAds.h"

namespace zuli {

void UIButton_MobileAds::Awake() {
    _button = gameObject().GetComponent<engine::Button>();
    if (_button) _button->onClick.AddListener([] { MobileAds::InitializeAD(); });
}

void UIButton_MobileAds::OnEnable() {
    initializedListener_ = MobileAds::Event_Initialized.AddListener([this] {
        if (_button) _button->SetInteractable(false);
    });
}

void UIButton_MobileAds::OnDisable() {
    MobileAds::Event_Initialized.RemoveListener(initializedListener_);
    initializedListener_ = 0;
}

}  // namespace zuli
