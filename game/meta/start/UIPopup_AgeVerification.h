#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/frame/popups/UIPopup.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace zuli {

// The year-of-birth panel: four digits from a keypad, then the age it gives. Placed in the age
// screen, and shown as a popup in front of a parental gate (UIChildLock).
class UIPopup_AgeVerification : public UIPopup {
public:
    static constexpr int kDigits = 4;
    static constexpr int kOldest = 100;

    UIPopup_AgeVerification() = default;
    UIPopup_AgeVerification(const UIPopup_AgeVerification& other);

    void OnClick_Number(int digit);
    void OnClick_Remove();
    void CheckAgeVerification();
    const std::vector<int>& digits() const { return _lstYear; }
    // An answer is being taken away (the panel moves off before it reports).
    bool isAnswering() const { return answering_; }

    std::function<void(int age)> CallbackAge;
    std::function<void(bool over13)> CallbackAgeOver13;
    engine::GameObject* _popup = nullptr;
    std::array<engine::Text*, kDigits> _textYear{};
    float _duration = 0.5f;
    float _endPosY = 300;
    std::array<engine::Button*, 10> btnNumber{};
    engine::Button* btnRemove = nullptr;
    engine::Button* btnCheck = nullptr;
    // The popup form's own way out; the back key does nothing here.
    engine::Button* btnCancel = nullptr;

    void OnAndroidEscape() override {}
    void Awake() override;
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Redraw();
    void Refuse();
    void Accept(int age);
    void Hide();

    std::vector<int> _lstYear;
    bool answering_ = false;
    engine::Tween shake_;
    engine::Sequence leave_;
};

}  // namespace zuli
