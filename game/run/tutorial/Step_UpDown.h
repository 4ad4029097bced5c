#pragma once

#include "engine/tween/Tween.h"
#include "game/run/tutorial/Step.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace zuli {

// Hold to rise to the step's height, then let go to sink back: the text changes on the way up
// and the step ends at the bottom.
class Step_UpDown : public Step {
public:
    enum class Mode { UpMode, DownMode, Done };

    Step_UpDown() = default;
    Step_UpDown(const Step_UpDown& other) : Step(other), text(other.text), hand(other.hand) {}

    engine::Text* text = nullptr;
    engine::GameObject* hand = nullptr;

    void SetLoadData(const TutorialData& data, std::function<void()> callback, const engine::Transform* player);
    // Heights are cells above the play area's bottom, as the course's slots are.
    void SetPlayArea(float bottom, float cell) {
        bottom_ = bottom;
        cell_ = cell > 0 ? cell : 1;
    }
    Mode mode() const { return mode_; }

    void Update() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Beckon(float from, float to, float wait);

    Mode mode_ = Mode::Done;
    const engine::Transform* player_ = nullptr;
    engine::Sequence handLoop_;
    float bottom_ = -3.6f, cell_ = 0.6f;
};

}  // namespace zuli
