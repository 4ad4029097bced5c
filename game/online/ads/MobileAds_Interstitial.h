#pragma once

#include <string>

#include "game/online/ads/MobileAdsBase.h"

namespace zuli {

// One interstitial advertisement of a slot: the game is silent while it shows.
class MobileAds_Interstitial : public MobileAdsBase {
public:
    explicit MobileAds_Interstitial(std::string adUnitId);
    ~MobileAds_Interstitial() override;

    bool hasInterstitialAD() const { return HasPlatformAd(); }
    void RequestAd();
    // Shows only when loaded.
    void ShowAd();
    // A new load after a failure, unless it failed too often in a row. Any thread.
    void RequestAgain();
};

}  // namespace zuli
