#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/NotCopied.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class CloneMap;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace zuli {

// A note that rises or sinks over the course: a time change, a "nice" picture or a score.
class HeadUp : public engine::Component {
public:
    engine::Text* TimeText = nullptr;
    engine::Text* ScoreText = nullptr;
    engine::GameObject* NiceObj = nullptr;
    float MoveTime = 1;
    float MoveDis = 3;
    engine::NotCopied<engine::RoutineHandle> moveRoutine;
    engine::NotCopied<engine::TweenHandle> scoreTween;

    // The time text only, green and rising (added) or red and sinking.
    void SetTime(bool added, std::string_view text);
    // The picture only; the note rises.
    void SetNice();
    // The score text only: it pops in, stays a second and goes.
    void SetScore(std::string_view text);
    void Hide();

    engine::RectTransform* rect() const;
    void OnCloned(const engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowOnly(engine::GameObject* shown);
    void StartMove(bool up);
    engine::Routine Move(bool up);
    // A note shown in the frame it was taken wakes at the frame's end: its move starts then.
    enum class PendingMove { None, Up, Down };
    PendingMove pending_ = PendingMove::None;
};

}  // namespace zuli
