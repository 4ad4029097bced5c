#pragma once

#include <functional>
#include <memory>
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
// callbacks; in the no-ads state a click grants the reward at once. Every callback and every
// change of the button runs on the game thread.
class UIButton_RewarderAD : public engine::Component {
public:
    static constexpr float kReloadSeconds = 5;

    UIButton_RewarderAD();
    UIButton_RewarderAD(const UIButton_RewarderAD& other);
    ~UIButton_RewarderAD() override;

    std::function<void(std::string_view, float)> OnAdOpening;
    std::function<void(std::string_view, float)> OnAdsClosed;
    // The reward is null when it was granted without an advertisement (no-ads state).
    std::function<void(const services::AdReward*)> OnUserEarnedReward;

    std::string _adUnitID;  // the slot's name in the ad settings
    bool _autoLoadAD = true;
    bool _autoAddListeneronClick = true;
    engine::GameObject* _wait = nullptr;
    engine::GameObject* _freeObject = nullptr;
    engine::GameObject* _adObject = nullptr;

    void OnClick_ShowRewardedAD();
    void LoadRewardedAdAsnc();
    MobileAds_Rewarded* rewardedAD() const { return _rewardedAD.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    // Ready or not, applied on the game thread at its next frame.
    void ShowButton(bool ready);
    void ApplyReady(bool ready);
    void OnClosed(const std::string& id);
    engine::Routine ReloadLater();

    std::unique_ptr<MobileAds_Rewarded> _rewardedAD;
    engine::Button* _button = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    // Jobs on the game thread hold it weakly: a button gone before its job runs is skipped.
    std::shared_ptr<UIButton_RewarderAD*> self_;
    bool reloadDue_ = false;
};

}  // namespace zuli
