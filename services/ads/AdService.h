#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuli::services {

enum class AdKind { Interstitial, Rewarded };

struct AdReward {
    std::string type;
    double amount = 0;
};

// What an advertisement reports; every call comes on the service's own thread.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(std::string_view error)> failedToLoad;
    std::function<void(std::string_view error)> failedToShow;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void(const AdReward& reward)> earnedReward;
};

struct AdRequest {
    // Request extras; the game always asks for non-personalised ads ("npa" = "1").
    std::vector<std::pair<std::string, std::string>> extras;
};

using AdHandle = int;

// The advertising service as the game sees it: an outside SDK that initialises once and then
// makes, loads, shows and destroys ads per slot id.
class AdService {
public:
    virtual ~AdService() = default;
    // onComplete comes on the service's thread once initialisation is done.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual AdHandle Create(AdKind kind, std::string_view slotId, AdEvents events) = 0;
    virtual void Load(AdHandle ad, const AdRequest& request) = 0;
    virtual bool IsLoaded(AdHandle ad) const = 0;
    virtual void Show(AdHandle ad) = 0;
    virtual void Destroy(AdHandle ad) = 0;
};

}  // namespace zuli::services
