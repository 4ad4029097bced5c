/*
 * Keeps one interstitial for the button's slot and ties the button's interactable state to whether
 * that ad is loaded. Awake, or the initialised event while enabled, leads to Load, which makes the
 * ad, sets its hooks and requests it; a click then shows it. The hooks queue their button changes
 * as game-thread jobs, which reach the button through the weak handle made in Awake.
 */
#include "game/online/ads/UIButton_InterstitialAD.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/online/ads/MobileAds.h"
#include "game/online/ads/MobileAds_Interstitial.h"

namespace zuli {

UIButton_InterstitialAD::UIButton_InterstitialAD() = default;
// Only the slot name is copied; the copy's own Awake and Load give it a separate button, handle
// and ad.
UIButton_InterstitialAD::UIButton_InterstitialAD(const UIButton_InterstitialAD& other)
    : engine::Component(other), _adUnitID(other._adUnitID) {}
UIButton_InterstitialAD::~UIButton_InterstitialAD() { self_.reset(); }

void UIButton_InterstitialAD::Awake() {
    self_ = std::make_shared<UIButton_InterstitialAD*>(this);
    _button = gameObject().GetComponent<engine::Button>();
    if (_button) {
        _button->onClick.AddListener([this] {
            if (_interstitialAD) _interstitialAD->ShowAd();
        });
    }
    if (MobileAds::isInitialized()) {
        Load();
        return;
    }
    engine().log().Error("UIButton_InterstitialAD: MobileAds is not initialized : ", _adUnitID);
    if (_button) _button->SetInteractable(false);
}

void UIButton_InterstitialAD::OnEnable() {
    initializedListener_ = MobileAds::Event_Initialized.AddListener([this] { Load(); });
}

void UIButton_InterstitialAD::OnDisable() {
    MobileAds::Event_Initialized.RemoveListener(initializedListener_);
    initializedListener_ = 0;
}

void UIButton_InterstitialAD::OnDestroy() {
    // With the handle gone, jobs still queued fail to lock it and leave the button alone.
    self_.reset();
    _interstitialAD.reset();
}

void UIButton_InterstitialAD::Load() {
    const std::string id = MobileAds::SlotId(_adUnitID);
    if (id.empty()) return;
    _interstitialAD = std::make_unique<MobileAds_Interstitial>(id);
    MobileAds_Interstitial* ad = _interstitialAD.get();
    // On the service's thread: the button itself changes on the game thread.
    const std::weak_ptr<UIButton_InterstitialAD*> weak = self_;
    auto interactable = [weak](bool value) {
        MainThreadQueue::AddJob([weak, value] {
            auto self = weak.lock();
            if (self && (*self)->_button) (*self)->_button->SetInteractable(value);
        });
    };
    services::AdEvents hooks;
    hooks.loaded = [interactable] { interactable(true); };
    hooks.failedToLoad = [interactable, ad](std::string_view) {
        interactable(false);
        ad->RequestAgain();
    };
    hooks.closed = [interactable, ad] {
        interactable(false);
        ad->RequestAd();
    };
    // Hooks go in before the request, so even a quick answer finds them.
    ad->SetHooks(std::move(hooks));
    ad->RequestAd();
}

}  // namespace zuli
