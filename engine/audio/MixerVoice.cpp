/*
 * Resamples a chunk block by block on the audio thread. Begin sets the source and start while the
 * channel is halted; Effect then turns each buffer's byte length into frames for Fill, which
 * writes over the buffer and advances position_. Pitch and the ended flag are atomic because both
 * threads use them.
 */
#include "engine/audio/MixerVoice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

void MixerVoice::Begin(const Mix_Chunk& chunk, int channels, bool loop, float pitch, double startFrame) {
    samples_ = reinterpret_cast<const int16_t*>(chunk.abuf);
    channels_ = std::max(1, channels);
    frames_ = chunk.alen / static_cast<Uint32>(2 * channels_);
    loop_ = loop;
    position_ = std::max(0.0, startFrame);
    SetPitch(pitch);
    ended_.store(frames_ == 0 || position_ >= frames_, std::memory_order_release);
}

void MixerVoice::SetPitch(float pitch) {
    pitch_.store(std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f, std::memory_order_relaxed);
}

void MixerVoice::Effect(int, void* stream, int length, void* udata) {
    auto* voice = static_cast<MixerVoice*>(udata);
    voice->Fill(static_cast<int16_t*>(stream), length / (2 * voice->channels_));
}

void MixerVoice::Fill(int16_t* out, int frames) {
    const float step = pitch();
    int f = 0;
    for (; f < frames && !ended_.load(std::memory_order_relaxed); ++f) {
        const auto i = static_cast<uint32_t>(position_);
        const float t = static_cast<float>(position_ - i);
        // The last frame blends into frame 0 when looping and into itself otherwise, so the read
        // stays inside the chunk. At position 2.5, frames of 100 and 200 give 150.
        const uint32_t next = i + 1 < frames_ ? i + 1 : (loop_ ? 0 : i);
        for (int c = 0; c < channels_; ++c) {
            const float a = samples_[i * channels_ + c], b = samples_[next * channels_ + c];
            out[f * channels_ + c] = static_cast<int16_t>(a + (b - a) * t);
        }
        position_ += step;
        if (position_ >= frames_) {
            // Keeps the overshoot so a loop stays in time: with 100 frames, position 101 becomes
            // 1.
            if (loop_) position_ = std::fmod(position_, static_cast<double>(frames_));
            else ended_.store(true, std::memory_order_release);
        }
    }
    // The buffer already holds the carrier's samples, so the rest must be silenced.
    if (f < frames) std::memset(out + f * channels_, 0, static_cast<size_t>(frames - f) * channels_ * 2);
}

}  // namespace engine
