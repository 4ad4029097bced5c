#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "services/ads/AdDisplay.h"
#include "services/ads/AdService.h"

namespace zuli::services {

struct LocalAdSettings {
    bool failLoads = false;  // no ad is ever available: every load fails
    bool noReward = false;   // a rewarded ad watched to the end grants nothing
    bool failShows = false;  // every show fails
    int failFirstLoads = 0;  // an outage: this many loads fail, of any ad, before loads succeed
    AdReward reward{"reward", 1};
};

// One load request as the service received it.
struct AdRequestRecord {
    AdHandle ad = 0;
    AdKind kind = AdKind::Rewarded;
    std::string slotId;
    AdRequest request;
};

// An advertising service on this machine that behaves like an outside SDK: the calls return at
// once, the work is done on its own worker thread, and every event (initialised, loaded, failed
// to load or show, opening, closed, reward earned) is raised on that thread. A shown ad is put
// on screen through an AdDisplay; without one it counts as watched at once.
class LocalAdService final : public AdService {
public:
    explicit LocalAdService(LocalAdSettings settings = {});
    // Stops the worker; events still queued are dropped.
    ~LocalAdService() override;
    LocalAdService(const LocalAdService&) = delete;
    LocalAdService& operator=(const LocalAdService&) = delete;

    // Must outlive the service or be unset before it goes.
    void SetDisplay(AdDisplay* display);

    void Initialize(std::function<void()> onComplete) override;
    AdHandle Create(AdKind kind, std::string_view slotId, AdEvents events) override;
    void Load(AdHandle ad, const AdRequest& request) override;
    bool IsLoaded(AdHandle ad) const override;
    void Show(AdHandle ad) override;
    // After it returns no event of the ad runs or will run (one running on the worker is
    // waited for), so its owner may go.
    void Destroy(AdHandle ad) override;

    // Blocks until the worker has nothing left to do (for tests; a sync, not a timer).
    void WaitIdle();
    // Joins the worker; later calls do nothing. Not to be called from the service's events.
    void Shutdown();

    std::vector<AdRequestRecord> requests() const;
    bool initialized() const;
    std::thread::id workerId() const;

private:
    struct Core;
    std::shared_ptr<Core> core_;
    std::thread worker_;
};

}  // namespace zuli::services
