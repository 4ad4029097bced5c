#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "services/ads/AdService.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace zuli {

class MobileAds_Rewarded;

// A button that shows a rewarded advertisement for its slot and tells the screen through three
// callbacks; in the no-ads state a click grants the reward at once.
class UIButton_RewarderAD : public engine::Component {
public:
    UIButton_RewarderAD() = default;
    UIButton_RewarderAD(const UIButton_RewarderAD& other);
    ~UIButton_RewarderAD() override;

    std::function<void(std::string_view, float)> OnAdOpening;
    std::function<void(std::string_view, float)> OnAdsClosed;
    // The reward is null when it was granted without an advertisement (no-ads state).
    std::function<void(const services::AdReward*)> OnUserEarnedReward;

    std::string _adUnitID;  // the slot's setting name
    bool _autoLoadAD = true;
    bool _autoAddListeneronClick = true;
    engine::GameObject* _wait = nullptr;
    engine::GameObject* _freeObject = nullptr;
    engine::GameObject* _adObject = nullptr;

    void OnClick_ShowRewardedAD();
    void LoadRewardedAdAsnc();

    void Awake() override;
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    MobileAds_Rewarded* _rewardedAD = nullptr;
    engine::Button* _button = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace zuli
