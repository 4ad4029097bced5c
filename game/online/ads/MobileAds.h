#pragma once

#include <functional>

namespace zuli {

namespace services {
class AdService;
}

// The game's entry to the advertising service: initialisation and the no-ads state.
class MobileAds {
public:
    static void InitializeAD();
    static bool isInitialized();
    static bool IsNPA() { return true; }
    static bool isRemoveAD();

    // Settings and the service (the app binds them at start; tests bind their own).
    static void SetService(services::AdService* service);
    static services::AdService* Service();
    static void SetRemoveAD(bool removeAd);
};

}  // namespace zuli
