#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>

namespace engine {

// What one mixer channel plays, read from its chunk at any pitch by SDL_mixer's effect hook
// on the audio thread. The channel itself loops the chunk without end as a carrier; the hook
// writes the real samples over it and says when a sound that does not loop has ended.
class MixerVoice {
public:
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 4.0f;

    // Only while the channel is halted: the audio thread does not read it then.
    void Begin(const Mix_Chunk& chunk, int channels, bool loop, float pitch, double startFrame);
    void SetPitch(float pitch);
    float pitch() const { return pitch_.load(std::memory_order_relaxed); }
    bool ended() const { return ended_.load(std::memory_order_acquire); }

    // Mix_EffectFunc_t; udata is the voice.
    static void Effect(int channel, void* stream, int length, void* udata);

private:
    void Fill(int16_t* out, int frames);

    const int16_t* samples_ = nullptr;
    uint32_t frames_ = 0;
    int channels_ = 2;
    bool loop_ = false;
    double position_ = 0;  // in source frames
    std::atomic<float> pitch_{1};
    std::atomic<bool> ended_{true};
};

}  // namespace engine
