/*
 * Reads the no-ads state on each enable and sets the two objects to opposite states, skipping a
 * null one; cloning passes both pointers through the clone map.
 */
#include "game/online/ads/UIButton_NoAdsCheck.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/online/ads/MobileAds.h"

namespace zuli {

void UIButton_NoAdsCheck::OnEnable() {
    const bool free = MobileAds::isRemoveAD();
    if (_freeObject) _freeObject->SetActive(free);
    if (_adObject) _adObject->SetActive(!free);
}

void UIButton_NoAdsCheck::OnCloned(const engine::CloneMap& map) {
    _freeObject = map.Map(_freeObject);
    _adObject = map.Map(_adObject);
}

}  // namespace zuli
