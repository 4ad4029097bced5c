#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/frame/sound/SoundType.h"

namespace zuli {

// A clip the audio device holds, by its asset path.
struct SoundClip {
    std::string path;
    float length = 0;  // seconds
};

// One player of the sound manager: a clip on an audio source, looping (whole or from a
// segment) by restarting the source when it has stopped, and handing itself back to the
// manager once a one-shot effect is over.
class TsSound : public engine::Component {
public:
    // Clips loaded so far by asset path; a path whose load failed holds nothing.
    static inline std::map<std::string, std::optional<SoundClip>, std::less<>> ClipList;

    TsSound();
    TsSound(const TsSound& other);

    // Loads the clip at path through the sound manager's loader, then sets it.
    void Set(SoundType type, const std::string& path, bool loop, float volume);
    // A clip of ClipList, or null for none; a different clip stops the one playing.
    void Set(SoundType type, const SoundClip* clip, bool loop, float volume);

    void Play(float delay = 0);
    void PlayClip(float delay, float start);
    void Stop();
    void Pause();
    void Resume();
    void UseSegmentLoop(bool use, float seconds) {
        m_bUseSementLoop = use;
        m_segement = seconds;
    }
    void UseAutoDestroy(bool use) { m_bAutoDestroy = use; }
    // Back to the manager's free players, clip and pitch reset.
    void Release();
    void SetRandomPitch();

    float volume() const { return m_src ? m_src->volume : 0; }
    bool IsPlaying() const { return m_src && m_src->isPlaying(); }
    engine::AudioSource* Source() const { return m_src; }
    const SoundClip* clip() const { return clip_; }
    bool isLoading() const { return m_isloading; }
    SoundType type() const { return m_eType; }

    void Update() override;
    void OnDestroy() override;

    bool m_loop = false;
    bool m_bUseSementLoop = false;
    float m_segement = 0;
    bool m_bFirstPlay = true;
    bool m_bStop = false;
    bool m_bAutoDestroy = false;
    float m_delay = 0;
    bool m_isloading = false;
    SoundType m_eType = SoundType::SE;
    engine::RoutineHandle updateLoop;

private:
    engine::AudioSource& EnsureSource();
    engine::Routine RandomPitch();

    engine::AudioSource* m_src = nullptr;
    const SoundClip* clip_ = nullptr;  // in ClipList, whose entries stay while the manager lives
    // A late answer for a clip asked before the player took another one is not applied.
    uint64_t loadSerial_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace zuli
