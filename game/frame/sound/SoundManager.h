#pragma once

#include <cstdint>
#include <vector>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/soundList.h"
#include "game/frame/utilities/MonoSingleton.h"
#include "game/frame/sound/SoundType.h"
#include "game/frame/sound/TsSound.h"

namespace zuli {

// Plays music, effects and voice lines by their sound table key: one music player, one voice
// player and recycled effect players under the manager, clips loaded once through the asset
// bundles. Music and effect volumes live in the preferences.
class SoundManager : public MonoSingletonDontDestroyed<SoundManager> {
public:
    using ClipBytesCallback = std::function<void(std::optional<std::vector<uint8_t>>)>;
    // Delivers the bytes at an asset path once, later or at once; nothing when missing.
    using ClipLoader = std::function<void(const std::string& path, ClipBytesCallback done)>;

    static constexpr float DefaultVolumeBGM = 0.5f;
    static constexpr float DefaultVolumeSE = 0.3f;
    static constexpr float DefaultVolumeVoice = 0.5f;

    // The sound table Play reads; none means every Play returns none.
    static void SetTable(const soundList* table) { table_ = table; }
    static const soundList* table() { return table_; }
    // Null restores the default, the resource manager's bundles.
    void SetClipLoader(ClipLoader loader) { loader_ = std::move(loader); }
    void LoadClip(const std::string& path, ClipBytesCallback done);
    // The account's music and effect switches (OptionData.bgm, .se); the manager's own until
    // the account's are bound. They must outlive the binding.
    void BindSwitches(bool* bgm, bool* se);
    bool settingBgm() const { return *bgmSwitch_; }
    bool settingSe() const { return *seSwitch_; }

    float volumeBGM() const { return m_fVolumeBGM; }
    void SetVolumeBGM(float value);
    float volumeSE() const { return m_fVolumeSE; }
    void SetVolumeSE(float value);
    float volumeVoice() const { return m_fVolumeVoice; }
    void SetVolumeVoice(float value);
    float GetVolume(SoundType type) const;

    // The player used, or null for an unknown key, no table, or a clip known to be missing.
    TsSound* Play(std::string_view key, float delay = 0);
    void Stop(std::string_view key);
    void StopBGM();
    // Carried out on the main thread at the next frame: callers include service threads.
    void SetMute(bool isMute);
    void SetMute_BGM(bool isMute);
    void SetMute_SE(bool isMute);
    void SetDead(TsSound& player);

    TsSound* bgm() const { return m_bgm; }
    const std::string& bgmKey() const { return m_bgmKey; }
    TsSound* voice() const { return m_voice; }
    const std::string& voiceKey() const { return m_voiceKey; }
    size_t deadCount() const { return m_deads.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    static float Clamp01(float value);
    TsSound& MakePlayer(const std::string& name);
    TsSound* TakeEffectPlayer(std::string_view key);
    void ApplyMute(bool isMute);
    void ApplyMuteBGM(bool isMute);
    void ApplyMuteSE(bool isMute);

    static inline const soundList* table_ = nullptr;

    float m_fVolumeBGM = DefaultVolumeBGM;
    float m_fVolumeSE = DefaultVolumeSE;
    float m_fVolumeVoice = DefaultVolumeVoice;
    // Finished effect players, reused first in, first out; a short vector, so a reuse
    // allocates nothing.
    std::vector<TsSound*> m_deads;
    TsSound* m_bgm = nullptr;
    std::string m_bgmKey;
    TsSound* m_voice = nullptr;
    std::string m_voiceKey;
    ClipLoader loader_;
    bool ownBgm_ = true;
    bool ownSe_ = true;
    bool* bgmSwitch_ = &ownBgm_;
    bool* seSwitch_ = &ownSe_;
    std::string pathBuffer_;
};

}  // namespace zuli
