#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "services/ads/AdService.h"

namespace engine {
class Logger;
}

namespace zuli {

// What the two ad wrappers share: one platform advertisement of a slot (absent when the
// service was not initialised when the wrapper was made), the owner's reactions to its
// events, and how often a failed load was tried again in a row.
class MobileAdsBase {
public:
    MobileAdsBase(const MobileAdsBase&) = delete;
    MobileAdsBase& operator=(const MobileAdsBase&) = delete;
    virtual ~MobileAdsBase();

    const std::string& adUnitID() const { return _adUnitID; }
    bool HasPlatformAd() const { return handle_ != 0; }
    bool IsLoaded() const;

    // The owner's reactions, run on the service's thread after the wrapper's own. They may be
    // replaced at any time; a pooled ad gets its button's reactions when the button takes it.
    void SetHooks(services::AdEvents hooks);

    // After a failure the wrapper asks again at once, but only this many times in a row: a
    // service with nothing to offer would otherwise be asked without end.
    static constexpr int kImmediateRetries = 3;
    // The immediate tries are used up without a load: only a new request asks again.
    bool GaveUp() const { return failures_ > kImmediateRetries; }

protected:
    MobileAdsBase(services::AdKind kind, std::string adUnitID);
    // Makes the platform ad with the wrapper's own reactions; false (an error logged) when the
    // service is not initialised.
    bool Build(const char* what, services::AdEvents own);
    // Destroys the platform ad; after it no event runs. Derived destructors call it first.
    void Release();
    void Load();
    void Show();
    // True when another immediate try is allowed; a success or a fresh request starts over.
    bool MayRetry();
    void ResetRetries() { failures_ = 0; }
    services::AdEvents Hooks() const;
    engine::Logger* log() const { return log_; }

    std::string _adUnitID;

private:
    services::AdKind kind_;
    services::AdService* service_ = nullptr;
    uint64_t generation_ = 0;
    services::AdHandle handle_ = 0;
    engine::Logger* log_ = nullptr;
    mutable std::mutex hooksMutex_;
    services::AdEvents hooks_;
    std::atomic<int> failures_{0};
};

}  // namespace zuli
