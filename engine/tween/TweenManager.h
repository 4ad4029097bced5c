#pragma once

namespace engine {

class GameObject;

// Steps every live tween once per frame, on scaled or unscaled time.
class TweenManager {
public:
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills the tweens linked to an object that is being destroyed.
    void OnObjectDestroyed(const GameObject& object);
};

}  // namespace engine
