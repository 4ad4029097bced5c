#include "game/frame/sound/TsSound.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/frame/sound/SoundManager.h"

namespace zuli {

TsSound::TsSound() = default;

// A copy gets its own source and no clip in flight: it must never act for the original.
TsSound::TsSound(const TsSound& other)
    : engine::Component(other),
      m_loop(other.m_loop),
      m_bUseSementLoop(other.m_bUseSementLoop),
      m_segement(other.m_segement),
      m_bAutoDestroy(other.m_bAutoDestroy),
      m_eType(other.m_eType) {}

engine::AudioSource& TsSound::EnsureSource() {
    if (!m_src) {
        m_src = gameObject().GetComponent<engine::AudioSource>();
        if (!m_src) m_src = &gameObject().AddComponent<engine::AudioSource>();
        m_src->playOnAwake = false;
        m_src->loop = false;
    }
    return *m_src;
}

void TsSound::Set(SoundType type, const std::string& path, bool loop, float volume) {
    // Each clip is read and decoded once; music and voice come here every time they change.
    const auto cached = ClipList.find(path);
    if (cached != ClipList.end() && cached->second) {
        ++loadSerial_;
        m_isloading = false;
        Set(type, &*cached->second, loop, volume);
        return;
    }
    m_isloading = true;
    m_eType = type;
    const uint64_t serial = ++loadSerial_;
    std::weak_ptr<char> alive = alive_;
    SoundManager::Instance().LoadClip(path, [this, alive, serial, type, path, loop, volume](auto bytes) {
        if (alive.expired()) return;
        auto [entry, fresh] = ClipList.try_emplace(path);
        // Two players may ask for one clip before either has it; adding it to the device a
        // second time would cut off the first player's sound.
        if (fresh) {
            engine::AudioDevice* device = engine().audio();
            if (!bytes) {
                engine().log().Warning("TsSound: no clip at " + path);
            } else if (!device) {
                engine().log().Warning("TsSound: no audio device for " + path);
            } else if (!device->AddClip(path, std::move(*bytes))) {
                engine().log().Warning("TsSound: " + path + ": " + device->lastError());
            } else {
                entry->second = SoundClip{path, device->ClipLength(path)};
            }
        }
        const std::optional<SoundClip>& kept = entry->second;
        if (serial != loadSerial_) return;
        m_isloading = false;
        Set(type, kept ? &*kept : nullptr, loop, volume);
    });
}

void TsSound::Set(SoundType type, const SoundClip* clip, bool loop, float volume) {
    m_eType = type;
    engine::AudioSource& src = EnsureSource();
    if (clip != clip_) src.Stop();  // as a new clip on a source ends the old one
    clip_ = clip;
    if (clip) {
        src.clip = clip->path;
    } else {
        src.clip.clear();
    }
    src.group = AudioGroupOf(type);
    src.SetVolume(volume);
    m_loop = loop;
}

void TsSound::Play(float delay) {
    m_bFirstPlay = true;
    m_bStop = false;
    m_delay = delay;
    if (!m_isloading && clip_) PlayClip(delay, 0);
}

void TsSound::PlayClip(float delay, float start) {
    m_bFirstPlay = false;
    engine::AudioSource& src = EnsureSource();
    // Whole-clip loops are left to the device so they join without a gap; segment loops
    // restart from this player.
    src.loop = m_loop && !m_bUseSementLoop;
    src.Play(delay > 0 ? delay : 0, start);
}

void TsSound::Stop() {
    m_bStop = true;
    if (m_src) m_src->Stop();
}

void TsSound::Pause() {
    m_bStop = true;
    if (m_src) m_src->Pause();
}

void TsSound::Resume() {
    m_bStop = false;
    if (m_src) m_src->UnPause();
}

void TsSound::Release() {
    if (m_src) {
        m_src->Stop();
        m_src->SetPitch(1);
        m_src->clip.clear();
    }
    clip_ = nullptr;
    ++loadSerial_;
    m_isloading = false;
    StopRoutine(updateLoop);
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().SetDead(*this);
}

void TsSound::SetRandomPitch() {
    StopRoutine(updateLoop);
    updateLoop = StartRoutine(RandomPitch());
}

engine::Routine TsSound::RandomPitch() {
    engine::Random& random = engine().random();
    float interval = random.Range(0.1f, 0.3f);
    float elapsed = 0;
    for (;;) {
        co_await engine::NextFrame();
        elapsed += engine().time().unscaledDeltaTime();
        if (elapsed < interval) continue;
        elapsed = 0;
        if (m_src) m_src->SetPitch(random.Range(1.0f, 2.0f));
        interval = random.Range(0.3f, 0.8f);
    }
}

void TsSound::Update() {
    // A clip that cannot be had leaves a one-shot effect nothing to wait for.
    if (m_bAutoDestroy && m_src && !m_isloading && !clip_) {
        Release();
        return;
    }
    if (!m_src || m_bStop || m_isloading || !clip_) return;
    if (m_src->isPlaying()) {
        // Volume changes reach running music and effects.
        if (SoundManager::IsInstanceExists()) m_src->SetVolume(SoundManager::Instance().GetVolume(m_eType));
        return;
    }
    if (m_bFirstPlay) {
        PlayClip(m_delay, 0);
    } else if (m_loop) {
        PlayClip(0, m_bUseSementLoop ? m_segement : 0);
    } else {
        m_bStop = true;
        if (m_bAutoDestroy) Release();
    }
}

void TsSound::OnDestroy() { StopRoutine(updateLoop); }

}  // namespace zuli
