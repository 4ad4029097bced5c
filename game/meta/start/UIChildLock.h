#pragma once

#include "engine/tween/Tween.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace zuli {

// A parental gate: a cover over one button. While the cover is up the button does nothing; a
// tap on the cover asks for the year of birth, and an answer of 13 or older presses the button
// and lifts the cover for Timer seconds.
class UIChildLock : public engine::Component {
public:
    UIChildLock() = default;
    UIChildLock(const UIChildLock& other);

    void OnClick();
    void OnActive();

    float Timer = 60;
    engine::Button* OnClickButton = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Unlocked(bool over13);

    engine::Tween relock_;
};

}  // namespace zuli
