#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/template/TemplateResult.h"

namespace engine {

// The id of a state or parameter name, so frequent calls need not compare texts.
int32_t AnimatorStringToHash(std::string_view name);

enum class AnimatorParameterType : uint8_t { Trigger, Bool, Float, Int };

struct AnimatorParameter {
    std::string name;
    int32_t hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
};

enum class ConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEquals };

// One test of a parameter; a trigger or a true bool is If, a false bool IfNot.
struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int to = -1;  // state index
    // Normalized time of the source state from which the transition may be taken; < 0: none.
    float exitTime = -1;
    bool canTransitionToSelf = false;  // any-state transitions only
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    int32_t hash = 0;
    int clip = -1;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

// A skin: the folder its sprites come from, and every frame's full sprite path in it.
struct AnimatorSkin {
    std::string name;
    std::string folder;
    std::vector<std::string> paths;  // per clip, from clipFrameStart
};

// States with a clip each, the transitions between them on parameters and exit times, and the
// looks (skins) the clips' sprites come in. Shared by every Animator that plays it.
class AnimatorController {
public:
    std::string path;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<int> clipFrameStart;  // where each clip's frames begin in a skin's paths
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;  // checked before the current state's own
    std::vector<AnimatorSkin> skins;
    int defaultState = 0;
    int defaultSkin = 0;

    int FindParameter(int32_t hash) const;
    int FindState(int32_t hash) const;
    int FindSkin(std::string_view name) const;
    const std::string& SpritePath(int skin, int clip, int frame) const {
        return skins[static_cast<size_t>(skin)].paths[static_cast<size_t>(clipFrameStart[static_cast<size_t>(clip)] + frame)];
    }
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// Reads a controller from JSON (comments allowed):
//   {
//     "parameters": {"Hit": "trigger", "Grounded": "bool", "Speed": "float", "Level": "int"},
//     "skins": {"Default": "Sprites/Hero/Default/", "Gold": "Sprites/Hero/Gold/"},
//     "defaultSkin": "Default",            optional: the first skin; no skins: names are paths
//     "clips": {
//       "Swim": {"frames": ["swim_01.svg", "swim_02.svg"], "fps": 8, "loop": true,
//                "curves": [{"property": "position.y", "smooth": true,
//                            "keys": [[0, 0], [0.125, 0.1], [0.25, 0]]}]},
//       "Hit": {"frames": ["hit_01.svg"], "fps": 10, "loop": false, "length": 0.5}
//     },
//     "defaultState": "Swim",              optional: the first state
//     "states": [
//       {"name": "Swim", "clip": "Swim", "speed": 1,
//        "transitions": [{"to": "Hit", "trigger": "Hit"},
//                        {"to": "Rest", "conditions": [{"bool": "Grounded", "is": true},
//                                                      {"float": "Speed", "less": 0.1}]}]},
//       {"name": "Hit", "clip": "Hit", "transitions": [{"to": "Swim", "exitTime": 1}]}
//     ],
//     "anyState": [{"to": "Hit", "trigger": "Hit", "canTransitionToSelf": true}]
//   }
// Curve properties: "position.x", "position.y", "rotation" (degrees), "scale", "scale.x",
// "scale.y"; positions and rotation add to the object's pose, scales multiply it. A clip's
// length is its "length", or its frames at its fps, or its longest curve.
// Conditions: {"trigger": p}, {"bool": p, "is": b}, {"float"|"int": p, "greater"|"less": v},
// {"int": p, "equals"|"notEquals": v}.
TemplateResult<AnimatorControllerPtr> ParseAnimatorController(std::string_view path, std::string_view json);

}  // namespace engine
