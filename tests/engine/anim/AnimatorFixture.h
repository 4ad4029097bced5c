/*
 * Gives animator tests a ready scene: an engine, one object with a sprite recorder and an
 * Animator, and a parsed controller set on it. A test moves time with Frame, then reads State or
 * the recorded sprites. The controller text also serves the template tests, so a change to its
 * skins, frames or timings shifts the values expected there.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace engine_test {

// A sprite stand-in that keeps every sprite it was given.
struct SpriteProbe : engine::Component, engine::AnimationTarget {
    void SetAnimationSprite(const std::string& path) override { shown.push_back(path); }
    // An empty string stands for no sprite yet, as back() on an empty vector is undefined.
    std::string last() const { return shown.empty() ? "" : shown.back(); }
    std::vector<std::string> shown;
};

// Swim has 4 frames at 4 a second, so its sprites and its curve both last 1 s. State names need
// not match clip names: Rest plays Squash, which has curves and no frames.
inline const char* kZuliController = R"({
  "parameters": {"Hit": "trigger", "Grounded": "bool", "Speed": "float", "Level": "int"},
  "skins": {"Default": "Zuli/Default/", "Gold": "Zuli/Gold/"},
  "clips": {
    "Swim": {"frames": ["swim_1", "swim_2", "swim_3", "swim_4"], "fps": 4, "loop": true,
             "curves": [{"property": "position.y", "keys": [[0, 0], [0.5, 1], [1, 0]]}]},
    "Hit": {"frames": ["hit_1", "hit_2"], "fps": 4, "loop": false},
    "Die": {"frames": ["die_1", "die_2"], "fps": 4, "loop": false},
    "Squash": {"loop": false, "curves": [{"property": "scale.y", "keys": [[0, 1], [0.5, 0.5]]},
                                         {"property": "rotation", "keys": [[0, 0], [0.5, 90]]}]}
  },
  "states": [
    {"name": "Swim", "clip": "Swim",
     "transitions": [{"to": "Rest", "conditions": [{"bool": "Grounded", "is": true}, {"float": "Speed", "less": 0.1}]}]},
    {"name": "Hit", "clip": "Hit", "transitions": [{"to": "Swim", "exitTime": 1}]},
    {"name": "Die", "clip": "Die"},
    {"name": "Rest", "clip": "Squash", "transitions": [{"to": "Swim", "conditions": [{"int": "Level", "equals": 2}]}]}
  ],
  "anyState": [{"to": "Hit", "trigger": "Hit"}]
})";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        auto parsed = engine::ParseAnimatorController("Anim/Zuli", kZuliController);
        // EXPECT rather than ASSERT, because gtest's fatal checks return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(parsed) << parsed.error();
        controller = parsed.value();
        look = &engine.CreateGameObject("look");
        sprite = &look->AddComponent<SpriteProbe>();
        animator = &look->AddComponent<engine::Animator>();
        animator->SetController(controller);
    }

    // A quarter second: one sprite frame at 4 frames a second.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Step(0.25f);
    }
    std::string State() const { return std::string(animator->GetCurrentAnimatorStateInfo().name); }

    engine::Engine engine;
    engine::AnimatorControllerPtr controller;
    // This pointer and the two below are borrowed: the engine owns the object and its components,
    // and they dangle once it is destroyed.
    engine::GameObject* look = nullptr;
    SpriteProbe* sprite = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace engine_test
