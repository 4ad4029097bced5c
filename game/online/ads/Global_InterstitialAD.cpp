/*
 * Keeps one interstitial ready to show. Hooks on the ad ask for another load after a failure or a
 * close, and once the immediate tries are used up, Update takes over with growing waits. A
 * completed load puts the wait back to its first length.
 */
#include "game/online/ads/Global_InterstitialAD.h"

#include <algorithm>

#include "engine/core/Engine.h"

#include "game/online/ads/MobileAds.h"
#include "game/online/ads/MobileAds_Interstitial.h"

namespace zuli {

Global_InterstitialAD::Global_InterstitialAD() = default;
Global_InterstitialAD::~Global_InterstitialAD() = default;

void Global_InterstitialAD::LoadInterstitialAd() {
    if (_interstitialAD && _interstitialAD->IsLoaded()) return;
    // An ad that is not loaded is replaced, even if its request is still under way.
    _interstitialAD.reset();
    const std::string id = MobileAds::SlotId(MobileAds::Settings().interstitialSlot);
    if (id.empty()) return;
    _interstitialAD = std::make_unique<MobileAds_Interstitial>(id);
    // Called on the service's thread; the wrapper lives until this object lets go of it, and
    // letting go waits for a running event.
    MobileAds_Interstitial* ad = _interstitialAD.get();
    services::AdEvents hooks;
    hooks.failedToLoad = [ad](std::string_view) { ad->RequestAgain(); };
    hooks.closed = [ad] { ad->RequestAd(); };
    // Set before the first request, so that a quick failure already finds its reaction.
    ad->SetHooks(std::move(hooks));
    RequestAd();
}

void Global_InterstitialAD::ShowAD() {
    if (_interstitialAD && _interstitialAD->IsLoaded()) _interstitialAD->ShowAd();
}

void Global_InterstitialAD::RequestAd() {
    if (_interstitialAD) _interstitialAD->RequestAd();
}

// Answering true consumes the count: at 2 it returns false, at 3 it returns true and starts again
// from 0.
bool Global_InterstitialAD::IsRunAds() {
    if (AdPlayCount < 3) return false;
    AdPlayCount = 0;
    return true;
}

void Global_InterstitialAD::Update() {
    if (!_interstitialAD) return;
    if (_interstitialAD->IsLoaded()) {
        retryDelay_ = kFirstRetryDelay;
        waited_ = 0;
        return;
    }
    if (!_interstitialAD->GaveUp()) return;
    // A short outage must not end interstitials for the session.
    waited_ += engine().time().unscaledDeltaTime();
    if (waited_ < retryDelay_) return;
    waited_ = 0;
    // The waits run 30, 60, 120, 240, 480 and then 600 seconds for as long as loads keep failing.
    retryDelay_ = std::min(retryDelay_ * 2, kLongestRetryDelay);
    RequestAd();
}

void Global_InterstitialAD::ReleaseAd() { _interstitialAD.reset(); }

void Global_InterstitialAD::OnDestroy() { _interstitialAD.reset(); }

}  // namespace zuli
