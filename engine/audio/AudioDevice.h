#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetSource;

// The channel groups, each with its own volume: music streams on the one music channel,
// effects and voice lines play on mixing channels.
enum class AudioGroup : uint8_t { Music = 0, Effect = 1, Voice = 2 };
constexpr int kAudioGroups = 3;

// A playing sound. A handle outlives its sound safely: once the channel plays something
// else, the old handle no longer reaches it.
using AudioChannel = int64_t;
constexpr AudioChannel kNoChannel = -1;

// Where sounds go. Clips are found by name (a resource path such as "sound/Eff_Goal.wav"),
// read through the asset source on first use or added from bytes, and kept for later plays.
// Volumes are 0..1; what a channel plays at is its own volume times its group's times the
// master volume, or nothing while muted.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True for a backend that makes no sound (headless runs, no sound device).
    virtual bool silent() const = 0;

    // Decodes and keeps a clip; false with lastError when the bytes are no sound we read.
    virtual bool AddClip(std::string_view name, std::vector<uint8_t> bytes) = 0;
    // Loads the clip when needed; false when it cannot be found or read.
    virtual bool LoadClip(std::string_view name) = 0;
    virtual void ReleaseClip(std::string_view name) = 0;
    // Seconds; 0 for an unknown clip.
    virtual float ClipLength(std::string_view name) = 0;

    virtual bool PlayMusic(std::string_view clip, bool loop, float volume, float startSeconds = 0) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic(bool paused) = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual void SetMusicVolume(float volume) = 0;

    // kNoChannel when the clip is missing or every channel is busy. Pitch 2 plays twice as
    // fast and an octave up.
    virtual AudioChannel PlayEffect(std::string_view clip, AudioGroup group, bool loop, float volume,
                                    float startSeconds = 0, float pitch = 1) = 0;
    virtual void SetPitch(AudioChannel channel, float pitch) = 0;
    virtual void Stop(AudioChannel channel) = 0;
    virtual void Pause(AudioChannel channel, bool paused) = 0;
    // Paused sounds are not playing.
    virtual bool IsPlaying(AudioChannel channel) const = 0;
    virtual void SetVolume(AudioChannel channel, float volume) = 0;
    virtual void StopAll() = 0;

    void SetGroupVolume(AudioGroup group, float volume);
    float groupVolume(AudioGroup group) const { return groupVolumes_[static_cast<size_t>(group)]; }
    void SetMute(bool muted);
    bool muted() const { return muted_; }
    // The listener's volume over every group, 1 unless set.
    void SetMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    const std::string& lastError() const { return lastError_; }
    // Counts music starts, so whoever started the music can tell it is still theirs.
    uint64_t musicSerial() const { return musicSerial_; }

protected:
    AudioDevice() = default;
    // Group volumes or the mute changed: running sounds take the new levels.
    virtual void ApplyVolumes() = 0;
    // What a sound of group at volume plays at now.
    float Effective(AudioGroup group, float volume) const;

    std::string lastError_;
    uint64_t musicSerial_ = 0;

private:
    std::array<float, kAudioGroups> groupVolumes_{1, 1, 1};
    bool muted_ = false;
    float masterVolume_ = 1;
};

// The SDL_mixer device, or the silent one when no sound device opens (the reason in *error).
std::unique_ptr<AudioDevice> OpenAudioDevice(const AssetSource* assets, std::string* error = nullptr);

}  // namespace engine
