/*
 * Turns seconds of play into a sprite frame index and a pose offset; both go through ClipTime, so
 * frames and curves agree on looping and on the end of the clip.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>

namespace engine {

float AnimationClip::ClipTime(float t) const {
    if (length <= 0) return 0;
    if (!loop) return t < length ? t : length;
    // fmod keeps the sign of t: with length 1, -0.25 stays -0.25 and then becomes 0.75.
    const float wrapped = std::fmod(t, length);
    return wrapped < 0 ? wrapped + length : wrapped;
}

int AnimationClip::FrameAt(float t) const {
    if (frames.empty()) return -1;
    const int count = static_cast<int>(frames.size());
    // A hair of slack, so a frame boundary reached by summed frame times is not missed.
    const auto frame = static_cast<int64_t>(std::floor(ClipTime(t) * fps + 1e-4f));
    if (frame < 0) return 0;
    // Time past the last frame holds it: 8 frames at 12 fps show frame 7 from 0.58 s on.
    return frame >= count ? count - 1 : static_cast<int>(frame);
}

PoseOffset AnimationClip::PoseAt(float t) const {
    PoseOffset pose;
    const float at = ClipTime(t);
    for (const ClipCurve& c : curves) {
        const float v = c.curve.Evaluate(at);
        switch (c.property) {
            case CurveProperty::PositionX: pose.x += v; break;
            case CurveProperty::PositionY: pose.y += v; break;
            case CurveProperty::Rotation: pose.rotation += v; break;
            case CurveProperty::Scale: pose.scaleX *= v; pose.scaleY *= v; break;
            case CurveProperty::ScaleX: pose.scaleX *= v; break;
            case CurveProperty::ScaleY: pose.scaleY *= v; break;
        }
    }
    return pose;
}

}  // namespace engine
