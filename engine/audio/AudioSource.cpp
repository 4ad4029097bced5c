/*
 * Plays one clip through an AudioDevice, as music or as an effect, at once or after a delay. Play
 * either calls Begin directly or leaves a countdown that Update runs down before calling it.
 * Effects are then reached through channel_, music through musicPlaying_ and a matching serial.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

// Playback state is left out: with a copied channel_, the copy's Stop would end the original's
// sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      group(other.group),
      volume(other.volume),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      pitch(other.pitch),
      device_(other.device_) {}

// A device set on the source wins over the engine's; the result is null when there is neither.
AudioDevice* AudioSource::device() const {
    if (device_) return device_;
    return attached() ? engine().audio() : nullptr;
}

void AudioSource::Play(float delay, float startSeconds) {
    Stop();
    if (clip.empty() || !device()) return;
    if (delay > 0) {
        pending_ = true;
        delayLeft_ = delay;
        pendingStart_ = startSeconds;
        return;
    }
    Begin(startSeconds);
}

void AudioSource::Begin(float startSeconds) {
    AudioDevice* d = device();
    if (!d) return;
    if (group == AudioGroup::Music) {
        musicPlaying_ = d->PlayMusic(clip, loop, volume, startSeconds);
        musicSerial_ = d->musicSerial();
    } else {
        channel_ = d->PlayEffect(clip, group, loop, volume, startSeconds, pitch);
    }
}

void AudioSource::Stop() {
    pending_ = false;
    paused_ = false;
    AudioDevice* d = device();
    if (!d) return;
    if (channel_ != kNoChannel) d->Stop(channel_);
    channel_ = kNoChannel;
    // If another source has started music since, the serials differ and its music is left running.
    if (musicPlaying_ && d->musicSerial() == musicSerial_) d->StopMusic();
    musicPlaying_ = false;
}

void AudioSource::Pause() {
    AudioDevice* d = device();
    if (!d || paused_) return;
    paused_ = true;
    if (channel_ != kNoChannel) d->Pause(channel_, true);
    if (musicPlaying_ && d->musicSerial() == musicSerial_) d->PauseMusic(true);
}

void AudioSource::UnPause() {
    AudioDevice* d = device();
    if (!d || !paused_) return;
    paused_ = false;
    if (channel_ != kNoChannel) d->Pause(channel_, false);
    if (musicPlaying_ && d->musicSerial() == musicSerial_) d->PauseMusic(false);
}

// A sound waiting for its delay counts as playing; a paused one does not.
bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (pending_) return true;
    const AudioDevice* d = device();
    if (!d) return false;
    if (channel_ != kNoChannel) return d->IsPlaying(channel_);
    return musicPlaying_ && d->musicSerial() == musicSerial_ && d->IsMusicPlaying();
}

// The stored value also reaches a delayed sound, since Begin reads it later.
void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    AudioDevice* d = device();
    if (!d) return;
    if (channel_ != kNoChannel) d->SetVolume(channel_, volume);
    if (musicPlaying_ && d->musicSerial() == musicSerial_) d->SetMusicVolume(volume);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    AudioDevice* d = device();
    if (d && channel_ != kNoChannel) d->SetPitch(channel_, pitch);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    // Pausing freezes the countdown: 1 second paused after 0.4 still has 0.6 to go.
    if (!pending_ || paused_) return;
    delayLeft_ -= engine().time().unscaledDeltaTime();
    if (delayLeft_ > 0) return;
    pending_ = false;
    Begin(pendingStart_);
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
