/*
 * Static helpers that attach objects under a parent, drive a value over unscaled time and look up
 * a language's name.
 */
#include "game/frame/GlobalUtils.h"

#include "game/frame/Language.h"
#include "game/frame/LocalString.h"
#include "game/frame/RealTime.h"

namespace zuli {

void GlobalUtils::SetParent(engine::GameObject& child, engine::GameObject& parent) {
    SetParent(child.transform(), parent.transform());
}

void GlobalUtils::SetParent(engine::Transform& child, engine::Transform& parent) {
    child.SetParent(&parent, false);
    // Set after attaching, because these values are relative to the new parent.
    child.SetLocalPosition(engine::Vector3::Zero());
    child.SetLocalEulerAngles(engine::Vector3::Zero());
    child.SetLocalScale(engine::Vector3::One());
}

engine::Routine GlobalUtils::CustomTweenValue(std::function<void(float)> action, float duration, float from,
                                              float to) {
    action(from);
    float t = 0;
    for (;;) {
        t += RealTime::deltaTime();
        // Testing for the end before dividing keeps a duration of 0 from dividing by zero: action
        // gets from, then to, without waiting a frame.
        if (t >= duration) {
            action(to);
            co_return;
        }
        action(from + (to - from) * t / duration);
        co_await engine::NextFrame();
    }
}

std::string GlobalUtils::GetLanguage(int lang) { return LocalString::Get(LanguageNameKey(lang)); }

}  // namespace zuli
