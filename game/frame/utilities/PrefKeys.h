#pragma once

// The keys the game keeps in the device's preference store, with their defaults. Everything
// else of the player lives in the user save on the server.
namespace zuli::PrefKeys {

// int: the chosen Language value; -1 follows the device.
inline constexpr const char* Language = "Language";
inline constexpr int LanguageDefault = -1;
// int: 13 for 13 or older, 0 for younger; absent until answered.
inline constexpr const char* AgeOver13 = "AgeOver13";
// int: 1 once terms and privacy are accepted; only its presence is read.
inline constexpr const char* CheckTermsPrivacy = "CheckTermsPrivacy";
// int: tutorial progress; above 5 the tutorial screen is done, above 8 the whole tutorial.
inline constexpr const char* Tutorial = "Tutorial";
// int 0/1: booster 1, 2 or 3 chosen for the next run.
inline constexpr const char* Slot1 = "Slot1";
inline constexpr const char* Slot2 = "Slot2";
inline constexpr const char* Slot3 = "Slot3";
// int 0/1: the tutorial's free first booster is chosen.
inline constexpr const char* SlotTutorial = "SlotTutorial";
// float 0..1 volumes. The sound manager's defaults differ from the settings screen's (1).
inline constexpr const char* SoundVolumeBgm = "SOUND_VOL_BGM";
inline constexpr float SoundVolumeBgmDefault = 0.5f;
inline constexpr const char* SoundVolumeSe = "SOUND_VOL_SE";
inline constexpr float SoundVolumeSeDefault = 0.3f;
inline constexpr const char* SoundVolumeVoice = "SOUND_VOL_VOICE";
inline constexpr float SettingsVolumeDefault = 1.0f;
// text: when not empty, replaces the address of the asset-bundle server.
inline constexpr const char* DarkCdnUrl = "DARK_CDN_URL";
// int: read by the account loading and otherwise unused.
inline constexpr const char* MateCount = "mate_count";

}  // namespace zuli::PrefKeys
