#pragma once

namespace engine {

class Engine;

// The Box2D world of the engine: steps on the fixed clock and delivers contacts.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
    // One fixed step: sync moved transforms into bodies, simulate, write bodies back,
    // deliver contact callbacks.
    void Step(float fixedDeltaTime);

private:
    Engine& engine_;
};

}  // namespace engine
