#include "game/online/ads/AdServiceHost.h"

#include "game/online/ads/AdSound.h"
#include "game/online/ads/Global_InterstitialAD.h"
#include "game/online/ads/MobileAds.h"
#include "game/online/ads/MobileAds_Rewarded.h"

namespace zuli {

AdServiceHost::AdServiceHost(const AdServiceOptions& options) : service_(options.service) {
    service_.SetDisplay(&display_);
    MobileAds::SetRemoveAD(options.removeAD);
    MobileAds::SetService(&service_);
    MobileAds::InitializeAD();
}

AdServiceHost::~AdServiceHost() {
    // The ads held outside of screens go first, while the service can still destroy them.
    MobileAds_Rewarded::ClearPool();
    if (Global_InterstitialAD::IsInstanceExists()) Global_InterstitialAD::Instance().ReleaseAd();
    service_.Shutdown();
    // Ads still held by buttons belong to this binding; they are let go without the service.
    MobileAds::SetService(nullptr);
    AdSound::Reset();
}

}  // namespace zuli
