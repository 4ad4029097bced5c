/*
 * Plays sounds through SDL_mixer: one streamed music track, and effects or voice lines on a fixed
 * set of mixing channels. A clip is kept as raw bytes under its name and decoded the first time it
 * is played, either to a chunk for effects or to a music object for streaming. An effect's chunk
 * loops on its channel merely as a carrier, while a MixerVoice hooked onto that channel does the
 * real playing and decides when the sound has ended. Callers hold handles that combine slot and
 * generation, and each handle is resolved back to a slot before it is used. Channels and the music
 * state point into the clip table, so a clip's users are halted or cleared before it is erased.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Wav.h"
#include "engine/core/AssetSource.h"

namespace engine {

namespace {

// SDL_mixer's state is global to the process, so a second device would share it and close it under
// the first. Set once the mixer opens, cleared by the destructor.
bool gOpen = false;

// The generation is widened to 64 bits before multiplying, so the product cannot overflow. With 8
// channels, for example, slot 3 at generation 2 gives 2 * 8 + 3 = 19; SlotOf gets 3 back from 19 %
// 8.
AudioChannel ChannelHandle(int slot, uint32_t generation) {
    return static_cast<AudioChannel>(generation) * MixerAudioDevice::kChannels + slot;
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(const AssetSource* assets, std::string* error) {
    const auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (gOpen) return fail("the mixer is open already");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no audio: ") + SDL_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The text is copied before the subsystem shuts down, and the shutdown balances the init
        // above, as no device exists yet to do it.
        std::string why = std::string("cannot open the mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(std::move(why));
    }
    gOpen = true;
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(assets));
    // The output may differ from what was asked for; clip lengths and start positions are computed
    // from these actual values.
    Mix_QuerySpec(&device->frequency_, &device->format_, &device->outputChannels_);
    // Voices read chunks as 16-bit samples; SDL converts to that unless the output refuses.
    if (device->format_ != AUDIO_S16SYS) {
        // From here on the destructor does the cleanup: it closes the mixer and the audio
        // subsystem and clears gOpen, so a later Open can try again.
        device.reset();
        return fail("the sound output is not 16-bit");
    }
    Mix_AllocateChannels(kChannels);
    return device;
}

MixerAudioDevice::MixerAudioDevice(const AssetSource* assets) : assets_(assets) {}

MixerAudioDevice::~MixerAudioDevice() {
    // Playback stops first because running voices still read the chunks freed below; the mixer
    // closes only after its chunks and music are freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, clip] : clips_) {
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
        if (clip.music) Mix_FreeMusic(clip.music);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

// Only emptiness is checked here; bytes that cannot be decoded are reported when the clip is first
// played. Adding an existing name halts the channels using the old clip and replaces it.
bool MixerAudioDevice::AddClip(std::string_view name, std::vector<uint8_t> bytes) {
    if (bytes.empty()) {
        lastError_ = "sound has no data: " + std::string(name);
        return false;
    }
    ReleaseClip(name);
    clips_[std::string(name)].bytes = std::move(bytes);
    return true;
}

// With load false this is a plain lookup. Otherwise a missing clip is read through assets_ and
// stored, and null means it was not found or was empty, with the reason in lastError_.
MixerAudioDevice::Clip* MixerAudioDevice::Find(std::string_view name, bool load) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return &it->second;
    if (!load) return nullptr;
    auto bytes = assets_ ? assets_->Read(name) : std::nullopt;
    if (!bytes) {
        lastError_ = "sound not found: " + std::string(name);
        return nullptr;
    }
    if (!AddClip(name, std::move(*bytes))) return nullptr;
    return &clips_.find(name)->second;
}

bool MixerAudioDevice::LoadClip(std::string_view name) { return Find(name, true) != nullptr; }

void MixerAudioDevice::ReleaseClip(std::string_view name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return;
    Clip& clip = it->second;
    // Voices read the chunk's samples directly; none may outlive it.
    for (int slot = 0; slot < kChannels; ++slot)
        if (channels_[slot].clip == &clip) {
            Mix_HaltChannel(slot);
            channels_[slot].clip = nullptr;
        }
    if (musicClip_ == &clip) musicClip_ = nullptr;
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
    if (clip.music) Mix_FreeMusic(clip.music);
    clips_.erase(it);
}

// Decodes on first use and keeps the result. SDL_mixer converts the samples to the output's rate
// and format, which the voices and ClipLength rely on. A failure is not remembered, so the next
// play tries again.
Mix_Chunk* MixerAudioDevice::ChunkOf(std::string_view name, Clip& clip) {
    if (!clip.chunk) {
        SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
        clip.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!clip.chunk) lastError_ = "cannot decode sound " + std::string(name) + ": " + Mix_GetError();
    }
    return clip.chunk;
}

float MixerAudioDevice::ClipLength(std::string_view name) {
    Clip* clip = Find(name, true);
    if (!clip) return 0;
    if (clip->chunk) {
        // The chunk is already in output format: 16-bit stereo takes 4 bytes a frame, so 176400
        // bytes at 44100 Hz make 44100 frames, or 1 second.
        const int frameBytes = outputChannels_ * (SDL_AUDIO_BITSIZE(format_) / 8);
        return frameBytes > 0 ? static_cast<float>(clip->chunk->alen / frameBytes) / static_cast<float>(frequency_) : 0;
    }
    // Not decoded yet, so the length comes from the WAV information alone; 0 when that cannot be
    // read.
    const auto info = ReadWavInfo(clip->bytes);
    return info ? info->seconds() : 0.0f;
}

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 becomes 64.
int MixerAudioDevice::Mix(float level) const {
    return static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool MixerAudioDevice::PlayMusic(std::string_view name, bool loop, float volume, float startSeconds) {
    Clip* clip = Find(name, true);
    if (!clip) return false;
    if (!clip->music) {
        // The memory is not copied and music streams from it, so clip->bytes must stay unchanged
        // as long as clip->music exists.
        SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
        clip->music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!clip->music) {
            lastError_ = "cannot open music " + std::string(name) + ": " + Mix_GetError();
            return false;
        }
    }
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(Mix(Effective(AudioGroup::Music, musicVolume_)));
    // SDL_mixer counts plays here: -1 repeats forever, 1 plays once.
    const int loops = loop ? -1 : 1;
    const int started = startSeconds > 0 ? Mix_FadeInMusicPos(clip->music, loops, 0, startSeconds)
                                         : Mix_PlayMusic(clip->music, loops);
    if (started != 0) {
        lastError_ = "cannot play music " + std::string(name) + ": " + Mix_GetError();
        return false;
    }
    musicClip_ = clip;
    // Raised only after a successful start, so a failed one leaves the serial as it was.
    ++musicSerial_;
    return true;
}

void MixerAudioDevice::StopMusic() {
    Mix_HaltMusic();
    musicClip_ = nullptr;
}

void MixerAudioDevice::PauseMusic(bool paused) {
    if (paused) Mix_PauseMusic();
    else Mix_ResumeMusic();
}

// SDL_mixer still counts paused music as playing, hence both tests.
bool MixerAudioDevice::IsMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

void MixerAudioDevice::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(Mix(Effective(AudioGroup::Music, musicVolume_)));
}

// A paused channel counts as busy. A voice that has ended frees its slot even though the carrier
// is still looping.
int MixerAudioDevice::FreeSlot() {
    for (int slot = 0; slot < kChannels; ++slot)
        if (!Mix_Playing(slot) || channels_[slot].voice.ended()) return slot;
    return -1;
}

AudioChannel MixerAudioDevice::PlayEffect(std::string_view name, AudioGroup group, bool loop, float volume,
                                          float startSeconds, float pitch) {
    Clip* clip = Find(name, true);
    if (!clip) return kNoChannel;
    Mix_Chunk* chunk = ChunkOf(name, *clip);
    if (!chunk) return kNoChannel;
    const int slot = FreeSlot();
    if (slot < 0) {
        lastError_ = "every sound channel is busy";
        return kNoChannel;
    }
    // A voice that has ended still runs its silent carrier; halting it also drops its hook.
    Mix_HaltChannel(slot);
    Mix_UnregisterAllEffects(slot);
    Channel& ch = channels_[slot];
    ch.group = group == AudioGroup::Music ? AudioGroup::Effect : group;
    ch.volume = std::clamp(volume, 0.0f, 1.0f);
    ch.clip = clip;
    // Handles given out for this slot's earlier sounds stop matching from here on.
    ++ch.generation;
    // The start is passed in output frames: 0.5 seconds at 44100 Hz is 22050. A negative start
    // becomes 0.
    ch.voice.Begin(*chunk, outputChannels_, loop, pitch, std::max(0.0, static_cast<double>(startSeconds)) * frequency_);
    // Hooked before the channel starts, so the carrier is not heard without its voice.
    if (!Mix_RegisterEffect(slot, &MixerVoice::Effect, nullptr, &ch.voice)) {
        lastError_ = "cannot play sound " + std::string(name) + ": " + Mix_GetError();
        return kNoChannel;
    }
    Mix_Volume(slot, Mix(Effective(ch.group, ch.volume)));
    // Loops endlessly whatever loop says, since pitch changes how long the voice needs; the voice
    // itself handles looping and the end.
    if (Mix_PlayChannel(slot, chunk, -1) < 0) {
        lastError_ = "cannot play sound " + std::string(name) + ": " + Mix_GetError();
        return kNoChannel;
    }
    return ChannelHandle(slot, ch.generation);
}

void MixerAudioDevice::SetPitch(AudioChannel channel, float pitch) {
    const int slot = SlotOf(channel);
    if (slot >= 0) channels_[slot].voice.SetPitch(pitch);
}

int MixerAudioDevice::SlotOf(AudioChannel channel) const {
    // kNoChannel is rejected first, as a negative remainder would index outside channels_.
    if (channel < 0) return -1;
    const int slot = static_cast<int>(channel % kChannels);
    return ChannelHandle(slot, channels_[slot].generation) == channel ? slot : -1;
}

void MixerAudioDevice::Stop(AudioChannel channel) {
    const int slot = SlotOf(channel);
    if (slot >= 0) Mix_HaltChannel(slot);
}

void MixerAudioDevice::Pause(AudioChannel channel, bool paused) {
    const int slot = SlotOf(channel);
    if (slot < 0) return;
    if (paused) Mix_Pause(slot);
    else Mix_Resume(slot);
}

bool MixerAudioDevice::IsPlaying(AudioChannel channel) const {
    const int slot = SlotOf(channel);
    return slot >= 0 && Mix_Playing(slot) && !Mix_Paused(slot) && !channels_[slot].voice.ended();
}

void MixerAudioDevice::SetVolume(AudioChannel channel, float volume) {
    const int slot = SlotOf(channel);
    if (slot < 0) return;
    // The channel's own volume is stored without group or master scaling, so ApplyVolumes can
    // recompute the level later.
    channels_[slot].volume = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(slot, Mix(Effective(channels_[slot].group, channels_[slot].volume)));
}

int MixerAudioDevice::MixerVolume(AudioChannel channel) const {
    const int slot = SlotOf(channel);
    // Passing -1 queries the volume, 0..128, without changing it; a stale handle also returns -1.
    return slot >= 0 ? Mix_Volume(slot, -1) : -1;
}

void MixerAudioDevice::StopAll() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    musicClip_ = nullptr;
}

void MixerAudioDevice::ApplyVolumes() {
    for (int slot = 0; slot < kChannels; ++slot)
        Mix_Volume(slot, Mix(Effective(channels_[slot].group, channels_[slot].volume)));
    Mix_VolumeMusic(Mix(Effective(AudioGroup::Music, musicVolume_)));
}

}  // namespace engine
