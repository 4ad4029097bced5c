#pragma once

#include "game/online/ads/AdCardDisplay.h"
#include "services/ads/LocalAdService.h"

namespace zuli {

struct AdServiceOptions {
    bool removeAD = false;  // the user needs no advertisements
    services::LocalAdSettings service;
};

// The advertising of one program run: the local service showing its ads as the in-game card,
// bound to MobileAds and asked to initialise. Made on the game thread once the interface root
// and the job queue are in place; its end lets go of every ad, joins the service's worker and
// unbinds it, so no event of it comes after.
class AdServiceHost {
public:
    explicit AdServiceHost(const AdServiceOptions& options);
    ~AdServiceHost();
    AdServiceHost(const AdServiceHost&) = delete;
    AdServiceHost& operator=(const AdServiceHost&) = delete;

    services::LocalAdService& service() { return service_; }
    AdCardDisplay& display() { return display_; }

private:
    AdCardDisplay display_;
    services::LocalAdService service_;
};

}  // namespace zuli
