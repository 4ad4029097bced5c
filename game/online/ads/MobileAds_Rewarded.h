#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/online/ads/MobileAdsBase.h"

namespace zuli {

// One rewarded advertisement of a slot. A failed load or show asks again at once; the game is
// silent while it shows. Static: the pool of preloaded ones, at most one per slot id.
class MobileAds_Rewarded : public MobileAdsBase {
public:
    explicit MobileAds_Rewarded(std::string adUnitID);
    ~MobileAds_Rewarded() override;

    bool hasRewardedAd() const { return HasPlatformAd(); }
    // The last reward the service reported; cleared when the ad opens.
    std::optional<services::AdReward> Reward() const;

    void RequestAd();
    // Shows when loaded, else logs that it is not; no callback runs then.
    void ShowAd();

    // Makes, requests and pools one for the id unless the pool holds one already.
    static void PreloadAds(std::string_view adUnitID);
    // The pooled one for the id, taken out of the pool, or a new one not requested yet.
    static std::unique_ptr<MobileAds_Rewarded> GetNewAds(std::string_view adUnitID);
    static bool IsPooled(std::string_view adUnitID);
    // Empties the pool (the app's end, and tests).
    static void ClearPool();

private:
    void RequestAgain();

    static inline std::vector<std::unique_ptr<MobileAds_Rewarded>> _lstRewarded;

    mutable std::mutex rewardMutex_;
    std::optional<services::AdReward> reward_;
};

}  // namespace zuli
