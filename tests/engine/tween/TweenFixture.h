#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

// An engine stepped at a frame time that sums exactly in floats, so a tween's end falls on a
// frame and not a rounding error beside it.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    engine::TweenManager& tweens() { return engine.tweens(); }
    // A float tweened through a getter and a setter.
    engine::Tween ToValue(float end, float duration) {
        return tweens().To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    // Before the engine, so callbacks heard while the engine shuts down still find them.
    float value = 0;
    std::vector<std::string> log;
    engine::Engine engine;
};
