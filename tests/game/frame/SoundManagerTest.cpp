/*
 * Exercises SoundManager from a key in the sound table to calls on the audio device: choosing a
 * player, loading the clip, delays, loops, volumes, muting and the reuse of finished players. Most
 * tests use a silent device that records its calls, and move the engine and the device forward by
 * the same time so that clips end when they should. Restarting the engine on the same folder shows
 * which settings are kept. The last test sends the same requests through a real mixer when one can
 * be opened.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/Wav.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateBuilder.h"
#include "engine/template/TemplateParser.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiComponents.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/sound/SoundManagerComponents.h"
#include "game/frame/sound/UIPlaySound.h"
#include "tests/support/TestPaths.h"

namespace zuli {
namespace {

constexpr float kFrame = 1.0f / 60;

// Makes a quiet mono tone of the given length. Length is what counts here, since the tests wait
// for clips to end: 0.2 s at 8000 Hz is 1600 samples.
std::vector<uint8_t> Clip(float seconds) {
    const int rate = 8000;
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(3000 * std::sin(i * 0.3));
    return engine::MakeWav(samples, rate, 1);
}

// The first number picks the channel and clip folder: 1 for effects in sound, 2 for music in
// sound_bgm, 3 for voices in sound_voice. The second is 1 for sounds that loop. Eff_Missing has a
// row here but no clip in SetUp, so that its load fails.
constexpr const char* kSounds =
    "BGM_Lobby,2,1,BGM_Lobby.wav\n"
    "BGM_Ingame,2,1,BGM_Ingame.wav\n"
    "Eff_Goal,1,0,Eff_Goal.wav\n"
    "Eff_Loop,1,1,Eff_Loop.wav\n"
    "Eff_Missing,1,0,Eff_Missing.wav\n"
    "Voice_Joy,3,0,Voice_Joy.wav\n"
    "UI_Button_Default,1,0,UI_Button_Default.wav\n";

// An engine with a silent device that notes every call, the sound table above and clips
// served from memory, at once or when the test says so.
class SoundManagerTest : public ::testing::Test {
protected:
    // The table has to be set before a test calls Play, which looks its key up there. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(table_.SetRow(kSounds).IsOk());
        SoundManager::SetTable(&table_);
        clips_ = {{"sound_bgm/BGM_Lobby.wav", Clip(4)},  {"sound_bgm/BGM_Ingame.wav", Clip(4)},
                  {"sound/Eff_Goal.wav", Clip(1)},       {"sound/Eff_Loop.wav", Clip(3)},
                  {"sound_voice/Voice_Joy.wav", Clip(1)}, {"sound/UI_Button_Default.wav", Clip(0.2f)}};
        Start(test::FreshTestHome("soundmanager", ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    void TearDown() override {
        // The engine goes first, while the table, the device and the clips that its sounds refer
        // to still exist.
        engine_.reset();
        SoundManager::SetTable(nullptr);
    }

    // Starting again with the same folder acts as a restart of the game. The device, clips and
    // load counts carry over, so calls recorded before the restart remain visible.
    void Start(const std::filesystem::path& home) {
        // The old engine must end before the next is built: its end saves the preferences and lets
        // go of the sound manager, which is then made anew.
        engine_.reset();
        engine::EngineConfig config;
        config.userDataFolder = home;
        engine_ = std::make_unique<engine::Engine>(config);
        engine_->SetAudio(&audio_);
        // Set on every start because the manager does not survive its engine.
        SoundManager::Instance().SetClipLoader([this](const std::string& path, SoundManager::ClipBytesCallback done) {
            // Counts requests rather than successes, so a repeated request for a missing clip
            // would be noticed.
            ++loads_[path];
            // Looks the path up when it answers, not when it is asked, so a test may add clips
            // after SetUp.
            auto respond = [this, path, done] {
                const auto it = clips_.find(path);
                done(it == clips_.end() ? std::nullopt : std::optional(it->second));
            };
            if (deferred_) {
                pending_.push_back(respond);
            } else {
                respond();
            }
        });
    }

    // Runs whole frames until the time is reached, so it may go slightly over. The device is
    // advanced right after each step, which keeps clip ends in line with engine time.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            engine_->Step(kFrame);
            audio_.Advance(kFrame);
        }
    }

    // Returns copies in the order the calls were made, so a result does not follow calls made
    // later.
    std::vector<engine::SilentAudioDevice::Call> Calls(const std::string& what) const {
        std::vector<engine::SilentAudioDevice::Call> out;
        for (const auto& c : audio_.calls())
            if (c.what == what) out.push_back(c);
        return out;
    }

    SoundManager& sound() { return SoundManager::Instance(); }

    soundList table_;
    engine::SilentAudioDevice audio_;
    // TearDown resets this by hand: members declared below it would otherwise be destroyed while
    // the engine still runs.
    std::unique_ptr<engine::Engine> engine_;
    std::map<std::string, std::vector<uint8_t>> clips_;
    std::map<std::string, int> loads_;
    // When set, loader answers pile up in pending_ until the test invokes them.
    bool deferred_ = false;
    // Answers stay in the list after being invoked, so an index keeps meaning the same request and
    // the size is the number of requests made.
    std::vector<std::function<void()>> pending_;
};

TEST_F(SoundManagerTest, MusicAndVoicePlayOnTheirOwnPlayersByKey) {
    TsSound* bgm = sound().Play("BGM_Lobby");
    ASSERT_NE(bgm, nullptr);
    EXPECT_EQ(bgm->gameObject().name(), "bgm");
    Run(0.5f);
    EXPECT_EQ(audio_.musicClip(), "sound_bgm/BGM_Lobby.wav");
    EXPECT_FLOAT_EQ(audio_.EffectiveMusicVolume(), 0.5f);
    ASSERT_EQ(Calls("PlayMusic").size(), 1u);
    EXPECT_TRUE(Calls("PlayMusic")[0].loop) << "whole-clip music loops on the device, without a gap";

    // The same player comes back, and the device must still have seen only one PlayMusic call.
    EXPECT_EQ(sound().Play("BGM_Lobby"), bgm) << "the same key does not restart";
    Run(0.1f);
    EXPECT_EQ(Calls("PlayMusic").size(), 1u);

    // Music has a single player, so a new key replaces the clip on it instead of playing
    // alongside.
    EXPECT_EQ(sound().Play("BGM_Ingame"), bgm);
    Run(0.1f);
    EXPECT_EQ(audio_.musicClip(), "sound_bgm/BGM_Ingame.wav");
    EXPECT_EQ(sound().bgmKey(), "BGM_Ingame");

    TsSound* voice = sound().Play("Voice_Joy");
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->gameObject().name(), "voice");
    // A voice reaches the device through the same call as effects; only the group tells them
    // apart.
    const auto effects = Calls("PlayEffect");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].clip, "sound_voice/Voice_Joy.wav");
    EXPECT_EQ(effects[0].group, engine::AudioGroup::Voice);

    // Stopping also clears the remembered key, which is what marks the music as no longer current.
    sound().Stop("BGM_Ingame");
    EXPECT_EQ(sound().bgmKey(), "");
    EXPECT_FALSE(audio_.IsMusicPlaying());
    EXPECT_NE(sound().Play("BGM_Ingame"), nullptr) << "a stopped key starts again";
}

TEST_F(SoundManagerTest, UnknownKeysAndAMissingTablePlayNothing) {
    EXPECT_EQ(sound().Play("Eff_Nothing"), nullptr);
    // A key that does have a row must be refused as well once there is no table.
    SoundManager::SetTable(nullptr);
    EXPECT_EQ(sound().Play("Eff_Goal"), nullptr);
    Run(0.1f);
    EXPECT_TRUE(audio_.calls().empty());
}

TEST_F(SoundManagerTest, EffectsShareTheirKeyAndReturnToTheFreePlayers) {
    TsSound* a = sound().Play("Eff_Goal");
    // Effects may overlap, so the same key gets a second player, while the clip behind both is
    // loaded once.
    TsSound* b = sound().Play("Eff_Goal");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->gameObject().name(), "Eff_Goal");
    EXPECT_EQ(Calls("PlayEffect").size(), 2u);
    EXPECT_FLOAT_EQ(Calls("PlayEffect")[0].volume, 0.3f);
    EXPECT_EQ(loads_["sound/Eff_Goal.wav"], 1) << "the clip is read once";

    // The clip lasts 1 s, so both players have finished and wait, inactive, for reuse.
    Run(1.2f);
    EXPECT_EQ(sound().deadCount(), 2u);
    EXPECT_FALSE(a->gameObject().activeSelf());

    const size_t objects = engine_->objectCount();
    TsSound* again = sound().Play("UI_Button_Default");
    // The first player is renamed and reactivated for the new key, and the object count shows that
    // none was created.
    EXPECT_EQ(again, a) << "free players are reused first in, first out";
    EXPECT_EQ(again->gameObject().name(), "UI_Button_Default");
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(engine_->objectCount(), objects);

    // One player is free and the button sound holds the other, so the first call reuses one and
    // the second creates a third.
    sound().Play("Eff_Goal");
    sound().Play("Eff_Goal");
    Run(kFrame);
    sound().Stop("Eff_Goal");
    Run(kFrame);
    EXPECT_EQ(sound().deadCount(), 2u) << "Stop releases both players of the key, not the button sound";
    EXPECT_EQ(audio_.playingCount(), 1);
}

TEST_F(SoundManagerTest, LoopingEffectsRestartWholeOrFromTheirSegment) {
    TsSound* whole = sound().Play("Eff_Loop");
    ASSERT_NE(whole, nullptr);
    // Long enough for a 3 s clip to pass its end twice.
    Run(7);
    EXPECT_TRUE(whole->IsPlaying()) << "a looping effect keeps going";
    EXPECT_EQ(sound().deadCount(), 0u);
    whole->Release();

    audio_.ClearCalls();
    TsSound* segment = sound().Play("Eff_Loop");
    ASSERT_NE(segment, nullptr);
    // The first pass plays the whole clip; each later one starts at 2.5 s and so lasts half a
    // second.
    segment->UseSegmentLoop(true, 2.5f);
    segment->Play();
    // The 3 s clip ends once in this time. The recorded starts are 0 from Play(key), 0 from the
    // explicit Play and 2.5 from the loop.
    Run(3.2f);
    const auto plays = Calls("PlayEffect");
    ASSERT_GE(plays.size(), 3u);
    // The player restarts the clip itself, since a loop on the device would go back to the
    // beginning.
    EXPECT_FALSE(plays.back().loop);
    EXPECT_FLOAT_EQ(plays.back().startSeconds, 2.5f);
    EXPECT_FLOAT_EQ(plays[plays.size() - 2].startSeconds, 0.0f);
}

TEST_F(SoundManagerTest, DelaysAndLateClipsStartWhenTheirTimeComes) {
    deferred_ = true;
    TsSound* goal = sound().Play("Eff_Goal", 0.5f);
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(goal->isLoading());
    Run(0.2f);
    EXPECT_TRUE(Calls("PlayEffect").empty());
    ASSERT_EQ(pending_.size(), 1u);
    pending_[0]();
    // By now 0.5 s have passed since Play but only 0.3 s since the clip came.
    Run(0.3f);
    EXPECT_TRUE(Calls("PlayEffect").empty()) << "the delay counts from the clip's arrival";
    // This makes 0.6 s since the arrival, past the 0.5 s delay.
    Run(0.3f);
    EXPECT_EQ(Calls("PlayEffect").size(), 1u);
}

TEST_F(SoundManagerTest, MusicSwitchesOnceTheNewClipArrives) {
    deferred_ = true;
    sound().Play("BGM_Lobby");
    pending_.at(0)();
    Run(0.5f);
    EXPECT_EQ(audio_.musicClip(), "sound_bgm/BGM_Lobby.wav");
    sound().Play("BGM_Ingame");
    Run(0.5f);
    EXPECT_TRUE(audio_.IsMusicPlaying()) << "the old music plays on while the new one loads";
    // The switch happens on this answer, so the music leaves no silence while a clip loads.
    pending_.at(1)();
    Run(0.1f);
    EXPECT_EQ(audio_.musicClip(), "sound_bgm/BGM_Ingame.wav");
    EXPECT_TRUE(audio_.IsMusicPlaying());
    sound().Play("BGM_Lobby");
    Run(0.1f);
    EXPECT_EQ(audio_.musicClip(), "sound_bgm/BGM_Lobby.wav") << "a clip loaded before switches at once";
    // Going back to the lobby music made no third request, so its clip was kept.
    EXPECT_EQ(pending_.size(), 2u);
}

TEST_F(SoundManagerTest, AClipThatCannotBeLoadedStaysSilentAndIsNotAskedForAgain) {
    TsSound* first = sound().Play("Eff_Missing");
    // The first Play still returns a player although the loader has already answered with nothing.
    // The failure is remembered, and the second call returns null without asking again.
    ASSERT_NE(first, nullptr);
    Run(0.1f);
    EXPECT_EQ(sound().deadCount(), 1u) << "its player is not kept waiting";
    EXPECT_EQ(sound().Play("Eff_Missing"), nullptr);
    EXPECT_EQ(loads_["sound/Eff_Missing.wav"], 1);
    EXPECT_TRUE(Calls("PlayEffect").empty());
}

TEST_F(SoundManagerTest, VolumesAreClampedSavedAndReadAfterARestart) {
    EXPECT_FLOAT_EQ(sound().volumeBGM(), 0.5f);
    EXPECT_FLOAT_EQ(sound().volumeSE(), 0.3f);
    struct Case {
        float bgm, se, voice;
        float expectBgm, expectSe, expectVoice;
    };
    // Values outside 0 to 1 are held at the nearer end. NaN needs care of its own and becomes 0:
    // it compares false with both bounds, so a plain std::clamp would let it through.
    const Case cases[] = {
        {0.8f, 0.1f, 0.6f, 0.8f, 0.1f, 0.6f},
        {1.7f, -3.0f, 2.0f, 1.0f, 0.0f, 1.0f},
        {NAN, 0.25f, -1.0f, 0.0f, 0.25f, 0.0f},
    };
    // The rows share one folder, so each has to overwrite what the row before it saved.
    const auto home = test::FreshTestHome("soundmanager", "restart");
    for (const Case& c : cases) {
        Start(home);
        sound().SetVolumeBGM(c.bgm);
        sound().SetVolumeSE(c.se);
        sound().SetVolumeVoice(c.voice);
        Start(home);  // the engine saves its preferences as it ends
        EXPECT_FLOAT_EQ(sound().volumeBGM(), c.expectBgm) << c.bgm;
        EXPECT_FLOAT_EQ(sound().volumeSE(), c.expectSe) << c.se;
        EXPECT_FLOAT_EQ(sound().volumeVoice(), c.expectVoice) << c.voice;
        // The stored value itself is in range, so the clamping happens before saving and not just
        // on reading.
        EXPECT_FLOAT_EQ(engine_->prefs().GetFloat(PrefKeys::SoundVolumeBgm, -1), c.expectBgm);
    }

    // A hand-edited preference beyond full volume is read as full.
    engine_->prefs().SetFloat(PrefKeys::SoundVolumeSe, 9);
    Start(home);
    EXPECT_FLOAT_EQ(sound().volumeSE(), 1.0f);
}

TEST_F(SoundManagerTest, MuteReachesPlayingSoundsAndRestoresOnlySwitchedOnChannels) {
    bool bgmOn = true, seOn = false;
    // The manager reads these flags when it unmutes and changes them when a single channel is
    // muted, so they stand for the player's own settings.
    sound().BindSwitches(&bgmOn, &seOn);
    sound().Play("BGM_Lobby");
    // A looping effect keeps its device channel through the whole test, so its volume can be read
    // at every stage.
    TsSound* loop = sound().Play("Eff_Loop");
    Run(0.1f);

    sound().SetMute(true);
    EXPECT_FLOAT_EQ(sound().volumeBGM(), 0.5f) << "applied on the main thread's next frame";
    // Requests to mute wait for a frame, so the volumes are read only after stepping.
    Run(kFrame * 2);
    EXPECT_FLOAT_EQ(sound().volumeBGM(), 0.0f);
    EXPECT_FLOAT_EQ(sound().volumeSE(), 0.0f);
    EXPECT_FLOAT_EQ(audio_.EffectiveMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio_.EffectiveVolume(loop->Source()->channel()), 0.0f);

    // Lifting the general mute brings back the music alone, because its flag is on while the
    // effect flag is off.
    sound().SetMute(false);
    Run(kFrame * 2);
    EXPECT_FLOAT_EQ(sound().volumeBGM(), SoundManager::DefaultVolumeBGM);
    EXPECT_FLOAT_EQ(sound().volumeSE(), 0.0f) << "the effect switch is off";
    EXPECT_FLOAT_EQ(audio_.EffectiveMusicVolume(), 0.5f);

    // The calls for one channel flip its flag: effects become on, music off. The playing loop
    // follows at once, and the music's zero is written to the preferences.
    sound().SetMute_SE(false);
    sound().SetMute_BGM(true);
    Run(kFrame * 2);
    EXPECT_TRUE(seOn);
    EXPECT_FALSE(bgmOn);
    EXPECT_FLOAT_EQ(sound().volumeSE(), SoundManager::DefaultVolumeSE);
    EXPECT_FLOAT_EQ(sound().volumeBGM(), 0.0f);
    EXPECT_FLOAT_EQ(audio_.EffectiveVolume(loop->Source()->channel()), 0.3f);
    EXPECT_FLOAT_EQ(engine_->prefs().GetFloat(PrefKeys::SoundVolumeBgm, -1), 0.0f);
}

TEST_F(SoundManagerTest, InterfaceSoundComponentsPlayTheirKeys) {
    engine::GameObject& buttonObject = engine_->CreateGameObject("Button");
    engine::Button& button = buttonObject.AddComponent<engine::Button>();
    buttonObject.AddComponent<UIButtonPlaySound>();
    button.onClick.Invoke();
    engine_->CreateGameObject("Popup").AddComponent<UIPlaySoundOnShow>();
    UIPlaySound& flagged = engine_->CreateGameObject("Flagged").AddComponent<UIPlaySound>();
    // False means no sound, so only the button click and the popup being shown are recorded.
    flagged.PlaySound(false);
    const auto plays = Calls("PlayEffect");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "sound/UI_Button_Default.wav");
    EXPECT_EQ(plays[1].clip, "sound/UI_Button_Default.wav");
    EXPECT_EQ(UIPlaySound::SoundName(UIPlaySound::Sound::Eff_Sound_Rescue_Reward), "Eff_Sound_Rescue_Reward");

    // Once the sound component is gone its button clicks in silence.
    engine_->Destroy(*buttonObject.GetComponent<UIButtonPlaySound>());
    button.onClick.Invoke();
    EXPECT_EQ(Calls("PlayEffect").size(), 2u);
}

TEST_F(SoundManagerTest, TemplatesNameTheSoundsTheyPlay) {
    clips_["sound/Eff_Sound_Shop.wav"] = Clip(0.5f);
    // Adds to the table instead of replacing it: the button sound from SetUp still plays at the
    // end.
    ASSERT_TRUE(table_.SetRow("Eff_Sound_Shop,1,0,Eff_Sound_Shop.wav\n").IsOk());
    engine::ComponentRegistry registry;
    engine::RegisterUiComponents(registry);
    RegisterSoundManagerComponents(registry);
    const auto description = engine::ParseTemplate("Prefab/UI/Shop", R"({
        "components": [{"type": "UIPlaySoundOnShow", "fields": {"_sound": "Eff_Sound_Shop", "_delay": 0.25}}],
        "children": [{"name": "Ok", "components": [{"type": "Button"},
                      {"type": "UIButtonPlaySound", "fields": {"_sound": "UI_Button_Default"}}]}]
    })", registry);
    // Checked before use, as value() below needs a successful result.
    ASSERT_TRUE(description) << description.error();
    const auto built = engine::BuildTemplate(*engine_, *description.value());
    ASSERT_TRUE(built) << built.error();
    // The delay is 0.25 s, so nothing plays after 0.1 s and the sound has started by 0.3 s.
    Run(0.1f);
    EXPECT_TRUE(Calls("PlayEffect").empty()) << "the shop sound waits for its delay";
    Run(0.2f);
    ASSERT_EQ(Calls("PlayEffect").size(), 1u);
    EXPECT_EQ(Calls("PlayEffect")[0].clip, "sound/Eff_Sound_Shop.wav");
    built.value()->transform().children()[0]->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_EQ(Calls("PlayEffect").size(), 2u);
    EXPECT_EQ(Calls("PlayEffect")[1].clip, "sound/UI_Button_Default.wav");
}

TEST_F(SoundManagerTest, RandomPitchStaysWithinAnOctave) {
    TsSound* loop = sound().Play("Eff_Loop");
    ASSERT_NE(loop, nullptr);
    loop->SetRandomPitch();
    Run(2);
    EXPECT_NE(loop->Source()->pitch, 1.0f);
    EXPECT_GE(loop->Source()->pitch, 1.0f);
    // A pitch of 2 is double speed, one octave up. The lower bound of 1 means the sound is never
    // slowed down.
    EXPECT_LE(loop->Source()->pitch, 2.0f);
    loop->Release();
    // Players are reused for other keys, so a pitch left over would change the next sound.
    EXPECT_FLOAT_EQ(loop->Source()->pitch, 1.0f);
}

// The real mixer on SDL's dummy driver: the same calls reach SDL_mixer.
TEST(SoundManagerMixerTest, PlaysUnderTheMixer) {
    soundList table;
    ASSERT_TRUE(table.SetRow(kSounds).IsOk());
    SoundManager::SetTable(&table);
    // Also on a skip or a failed assertion: later tests must not reach this table.
    struct Unset {
        ~Unset() { SoundManager::SetTable(nullptr); }
    } unset;
    std::string error;
    // Opened outside the inner block so that it outlives the engine that plays through it. Without
    // a mixer it comes back as a silent device and not as null.
    std::unique_ptr<engine::AudioDevice> audio = engine::OpenAudioDevice(nullptr, &error);
    ASSERT_NE(audio, nullptr);
    if (audio->silent()) GTEST_SKIP() << "no mixer here: " << error;
    {
        engine::EngineConfig config;
        config.userDataFolder = test::FreshTestHome("soundmanager", "mixer");
        engine::Engine engine(config);
        engine.SetAudio(audio.get());
        std::vector<std::function<void()>> pending;
        SoundManager::Instance().SetClipLoader([&](const std::string& path, SoundManager::ClipBytesCallback done) {
            // The lengths of 3 and 2 s keep every sound going through the two frames stepped
            // below.
            pending.push_back([path, done] { done(Clip(path.find("bgm") != std::string::npos ? 3.0f : 2.0f)); });
        });
        TsSound* bgm = SoundManager::Instance().Play("BGM_Lobby");
        TsSound* goal = SoundManager::Instance().Play("Eff_Goal");
        TsSound* second = SoundManager::Instance().Play("Eff_Goal");
        ASSERT_NE(bgm, nullptr);
        ASSERT_NE(goal, nullptr);
        // Three requests for two clips: the second goal sound asks again because the first answer
        // has not come yet.
        ASSERT_EQ(pending.size(), 3u);
        pending[0]();
        pending[1]();
        engine.Step(kFrame);
        EXPECT_TRUE(audio->IsMusicPlaying()) << audio->lastError();
        EXPECT_TRUE(goal->IsPlaying()) << audio->lastError();
        // Both effects asked for the clip before it came; the later answer must not cut off the first.
        pending[2]();
        engine.Step(kFrame);
        EXPECT_TRUE(goal->IsPlaying());
        EXPECT_TRUE(second->IsPlaying());
        SoundManager::Instance().StopBGM();
        EXPECT_FALSE(audio->IsMusicPlaying());
    }
}

}  // namespace
}  // namespace zuli
