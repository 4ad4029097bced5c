/*
 * Builds the default slot table, deriving both ids from the slot's name: "Interstitial" gets
 * "zuli-android-Interstitial" and "zuli-ios-Interstitial".
 */
#include "game/online/ads/AdSettings.h"

namespace zuli {

AdSettings AdSettings::Defaults() {
    AdSettings settings;
    for (const char* name :
         {"Interstitial", "Rewarded_PlayOn", "Rewarded_Result", "Rewarded_Roulette", "Rewarded_Attendance"}) {
        const std::string suffix = name;
        settings.slots[name] = {"zuli-android-" + suffix, "zuli-ios-" + suffix};
    }
    return settings;
}

}  // namespace zuli
