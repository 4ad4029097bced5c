#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace engine {

// The shape of a tween's progress over its normalised time.
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

// Every ease by the name templates give it ("OutQuad"), for the registry's enum fields.
inline const std::initializer_list<std::pair<const char*, Ease>> kEaseNames = {
    {"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},     {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce}, {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
};

// The ease curves as plain functions of t in [0, 1]; each gives 0 at 0 and 1 at 1. Back and
// elastic curves overshoot that range in between.
namespace Easing {

// How far the back curves swing past their ends (about 10 %).
inline constexpr float kBackOvershoot = 1.70158f;

float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);
float InElastic(float t);
float OutElastic(float t);
float InOutElastic(float t);

// The eased value of t; t is clamped to [0, 1], and the ends come back exactly as 0 and 1.
float Evaluate(Ease ease, float t);

}  // namespace Easing

}  // namespace engine
