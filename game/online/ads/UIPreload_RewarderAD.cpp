/*
 * On each enable, turns the slot names into ids and preloads a rewarded ad for each, skipping
 * empty ids and the whole list in the no-ads state.
 */
#include "game/online/ads/UIPreload_RewarderAD.h"

#include "game/online/ads/MobileAds.h"
#include "game/online/ads/MobileAds_Rewarded.h"

namespace zuli {

void UIPreload_RewarderAD::OnEnable() {
    if (MobileAds::isRemoveAD()) return;
    for (const std::string& slot : _adUnitIDs) {
        const std::string id = MobileAds::SlotId(slot);
        if (!id.empty()) MobileAds_Rewarded::PreloadAds(id);
    }
}

}  // namespace zuli
