#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "game/frame/MonoSingleton.h"

namespace zuli {

class GlobalUtils : public MonoSingletonDontDestroyed<GlobalUtils> {
public:
    // Attaches child under parent with local position zero, no rotation and scale one.
    static void SetParent(engine::GameObject& child, engine::GameObject& parent);
    static void SetParent(engine::Transform& child, engine::Transform& parent);

    // A routine: action(from) at once, then each frame the value after the unscaled time so
    // far, ending with action(to) once duration has passed.
    static engine::Routine CustomTweenValue(std::function<void(float)> action, float duration, float from,
                                            float to);

    // The localised name of a language; a number outside 0 to 12 gives English's name.
    static std::string GetLanguage(int lang);
};

}  // namespace zuli
