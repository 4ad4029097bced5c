#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace zuli {

// One pie of the prize wheel: its amount and whether it pays coins or diamonds.
class UIShop_WheelSpinner_Pie : public engine::Component {
public:
    engine::GameObject* LightOn = nullptr;
    engine::GameObject* Coin = nullptr;
    engine::GameObject* Diamond = nullptr;
    engine::Text* ValueText = nullptr;

    void OnCloned(const engine::CloneMap& map) override;
};

// The prize wheel: pies from the daily wheel table, turned to the pie the server chose.
class UIShop_WheelSpinner : public engine::Component {
public:
    void Show();
    void Close();
    void PlayWheelSpinner(int tagetPie);
    engine::Transform* GetTagetPiePos_Coin(int pie) const;
    engine::Transform* GetTagetPiePos_Diamond(int pie) const;
    int pieCount() const { return static_cast<int>(_lstPies.size()); }
    bool spinning() const { return spinning_; }
    // The pies lit now, as the lights alternate while the wheel turns.
    int litPies() const;
    // The wheel's angle in degrees, as turned so far.
    float angle() const;
    float pieAngle() const { return _pieAngle; }

    engine::GameObject* _wheelObject = nullptr;
    engine::Button* _close = nullptr;
    float Duration = 3;
    int spinCount = 10;
    engine::Ease EaseType = engine::Ease::OutQuad;
    std::function<void()> ActionSpinReward;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void SetPies();
    engine::Routine Lights();
    void KillSpin();

    engine::Sequence _sequence;
    std::vector<UIShop_WheelSpinner_Pie*> _lstPies;
    float _pieAngle = 45;
    bool _checkLight = false;
    bool spinning_ = false;
    engine::RoutineHandle lights_;
};

}  // namespace zuli
