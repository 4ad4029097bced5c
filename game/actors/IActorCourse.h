#pragma once

#include <string_view>

namespace zuli {

// What a course actor reads of the run each frame; the run controller's side implements it,
// so actors never include the run's headers.
class IActorCourse {
public:
    virtual ~IActorCourse() = default;
    // Course speed, world units per second.
    virtual float GetMoveObject() const = 0;
    virtual float WidthLeft() const = 0;
    virtual float WidthRight() const = 0;
    virtual bool IsGamePlaying() const = 0;
    // A coin of this course type was collected: its value and the fever count.
    virtual void AddHitCoin(int /*type*/) {}
    // A sound effect by its key; by default the sound manager's, when there is one.
    virtual void PlaySound(std::string_view name);
};

}  // namespace zuli
