#pragma once

#include <memory>
#include <string>

#include "game/frame/utilities/MonoSingleton.h"

namespace zuli {

class MobileAds_Interstitial;

// Paces the interstitial: one is due after every third result left without an ad bonus.
class Global_InterstitialAD : public MonoSingletonDontDestroyed<Global_InterstitialAD> {
public:
    Global_InterstitialAD();
    ~Global_InterstitialAD() override;

    int AdPlayCount = 0;
    std::string _adUnitID;  // not used: the interstitial's slot is a setting

    // Keeps the current interstitial when it is loaded; else makes one for the interstitial
    // slot that asks again at once after a failed load and after each close, and requests it.
    void LoadInterstitialAd();
    // Shows the current interstitial when one is loaded.
    void ShowAD();
    void RequestAd();
    // True (and the count starts again) once three results have been counted.
    bool IsRunAds();

    MobileAds_Interstitial* interstitialAD() const { return _interstitialAD.get(); }
    // Lets go of the current interstitial (the app's end).
    void ReleaseAd();

    // After an outage has used up the immediate tries, asks again later: first after this many
    // seconds of unscaled time, each further wait twice the last, up to the longest.
    static constexpr float kFirstRetryDelay = 30;
    static constexpr float kLongestRetryDelay = 600;
    float retryDelay() const { return retryDelay_; }

    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<MobileAds_Interstitial> _interstitialAD;
    float retryDelay_ = kFirstRetryDelay;
    float waited_ = 0;
};

}  // namespace zuli
