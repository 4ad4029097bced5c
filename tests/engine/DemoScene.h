#pragma once

#include <memory>
#include <string>

namespace engine {

class Engine;
struct DemoScene;

// A small scene that exercises the engine core end to end: a ball falls through a trigger gate
// onto a floor, a routine ticks on game time and a tween swings a marker out and back twice.
class DemoSceneRunner {
public:
    explicit DemoSceneRunner(engine::Engine& engine);
    ~DemoSceneRunner();

    // One line: frames, game time, where the ball is and what it met.
    std::string Summary() const;
    // True once the ball lies on the floor, went through the gate and the routine ran out.
    bool Finished() const;

private:
    engine::Engine& engine_;
    std::unique_ptr<DemoScene> scene_;
};

}  // namespace engine
