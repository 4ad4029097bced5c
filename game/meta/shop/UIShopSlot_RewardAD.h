#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace TavorneWebApi {
struct DailyReward_Response;
}

namespace zuli {

class UIButton_RewarderAD;

// The prize wheel's slot: turns left today and the wait until the next, and the advertisement
// button that turns the wheel once per advertisement watched to its reward.
class UIShopSlot_RewardAD : public engine::Component {
public:
    // Unscaled engine seconds at which the wheel may be turned again; holds while the page is
    // hidden, as the countdown reads only it.
    static inline double NextTime = 0;

    void Refresh();
    // Asks the server for a turn and turns the wheel to the pie it names.
    void TurnWheel();
    // The span until NextTime as "hh:mm:ss".
    static std::string TimerText(double seconds);

    engine::Text* _count = nullptr;
    engine::Text* _timer = nullptr;
    UIButton_RewarderAD* _rewarderAD = nullptr;
    engine::GameObject* _disable = nullptr;
    int _gachaCount = 5;
    bool _hasReward = false;

    void Awake() override;
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Routine Countdown();
    void OnTurn(const TavorneWebApi::DailyReward_Response& answer);

    engine::RoutineHandle countdown_;
};

}  // namespace zuli
