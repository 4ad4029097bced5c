#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/online/ads/DataObject_AdUnitID.h"

namespace zuli {

// The deployment settings of advertising: each slot's ids by the slot's name (the name a
// template puts in `_adUnitID`), which slot the interstitial uses, and the no-ads state.
struct AdSettings {
    std::map<std::string, DataObject_AdUnitID, std::less<>> slots;
    std::string interstitialSlot = "Interstitial";
    bool removeAD = false;

    // The slots "Interstitial", "Rewarded_PlayOn", "Rewarded_Result", "Rewarded_Roulette" and
    // "Rewarded_Attendance" with this build's ids.
    static AdSettings Defaults();
};

}  // namespace zuli
