#include "game/online/ads/UIButton_RewarderAD.h"

#include "game/online/ads/MobileAds.h"

namespace zuli {

UIButton_RewarderAD::UIButton_RewarderAD(const UIButton_RewarderAD& other)
    : engine::Component(other), _adUnitID(other._adUnitID), _autoLoadAD(other._autoLoadAD),
      _autoAddListeneronClick(other._autoAddListeneronClick), _wait(other._wait),
      _freeObject(other._freeObject), _adObject(other._adObject) {}

UIButton_RewarderAD::~UIButton_RewarderAD() = default;

void UIButton_RewarderAD::OnClick_ShowRewardedAD() {
    if (!MobileAds::isRemoveAD()) return;
    if (OnUserEarnedReward) OnUserEarnedReward(nullptr);
    if (OnAdsClosed) OnAdsClosed("", 0);
}

void UIButton_RewarderAD::LoadRewardedAdAsnc() {}
void UIButton_RewarderAD::Awake() {}
void UIButton_RewarderAD::OnEnable() {}
void UIButton_RewarderAD::OnCloned(const engine::CloneMap& /*map*/) {}

}  // namespace zuli
