/*
 * Adds to MobileAdsBase what an interstitial needs: the sound is muted from the opening event to
 * the closed one. It doesn't retry by itself; the owner's hooks decide when to call RequestAgain,
 * which continues the retry count that RequestAd resets.
 */
#include "game/online/ads/MobileAds_Interstitial.h"

#include <utility>

#include "engine/platform/Logger.h"
#include "game/online/ads/AdSound.h"

namespace zuli {

MobileAds_Interstitial::MobileAds_Interstitial(std::string adUnitId)
    : MobileAdsBase(services::AdKind::Interstitial, std::move(adUnitId)) {
    services::AdEvents own;
    own.opening = [] { AdSound::Mute(true); };
    own.closed = [] { AdSound::Mute(false); };
    Build("MobileAds_Interstitial", std::move(own));
}

MobileAds_Interstitial::~MobileAds_Interstitial() { Release(); }

void MobileAds_Interstitial::RequestAd() {
    ResetRetries();
    if (log()) log()->Info("RequestInterstitialAD : ", _adUnitID);
    Load();
}

void MobileAds_Interstitial::RequestAgain() {
    if (!MayRetry()) return;
    if (log()) log()->Info("RequestInterstitialAD : ", _adUnitID);
    Load();
}

void MobileAds_Interstitial::ShowAd() {
    // Logged before the loaded test, so this message doesn't prove that an ad was shown.
    if (log()) log()->Info("전면 광고를 표시합니다.");
    if (IsLoaded()) Show();
}

}  // namespace zuli
