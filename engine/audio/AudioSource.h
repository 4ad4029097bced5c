#pragma once

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

// A sound on an object: its clip by resource path, a group, a volume and a loop flag. It
// plays on the engine's audio device (or one set for it), after an optional delay counted in
// real time as sound is, and stops when the component is disabled or destroyed.
class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy (Instantiate, a pooled template) takes the settings, never the sound playing:
    // stopping the copy must not stop the original.
    AudioSource(const AudioSource& other);

    std::string clip;
    AudioGroup group = AudioGroup::Effect;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays each time it becomes enabled
    // 2 plays twice as fast and an octave up; music always plays at 1.
    float pitch = 1;

    // Null: the engine's device.
    void SetDevice(AudioDevice* device) { device_ = device; }
    AudioDevice* device() const;

    // Plays from startSeconds into the clip, after delay seconds; a sound already playing
    // from this source stops first.
    void Play(float delay = 0, float startSeconds = 0);
    void Stop();
    void Pause();
    void UnPause();
    // True from Play (its delay included) until the sound ends or stops; false while paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // The effect or voice channel playing now, kNoChannel for none (and for music).
    AudioChannel channel() const { return channel_; }
    // Volume and pitch now, reaching a sound that is already playing.
    void SetVolume(float value);
    void SetPitch(float value);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Begin(float startSeconds);

    AudioDevice* device_ = nullptr;
    AudioChannel channel_ = kNoChannel;
    uint64_t musicSerial_ = 0;
    bool musicPlaying_ = false;
    bool pending_ = false;
    bool paused_ = false;
    float delayLeft_ = 0;
    float pendingStart_ = 0;
};

}  // namespace engine
