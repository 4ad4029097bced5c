/*
 * Keeps the volume and mute settings common to the backends, calling ApplyVolumes after each
 * change, and chooses the backend to open.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"

namespace engine {

void AudioDevice::SetGroupVolume(AudioGroup group, float volume) {
    groupVolumes_[static_cast<size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

void AudioDevice::SetMute(bool muted) {
    muted_ = muted;
    ApplyVolumes();
}

void AudioDevice::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

float AudioDevice::Effective(AudioGroup group, float volume) const {
    if (muted_) return 0;
    return std::clamp(volume, 0.0f, 1.0f) * groupVolume(group) * masterVolume_;
}

std::unique_ptr<AudioDevice> OpenAudioDevice(const AssetSource* assets, std::string* error) {
    std::string reason;
    if (auto mixer = MixerAudioDevice::Open(assets, &reason)) return mixer;
    // Set even though a usable silent device is returned.
    if (error) *error = reason;
    return std::make_unique<SilentAudioDevice>(assets);
}

}  // namespace engine
