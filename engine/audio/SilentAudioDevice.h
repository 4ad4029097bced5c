#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Plays nothing but keeps the state a real device would: which sounds run, at what volume,
// and for how long by the clips' lengths, advanced by the caller's own clock. Every call is
// written down for tests to read.
class SilentAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    struct Call {
        std::string what;  // "PlayMusic", "StopMusic", "PlayEffect", "Stop", "Pause", "Resume", ...
        std::string clip;
        AudioGroup group = AudioGroup::Effect;
        bool loop = false;
        float volume = 0;
        float startSeconds = 0;
        AudioChannel channel = kNoChannel;
        float pitch = 1;
    };

    explicit SilentAudioDevice(const AssetSource* assets = nullptr) : assets_(assets) {}

    bool silent() const override { return true; }
    bool AddClip(std::string_view name, std::vector<uint8_t> bytes) override;
    bool LoadClip(std::string_view name) override;
    void ReleaseClip(std::string_view name) override;
    float ClipLength(std::string_view name) override;

    bool PlayMusic(std::string_view clip, bool loop, float volume, float startSeconds = 0) override;
    void StopMusic() override;
    void PauseMusic(bool paused) override;
    bool IsMusicPlaying() const override;
    void SetMusicVolume(float volume) override;

    AudioChannel PlayEffect(std::string_view clip, AudioGroup group, bool loop, float volume,
                            float startSeconds = 0, float pitch = 1) override;
    void SetPitch(AudioChannel channel, float pitch) override;
    void Stop(AudioChannel channel) override;
    void Pause(AudioChannel channel, bool paused) override;
    bool IsPlaying(AudioChannel channel) const override;
    void SetVolume(AudioChannel channel, float volume) override;
    void StopAll() override;

    // Moves every running sound on; sounds of known length that reach their end stop, unless
    // they loop.
    void Advance(float seconds);

    // The level the channel would sound at now (its volume, its group's, the mute); 0 when
    // it plays nothing.
    float EffectiveVolume(AudioChannel channel) const;
    float EffectiveMusicVolume() const;
    float Pitch(AudioChannel channel) const;
    const std::string& musicClip() const { return music_.clip; }
    int playingCount() const;

    const std::vector<Call>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // Headless runs switch the notes off: a run plays sounds without end.
    void SetRecordCalls(bool record) { recordCalls_ = record; }

protected:
    void ApplyVolumes() override {}

private:
    struct Voice {
        bool active = false;
        bool paused = false;
        bool loop = false;
        std::string clip;
        AudioGroup group = AudioGroup::Effect;
        float volume = 0;
        float pitch = 1;
        float position = 0;
        float length = 0;
        uint32_t generation = 0;
    };

    const Voice* Find(AudioChannel channel) const;
    Voice* Find(AudioChannel channel);
    void Record(const char* what, std::string_view clip, AudioGroup group, bool loop, float volume, float start,
                AudioChannel channel);
    static void Advance(Voice& voice, float seconds);

    const AssetSource* assets_;
    std::map<std::string, float, std::less<>> clips_;  // name -> length
    Voice voices_[kChannels];
    Voice music_;
    std::vector<Call> calls_;
    bool recordCalls_ = true;
};

}  // namespace engine
