/*
 * Manages the life of one platform ad for a derived wrapper. The derived constructor calls Build,
 * which joins the wrapper's reactions with the owner's hooks, creates the ad and keeps its handle.
 * Loading, showing and destroying go through that handle and do nothing while it is zero. The
 * generation noted in Build tells whether the service that made the ad is still the bound one.
 */
#include "game/online/ads/MobileAdsBase.h"

#include <utility>

#include "engine/core/Engine.h"
#include "game/online/ads/MobileAds.h"

namespace zuli {

MobileAdsBase::MobileAdsBase(services::AdKind kind, std::string adUnitID)
    : _adUnitID(std::move(adUnitID)), kind_(kind) {
    // Stays null when no engine is current, so each use tests it first.
    if (engine::Engine* e = engine::Engine::Current()) log_ = &e->log();
}

// Derived members are already gone here, which is why derived destructors release first; this call
// then finds a zero handle.
MobileAdsBase::~MobileAdsBase() { Release(); }

bool MobileAdsBase::Build(const char* what, services::AdEvents own) {
    if (!MobileAds::isInitialized() || !MobileAds::Service()) {
        if (log_) log_->Error(what, ": MobileAds is not initialized : ", _adUnitID);
        return false;
    }
    service_ = MobileAds::Service();
    generation_ = MobileAds::ServiceGeneration();
    // Each event runs the wrapper's reaction, then the owner's.
    services::AdEvents events;
    events.loaded = [this, own = own.loaded] {
        // A successful load ends the run of failures, so the next failure has all its retries
        // again.
        failures_ = 0;
        if (own) own();
        // Hooks() returns a copy made under the lock, and the hook runs after the lock is freed,
        // so it may call SetHooks without a deadlock.
        if (auto h = Hooks().loaded) h();
    };
    events.failedToLoad = [this, own = own.failedToLoad](std::string_view error) {
        if (own) own(error);
        if (auto h = Hooks().failedToLoad) h(error);
    };
    events.failedToShow = [this, own = own.failedToShow](std::string_view error) {
        if (own) own(error);
        if (auto h = Hooks().failedToShow) h(error);
    };
    events.opening = [this, own = own.opening] {
        if (own) own();
        if (auto h = Hooks().opening) h();
    };
    events.closed = [this, own = own.closed] {
        if (own) own();
        if (auto h = Hooks().closed) h();
    };
    events.earnedReward = [this, own = own.earnedReward](const services::AdReward& reward) {
        if (own) own(reward);
        if (auto h = Hooks().earnedReward) h(reward);
    };
    handle_ = service_->Create(kind_, _adUnitID, std::move(events));
    return true;
}

void MobileAdsBase::Release() {
    if (!handle_) return;
    // An ad of an earlier binding: its service is gone and took its ads with it.
    if (service_ && generation_ == MobileAds::ServiceGeneration()) service_->Destroy(handle_);
    // Makes a second Release do nothing.
    handle_ = 0;
}

bool MobileAdsBase::IsLoaded() const {
    // The generation is compared before service_ is used, since after a rebinding that pointer may
    // refer to a service that no longer exists.
    return handle_ && generation_ == MobileAds::ServiceGeneration() && service_->IsLoaded(handle_);
}

void MobileAdsBase::SetHooks(services::AdEvents hooks) {
    std::lock_guard lock(hooksMutex_);
    hooks_ = std::move(hooks);
}

services::AdEvents MobileAdsBase::Hooks() const {
    std::lock_guard lock(hooksMutex_);
    return hooks_;
}

void MobileAdsBase::Load() {
    if (handle_) service_->Load(handle_, MobileAds::MakeRequest());
}

void MobileAdsBase::Show() {
    if (handle_) service_->Show(handle_);
}

bool MobileAdsBase::MayRetry() {
    // With a limit of 3, the first three failures in a row return true; the fourth logs and
    // returns false.
    if (++failures_ <= kImmediateRetries) return true;
    if (log_) log_->Error("no ad after ", kImmediateRetries, " tries in a row; waiting for the next request : ", _adUnitID);
    return false;
}

}  // namespace zuli
