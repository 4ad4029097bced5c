/*
 * Wraps a rewarded ad and keeps a static pool of preloaded ones. PreloadAds requests an ad ahead
 * of time and stores it, and GetNewAds hands it over to the caller. Once built, an ad answers its
 * own failures with RequestAgain and records the reward under a mutex, because events come on the
 * service's thread while Reward may be read on another.
 */
#include "game/online/ads/MobileAds_Rewarded.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "game/online/ads/AdSound.h"
#include "game/online/ads/MobileAds.h"

namespace zuli {

MobileAds_Rewarded::MobileAds_Rewarded(std::string adUnitID)
    : MobileAdsBase(services::AdKind::Rewarded, std::move(adUnitID)) {
    services::AdEvents own;
    own.opening = [this] {
        {
            std::lock_guard lock(rewardMutex_);
            // Without this, a reward from an earlier showing could be taken for one earned in this
            // showing.
            reward_.reset();
        }
        AdSound::Mute(true);
    };
    own.closed = [] { AdSound::Mute(false); };
    own.earnedReward = [this](const services::AdReward& reward) {
        {
            std::lock_guard lock(rewardMutex_);
            reward_ = reward;
        }
        if (log()) log()->Info("OnUserEarnedReward");
    };
    own.failedToLoad = [this](std::string_view) {
        if (log()) log()->Info("광고 실패로 다시 로드합니다. (OnAdFailedToLoad) ", _adUnitID);
        RequestAgain();
    };
    own.failedToShow = [this](std::string_view) {
        if (log()) log()->Info("광고 실패로 다시 로드합니다. (OnAdFailedToShow) ", _adUnitID);
        // Failed shows and failed loads draw on the same retry count, which a successful load or
        // RequestAd resets.
        RequestAgain();
    };
    Build("MobileAds_Rewarded", std::move(own));
}

// Release must run while rewardMutex_ and reward_ still exist, because the event reactions use
// them.
MobileAds_Rewarded::~MobileAds_Rewarded() { Release(); }

std::optional<services::AdReward> MobileAds_Rewarded::Reward() const {
    std::lock_guard lock(rewardMutex_);
    return reward_;
}

void MobileAds_Rewarded::RequestAd() {
    ResetRetries();
    if (log()) log()->Warning("광고를 요청합니다. : ", _adUnitID);
    Load();
}

void MobileAds_Rewarded::RequestAgain() {
    if (!MayRetry()) return;
    if (log()) log()->Warning("광고를 요청합니다. : ", _adUnitID);
    Load();
}

void MobileAds_Rewarded::ShowAd() {
    if (log()) log()->Info("보상형 광고를 시청합니다.");
    if (IsLoaded()) {
        Show();
    } else if (log()) {
        log()->Info("보상형 광고 로드 실패");
    }
}

void MobileAds_Rewarded::PreloadAds(std::string_view adUnitID) {
    engine::Engine* e = engine::Engine::Current();
    // Checked before pooling: an ad built now would have no platform ad, yet would hold the pool's
    // place for this id.
    if (!MobileAds::isInitialized()) {
        if (e) e->log().Error("PreloadAds: MobileAds is not initialized : ", adUnitID);
        return;
    }
    // Keeps the pool to one ad per id, so a slot that is listed twice is requested once.
    if (IsPooled(adUnitID)) return;
    if (e) e->log().Info("광고를 미리 요청합니다. ", adUnitID);
    auto ad = std::make_unique<MobileAds_Rewarded>(std::string(adUnitID));
    ad->RequestAd();
    _lstRewarded.push_back(std::move(ad));
}

std::unique_ptr<MobileAds_Rewarded> MobileAds_Rewarded::GetNewAds(std::string_view adUnitID) {
    auto it = std::find_if(_lstRewarded.begin(), _lstRewarded.end(),
                           [adUnitID](const auto& ad) { return ad->adUnitID() == adUnitID; });
    // The caller must call RequestAd on this one; a pooled ad has been requested already.
    if (it == _lstRewarded.end()) return std::make_unique<MobileAds_Rewarded>(std::string(adUnitID));
    std::unique_ptr<MobileAds_Rewarded> ad = std::move(*it);
    // The move left a null pointer in the pool, and later searches would dereference it. Once it
    // is erased, PreloadAds can stock the id again.
    _lstRewarded.erase(it);
    return ad;
}

bool MobileAds_Rewarded::IsPooled(std::string_view adUnitID) {
    return std::any_of(_lstRewarded.begin(), _lstRewarded.end(),
                       [adUnitID](const auto& ad) { return ad->adUnitID() == adUnitID; });
}

// Destroying the wrappers also releases their platform ads, so this belongs before the service is
// unbound.
void MobileAds_Rewarded::ClearPool() { _lstRewarded.clear(); }

}  // namespace zuli
