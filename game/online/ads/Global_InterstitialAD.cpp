#include "game/online/ads/Global_InterstitialAD.h"

namespace zuli {

void Global_InterstitialAD::LoadInterstitialAd() {}
void Global_InterstitialAD::ShowAD() {}
void Global_InterstitialAD::RequestAd() {}

bool Global_InterstitialAD::IsRunAds() {
    if (AdPlayCount < 3) return false;
    AdPlayCount = 0;
    return true;
}

}  // namespace zuli
