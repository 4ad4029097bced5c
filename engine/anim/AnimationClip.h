#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

// What a motion curve moves, relative to the object's own pose.
enum class CurveProperty : uint8_t { PositionX, PositionY, Rotation, Scale, ScaleX, ScaleY };

struct ClipCurve {
    CurveProperty property = CurveProperty::PositionY;
    AnimationCurve curve;
};

// Offsets a clip adds to its object's pose at one moment.
struct PoseOffset {
    float x = 0, y = 0;
    float rotation = 0;  // degrees
    float scaleX = 1, scaleY = 1;
    bool operator==(const PoseOffset&) const = default;
};

// Sprite frames at a frame rate and motion curves over the clip's length, once or looping.
struct AnimationClip {
    std::string name;
    std::vector<std::string> frames;  // sprite names, completed by the skin's folder
    float fps = 12;
    bool loop = true;
    float length = 0;  // seconds; 0 plays its end at once
    std::vector<ClipCurve> curves;

    // The time inside the clip after playing for t seconds.
    float ClipTime(float t) const;
    // The frame shown after playing for t seconds, or -1 without frames.
    int FrameAt(float t) const;
    PoseOffset PoseAt(float t) const;
};

}  // namespace engine
