#pragma once

#include <string>

#include "game/run/tutorial/Step.h"

namespace engine {
class Text;
}

namespace zuli {

// A task with a goal count: coins, a companion, a fever dash, a goal or a magnet.
class Step_GetCoin : public Step {
public:
    Step_GetCoin() = default;
    Step_GetCoin(const Step_GetCoin& other) : Step(other), text(other.text) {}

    engine::Text* text = nullptr;

    void SetLoadData(const TutorialData& data, std::function<void()> callback);
    // One event of kind; counts when it is the step's kind.
    void AddCnt(eTutorialType kind);
    int count() const { return count_; }

    void OnCloned(const engine::CloneMap& map) override;

private:
    void Refresh();

    int count_ = 0;
    std::string text_;
};

}  // namespace zuli
