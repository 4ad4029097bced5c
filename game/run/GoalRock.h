#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class CloneMap;
class RectTransform;
class Text;
}  // namespace engine

namespace zuli {

class Decimal;

// The goal panel shown while the goal scenery passes: the score, the time left and the bonus.
class GoalRock : public engine::Component {
public:
    engine::RectTransform* RectTransform_ = nullptr;
    engine::Text* ScoreText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* AddText = nullptr;
    // The canvas rectangle positions are worked out in; the game screen's when not set.
    engine::RectTransform* CanvasRect = nullptr;

    void SetGoal(const Decimal& _Score, int _Time, float _AddTime);
    // Places the panel over a world position (main camera).
    void UpdateGoal(engine::Vector3 Pos);

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::string text_, number_;
};

}  // namespace zuli
