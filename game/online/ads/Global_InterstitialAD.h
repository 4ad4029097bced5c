#pragma once

#include "game/frame/MonoSingleton.h"

namespace zuli {

class MobileAds_Interstitial;

// Paces the interstitial: one is due after every third result left without an ad bonus.
class Global_InterstitialAD : public MonoSingletonDontDestroyed<Global_InterstitialAD> {
public:
    int AdPlayCount = 0;

    void LoadInterstitialAd();
    void ShowAD();
    void RequestAd();
    // True (and the count starts again) once three results have been counted.
    bool IsRunAds();
};

}  // namespace zuli
