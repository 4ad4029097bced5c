/*
 * Turns sound table keys into playing TsSound objects and keeps the volumes in step with the
 * preferences. Play looks up the row and picks the shared voice player, the shared music player or
 * a pooled effect player, whose clip comes from TsSound::ClipList or through LoadClip. A finished
 * effect comes back through TsSound::Release and SetDead to wait in m_deads. Mute requests are
 * posted as jobs and then change the volumes through the same setters as other callers.
 */
#include "game/frame/sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/frame/resources/ResourceManager.h"

namespace zuli {

float SoundManager::Clamp01(float value) {
    if (std::isnan(value)) return 0;  // a NaN would make the stored volume unreadable
    return std::clamp(value, 0.0f, 1.0f);
}

void SoundManager::Awake() {
    if (engine::AudioDevice* device = engine().audio()) device->SetMasterVolume(1);
    const engine::PlayerPrefs& prefs = engine().prefs();
    // Stored values are read through the clamp, so a hand-edited file cannot go past full.
    m_fVolumeBGM = Clamp01(prefs.GetFloat(PrefKeys::SoundVolumeBgm, DefaultVolumeBGM));
    m_fVolumeSE = Clamp01(prefs.GetFloat(PrefKeys::SoundVolumeSe, DefaultVolumeSE));
    m_fVolumeVoice = Clamp01(prefs.GetFloat(PrefKeys::SoundVolumeVoice, DefaultVolumeVoice));
    // A channel switched off in an earlier session is stored at 0; its switch starts off, so
    // the unmute after an advertisement leaves it silent.
    ownBgm_ = m_fVolumeBGM > 0;
    ownSe_ = m_fVolumeSE > 0;
}

void SoundManager::OnDestroy() {
    // The clips belong to the audio device of this run; the players pointing at them go with
    // the manager's object.
    TsSound::ClipList.clear();
    m_deads.clear();
    m_bgm = m_voice = nullptr;
}

void SoundManager::LoadClip(const std::string& path, ClipBytesCallback done) {
    if (loader_) {
        loader_(path, std::move(done));
        return;
    }
    ResourceManager& resources = ResourceManager::Instance();
    resources.StartRoutine(resources.LoadBytesAsync(path, [done = std::move(done)](auto bytes) {
        if (!bytes) {
            done(std::nullopt);
            return;
        }
        // The bytes are copied into a vector of their own, which the callback receives by value
        // and may keep or move on.
        done(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    }));
}

void SoundManager::BindSwitches(bool* bgm, bool* se) {
    // Null returns to the manager's own flag, so the switch pointers can be dereferenced without a
    // check.
    bgmSwitch_ = bgm ? bgm : &ownBgm_;
    seSwitch_ = se ? se : &ownSe_;
}

void SoundManager::SetVolumeBGM(float value) {
    m_fVolumeBGM = Clamp01(value);
    if (m_bgm && m_bgm->Source()) m_bgm->Source()->SetVolume(m_fVolumeBGM);
    engine().prefs().SetFloat(PrefKeys::SoundVolumeBgm, m_fVolumeBGM);
}

// No player is touched here: TsSound::Update reads GetVolume each frame while a clip plays, so
// running effects follow by themselves.
void SoundManager::SetVolumeSE(float value) {
    m_fVolumeSE = Clamp01(value);
    engine().prefs().SetFloat(PrefKeys::SoundVolumeSe, m_fVolumeSE);
}

void SoundManager::SetVolumeVoice(float value) {
    m_fVolumeVoice = Clamp01(value);
    engine().prefs().SetFloat(PrefKeys::SoundVolumeVoice, m_fVolumeVoice);
}

float SoundManager::GetVolume(SoundType type) const {
    switch (type) {
        case SoundType::BGM: return m_fVolumeBGM;
        case SoundType::SE: return m_fVolumeSE;
        default: return 1;
    }
}

TsSound& SoundManager::MakePlayer(const std::string& name) {
    engine::GameObject& object = engine().CreateGameObject(name, &gameObject());
    return object.AddComponent<TsSound>();
}

TsSound* SoundManager::TakeEffectPlayer(std::string_view key) {
    while (!m_deads.empty()) {
        TsSound* player = m_deads.front();
        m_deads.erase(m_deads.begin());
        if (player->gameObject().isDestroyed()) continue;
        // Stop finds effects by their object's name, so a recycled player must carry the new key.
        if (player->gameObject().name() != key) player->gameObject().SetName(key);
        player->gameObject().SetActive(true);
        return player;
    }
    return &MakePlayer(std::string(key));
}

TsSound* SoundManager::Play(std::string_view key, float delay) {
    if (!table_) return nullptr;
    const soundRow* row = table_->GetRow(key);
    if (!row) return nullptr;
    const bool loop = row->loop != 0;
    switch (static_cast<SoundType>(row->type)) {
        case SoundType::Voice: {
            if (!m_voice) m_voice = &MakePlayer("voice");
            m_voice->Set(SoundType::Voice, "sound_voice/" + row->filename, loop, 1);
            m_voice->Play(delay);
            m_voiceKey.assign(key.data(), key.size());
            return m_voice;
        }
        case SoundType::BGM: {
            if (!m_bgm) m_bgm = &MakePlayer("bgm");
            // Asking for the current music again leaves it running and ignores the delay. StopBGM
            // clears the key, which lets the same music start afresh.
            if (m_bgmKey == key) return m_bgm;
            m_bgm->Set(SoundType::BGM, "sound_bgm/" + row->filename, loop, m_fVolumeBGM);
            m_bgm->Play(delay);
            m_bgmKey.assign(key.data(), key.size());
            return m_bgm;
        }
        default: {
            // The buffer is a member so that its capacity is reused from one effect to the next.
            pathBuffer_.assign("sound/");
            pathBuffer_ += row->filename;
            const auto cached = TsSound::ClipList.find(pathBuffer_);
            // An entry without a clip records a load that failed. Leaving before TakeEffectPlayer
            // keeps a pooled player from being used up for nothing; a path with no entry goes on
            // and is loaded by Set.
            if (cached != TsSound::ClipList.end() && !cached->second) return nullptr;
            TsSound* player = TakeEffectPlayer(key);
            if (cached != TsSound::ClipList.end()) {
                player->Set(SoundType::SE, &*cached->second, loop, m_fVolumeSE);
            } else {
                player->Set(SoundType::SE, pathBuffer_, loop, m_fVolumeSE);
            }
            // Lets TsSound::Update release the player once its clip has ended, or when the clip
            // could not be loaded.
            player->UseAutoDestroy(true);
            player->Play(delay);
            return player;
        }
    }
}

void SoundManager::Stop(std::string_view key) {
    const soundRow* row = table_ ? table_->GetRow(key) : nullptr;
    if (row && static_cast<SoundType>(row->type) == SoundType::BGM) {
        StopBGM();
        return;
    }
    // Players are gathered first: releasing one changes the children being walked.
    std::vector<TsSound*> matching;
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& object = child->gameObject();
        // Pooled players are inactive but keep their last key as a name, so the name alone would
        // also match finished effects.
        if (!object.activeSelf() || object.name() != key) continue;
        TsSound* player = object.GetComponent<TsSound>();
        if (player && player != m_bgm && player != m_voice) matching.push_back(player);
    }
    for (TsSound* player : matching) player->Release();
}

void SoundManager::StopBGM() {
    if (m_bgm) m_bgm->Stop();
    m_bgmKey.clear();
}

void SoundManager::SetDead(TsSound& player) {
    if (&player == m_bgm || &player == m_voice) return;  // the shared players are never recycled
    // Listed twice, one player would be handed to two effects, and the second would cut off the
    // first.
    if (std::find(m_deads.begin(), m_deads.end(), &player) != m_deads.end()) return;
    player.gameObject().SetActive(false);
    m_deads.push_back(&player);
}

void SoundManager::SetMute(bool isMute) {
    engine().jobs().Post([isMute] {
        // The job captures only the flag and looks for the manager when it runs, as the manager
        // may be gone by then.
        if (IsInstanceExists()) Instance().ApplyMute(isMute);
    });
}

void SoundManager::SetMute_BGM(bool isMute) {
    engine().jobs().Post([isMute] {
        if (IsInstanceExists()) Instance().ApplyMuteBGM(isMute);
    });
}

void SoundManager::SetMute_SE(bool isMute) {
    engine().jobs().Post([isMute] {
        if (IsInstanceExists()) Instance().ApplyMuteSE(isMute);
    });
}

// Leaves the switches as they are and reads them on unmute: with music off and effects on, the
// volumes become 0 and 0.3. Unmuting sets the default volumes, not those in use before.
void SoundManager::ApplyMute(bool isMute) {
    if (isMute) {
        SetVolumeBGM(0);
        SetVolumeSE(0);
        return;
    }
    SetVolumeBGM(*bgmSwitch_ ? DefaultVolumeBGM : 0);
    SetVolumeSE(*seSwitch_ ? DefaultVolumeSE : 0);
}

// Unlike ApplyMute, this also records the choice in the switch, so a later ApplyMute(false) keeps
// muted music at 0.
void SoundManager::ApplyMuteBGM(bool isMute) {
    SetVolumeBGM(isMute ? 0 : DefaultVolumeBGM);
    *bgmSwitch_ = !isMute;
}

void SoundManager::ApplyMuteSE(bool isMute) {
    SetVolumeSE(isMute ? 0 : DefaultVolumeSE);
    *seSwitch_ = !isMute;
}

}  // namespace zuli
