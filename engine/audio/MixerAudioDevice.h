#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerVoice.h"

namespace engine {

// Sound through SDL_mixer: music streams from its clip's bytes on the mixer's music channel,
// effects and voices are decoded once into chunks and mixed on a fixed set of channels, each
// read at its own pitch and start point. Only one can be open at a time, as SDL_mixer has one
// output.
class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    // Null, with the reason in *error, when SDL finds no sound device or one is open already.
    static std::unique_ptr<MixerAudioDevice> Open(const AssetSource* assets, std::string* error = nullptr);
    ~MixerAudioDevice() override;

    bool silent() const override { return false; }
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

    // The mixer's own volume of the channel (0..128), for tests; -1 for a stale handle.
    int MixerVolume(AudioChannel channel) const;
    int outputFrequency() const { return frequency_; }

protected:
    void ApplyVolumes() override;

private:
    struct Clip {
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;  // decoded on first play as an effect
        Mix_Music* music = nullptr;  // opened on first play as music; streams from bytes
    };
    struct Channel {
        uint32_t generation = 0;
        AudioGroup group = AudioGroup::Effect;
        float volume = 1;
        const Clip* clip = nullptr;
        MixerVoice voice;
    };

    explicit MixerAudioDevice(const AssetSource* assets);
    Clip* Find(std::string_view name, bool load);
    Mix_Chunk* ChunkOf(std::string_view name, Clip& clip);
    int SlotOf(AudioChannel channel) const;
    int FreeSlot();
    int Mix(float level) const;

    const AssetSource* assets_;
    int frequency_ = 0;
    int outputChannels_ = 0;
    Uint16 format_ = 0;
    std::map<std::string, Clip, std::less<>> clips_;
    Channel channels_[kChannels];
    const Clip* musicClip_ = nullptr;
    float musicVolume_ = 1;
};

}  // namespace engine
