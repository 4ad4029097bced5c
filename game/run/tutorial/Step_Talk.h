#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/run/tutorial/Step.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace zuli {

// The speaking character: a text revealed letter by letter, the name, one picture per
// emotion, a shaking window and a voice. The first tap shows the whole text, the next goes on.
class Step_Talk : public Step {
public:
    Step_Talk() = default;
    Step_Talk(const Step_Talk& other);

    engine::Text* textLabel = nullptr;
    engine::Text* nameLabel = nullptr;
    std::array<engine::GameObject*, TutorialData::kEmotionCount> characterObj{};
    engine::RectTransform* talkWindow = nullptr;
    engine::Button* textButton = nullptr;
    float charactersPerSecond = 20;

    void Load(const TutorialData& data, std::function<void()> callback) override;
    void ClickText();
    // The text is shown whole (revealed or tapped).
    bool isSkip() const { return skip_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void StopShake();

    bool skip_ = true;
    float shown_ = 0;
    int total_ = 0;
    engine::Tween shake_;
    engine::Vector2 windowHome_{0, 0};
    bool homeKnown_ = false;
};

// Characters a typewriter reveals in a rich text: code points outside the tags.
int VisibleCharacterCount(std::string_view richText);

}  // namespace zuli
