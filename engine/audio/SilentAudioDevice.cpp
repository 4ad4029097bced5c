/*
 * Simulates playback without output: a fixed array of voices plus one music voice hold volume,
 * pitch and position, and move on as the caller advances the clock. Clips are reduced to a length
 * in seconds, which a voice copies when it starts, so releasing or replacing a clip leaves running
 * sounds alone. Handles combine a slot with a generation, and the private lookup rejects those
 * whose slot has gone idle or been reused. Play, stop and pause requests are noted even when they
 * fail or meet a stale handle.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Wav.h"
#include "engine/core/AssetSource.h"

namespace engine {

namespace {

// Packs both numbers into one handle: slot 3 in generation 2 gives 2 * 32 + 3 = 67, and 67 % 32
// finds slot 3 again.
AudioChannel VoiceHandle(int slot, uint32_t generation) {
    return static_cast<AudioChannel>(generation) * SilentAudioDevice::kChannels + slot;
}

}  // namespace

bool SilentAudioDevice::AddClip(std::string_view name, std::vector<uint8_t> bytes) {
    if (bytes.empty()) {
        lastError_ = "sound has no data: " + std::string(name);
        return false;
    }
    // Data that is not a readable WAVE is still accepted, with length 0, which Advance takes as
    // unknown: such a sound runs until it is stopped.
    const auto info = ReadWavInfo(bytes);
    clips_[std::string(name)] = info ? info->seconds() : 0.0f;
    return true;
}

bool SilentAudioDevice::LoadClip(std::string_view name) {
    // A known name returns before the source is asked, so clips given through AddClip work with no
    // asset source at all.
    if (clips_.find(name) != clips_.end()) return true;
    auto bytes = assets_ ? assets_->Read(name) : std::nullopt;
    if (!bytes) {
        lastError_ = "sound not found: " + std::string(name);
        return false;
    }
    return AddClip(name, std::move(*bytes));
}

void SilentAudioDevice::ReleaseClip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) clips_.erase(it);
}

float SilentAudioDevice::ClipLength(std::string_view name) {
    if (!LoadClip(name)) return 0;
    return clips_.find(name)->second;
}

void SilentAudioDevice::Record(const char* what, std::string_view clip, AudioGroup group, bool loop, float volume,
                               float start, AudioChannel channel) {
    if (!recordCalls_) return;
    calls_.push_back({what, std::string(clip), group, loop, volume, start, channel});
}

bool SilentAudioDevice::PlayMusic(std::string_view clip, bool loop, float volume, float startSeconds) {
    // Noted before loading, so a failed request shows up too; the music already running is then
    // left as it was.
    Record("PlayMusic", clip, AudioGroup::Music, loop, volume, startSeconds, kNoChannel);
    if (!LoadClip(clip)) return false;
    music_.active = true;
    music_.paused = false;
    music_.loop = loop;
    music_.clip.assign(clip);
    music_.group = AudioGroup::Music;
    music_.volume = std::clamp(volume, 0.0f, 1.0f);
    music_.length = clips_.find(clip)->second;
    music_.position = 0;
    // Must follow the active and paused flags, as Advance ignores a voice that is idle or paused.
    // Starting a looping 10-second clip at 12 lands on 2; without the loop it ends at once, though
    // the call still returns true.
    Advance(music_, std::max(0.0f, startSeconds));
    ++musicSerial_;
    return true;
}

void SilentAudioDevice::StopMusic() {
    Record("StopMusic", music_.clip, AudioGroup::Music, false, 0, 0, kNoChannel);
    music_.active = false;
}

void SilentAudioDevice::PauseMusic(bool paused) {
    Record(paused ? "PauseMusic" : "ResumeMusic", music_.clip, AudioGroup::Music, false, 0, 0, kNoChannel);
    music_.paused = paused;
}

bool SilentAudioDevice::IsMusicPlaying() const { return music_.active && !music_.paused; }

void SilentAudioDevice::SetMusicVolume(float volume) { music_.volume = std::clamp(volume, 0.0f, 1.0f); }

AudioChannel SilentAudioDevice::PlayEffect(std::string_view clip, AudioGroup group, bool loop, float volume,
                                           float startSeconds, float pitch) {
    AudioChannel handle = kNoChannel;
    if (LoadClip(clip)) {
        for (int slot = 0; slot < kChannels; ++slot) {
            Voice& v = voices_[slot];
            if (v.active) continue;
            v.active = true;
            v.paused = false;
            v.loop = loop;
            v.clip.assign(clip);
            // Effects cannot join the music group; the note below keeps the group the caller asked
            // for.
            v.group = group == AudioGroup::Music ? AudioGroup::Effect : group;
            v.volume = std::clamp(volume, 0.0f, 1.0f);
            v.pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.1f, 4.0f) : 1.0f;
            v.length = clips_.find(clip)->second;
            v.position = 0;
            // A new generation for each use of the slot makes handles to its earlier sounds stale.
            ++v.generation;
            Advance(v, std::max(0.0f, startSeconds));
            handle = VoiceHandle(slot, v.generation);
            break;
        }
    }
    // Comes after the search so that the note holds the handle, or kNoChannel when the clip is
    // missing or all slots are busy.
    Record("PlayEffect", clip, group, loop, volume, startSeconds, handle);
    // Keeps the pitch as requested, before clamping. Without recording there may be no last call
    // to write to.
    if (recordCalls_) calls_.back().pitch = pitch;
    return handle;
}

const SilentAudioDevice::Voice* SilentAudioDevice::Find(AudioChannel channel) const {
    if (channel < 0) return nullptr;
    const Voice& v = voices_[channel % kChannels];
    // Rebuilding the handle from the slot's current generation exposes an old one: 67 no longer
    // matches once slot 3 reaches generation 3, where the handle is 99.
    if (!v.active || VoiceHandle(static_cast<int>(channel % kChannels), v.generation) != channel) return nullptr;
    return &v;
}

SilentAudioDevice::Voice* SilentAudioDevice::Find(AudioChannel channel) {
    return const_cast<Voice*>(static_cast<const SilentAudioDevice*>(this)->Find(channel));
}

void SilentAudioDevice::Stop(AudioChannel channel) {
    Voice* v = Find(channel);
    Record("Stop", v ? v->clip : std::string_view{}, v ? v->group : AudioGroup::Effect, false, 0, 0, channel);
    if (v) v->active = false;
}

void SilentAudioDevice::Pause(AudioChannel channel, bool paused) {
    Voice* v = Find(channel);
    Record(paused ? "Pause" : "Resume", v ? v->clip : std::string_view{}, v ? v->group : AudioGroup::Effect, false,
           0, 0, channel);
    if (v) v->paused = paused;
}

bool SilentAudioDevice::IsPlaying(AudioChannel channel) const {
    const Voice* v = Find(channel);
    return v && !v->paused;
}

void SilentAudioDevice::SetVolume(AudioChannel channel, float volume) {
    if (Voice* v = Find(channel)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioDevice::SetPitch(AudioChannel channel, float pitch) {
    // Clamping would let NaN through, so values that are not finite fall back to normal pitch.
    if (Voice* v = Find(channel)) v->pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.1f, 4.0f) : 1.0f;
}

float SilentAudioDevice::Pitch(AudioChannel channel) const {
    const Voice* v = Find(channel);
    // No live voice can have pitch 0, as the lowest is 0.1, so 0 marks a stale handle.
    return v ? v->pitch : 0.0f;
}

void SilentAudioDevice::StopAll() {
    Record("StopAll", {}, AudioGroup::Effect, false, 0, 0, kNoChannel);
    for (Voice& v : voices_) v.active = false;
    music_.active = false;
}

void SilentAudioDevice::Advance(Voice& v, float seconds) {
    if (!v.active || v.paused) return;
    // Position counts seconds of the clip, not of the clock: at pitch 2, half a second moves it by
    // one.
    v.position += seconds * v.pitch;
    if (v.length <= 0 || v.position < v.length) return;
    // Keeps the overshoot, even over several rounds: a 2-second loop that reaches 4.5 continues at
    // 0.5.
    if (v.loop) v.position = std::fmod(v.position, v.length);
    else v.active = false;
}

void SilentAudioDevice::Advance(float seconds) {
    for (Voice& v : voices_) Advance(v, seconds);
    Advance(music_, seconds);
}

float SilentAudioDevice::EffectiveVolume(AudioChannel channel) const {
    const Voice* v = Find(channel);
    return v ? Effective(v->group, v->volume) : 0.0f;
}

float SilentAudioDevice::EffectiveMusicVolume() const {
    return music_.active ? Effective(AudioGroup::Music, music_.volume) : 0.0f;
}

int SilentAudioDevice::playingCount() const {
    // Music is not counted, nor are paused voices, though these still hold their slots.
    return static_cast<int>(std::count_if(std::begin(voices_), std::end(voices_),
                                          [](const Voice& v) { return v.active && !v.paused; }));
}

}  // namespace engine
