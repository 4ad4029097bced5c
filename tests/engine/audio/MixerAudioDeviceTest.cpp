/*
 * Runs the real mixer device on SDL's dummy driver and checks playback, clip loading, volumes,
 * music and the fallback to a silent device. The fixture opens one device for each test and stores
 * one tone as an asset; other sounds are handed over with AddClip. Because only one mixer may be
 * open at a time, the fixture's own device serves as the obstacle in one test, and the test of a
 * missing sound driver does without the fixture.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/core/MemoryAssetSource.h"
#include "TestSounds.h"

namespace engine {
namespace {

class MixerAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.Put("sound/tone.wav", test::ToneWav(2.0f));
        // The last argument 0 keeps a driver that is already set in the environment. It must come
        // before Open, which is when the driver is chosen.
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card on a build machine
        std::string error;
        audio = MixerAudioDevice::Open(&assets, &error);
        ASSERT_TRUE(audio) << error;
    }
    MemoryAssetSource assets;
    std::unique_ptr<MixerAudioDevice> audio;
};

TEST_F(MixerAudioDeviceTest, PlaysAGeneratedWaveAndStopsIt) {
    ASSERT_TRUE(audio->AddClip("sound/made.wav", test::ToneWav(2.0f)));
    EXPECT_NEAR(audio->ClipLength("sound/made.wav"), 2.0f, 0.01f);
    const AudioChannel channel = audio->PlayEffect("sound/made.wav", AudioGroup::Effect, true, 1.0f);
    ASSERT_NE(channel, kNoChannel) << audio->lastError();
    EXPECT_TRUE(audio->IsPlaying(channel));
    // Decoded to the output format now, so its length reads from the chunk.
    EXPECT_NEAR(audio->ClipLength("sound/made.wav"), 2.0f, 0.01f);
    audio->Pause(channel, true);
    // A paused channel counts as not playing, though its handle stays good for resuming.
    EXPECT_FALSE(audio->IsPlaying(channel));
    audio->Pause(channel, false);
    EXPECT_TRUE(audio->IsPlaying(channel));
    audio->Stop(channel);
    EXPECT_FALSE(audio->IsPlaying(channel));

    // The freed channel plays the next sound; the old handle no longer reaches it.
    const AudioChannel next = audio->PlayEffect("sound/made.wav", AudioGroup::Voice, true, 1.0f, 1.5f);
    ASSERT_NE(next, kNoChannel);
    // Handles are not reused along with the channel, otherwise the Stop below would silence the
    // new sound.
    EXPECT_NE(next, channel);
    audio->Stop(channel);
    EXPECT_TRUE(audio->IsPlaying(next));
    // Releasing a clip also ends the channels that play it.
    audio->ReleaseClip("sound/made.wav");
    EXPECT_FALSE(audio->IsPlaying(next));
}

TEST_F(MixerAudioDeviceTest, ClipsLoadThroughTheAssetSourceOnce) {
    const AudioChannel a = audio->PlayEffect("sound/tone.wav", AudioGroup::Effect, true, 1.0f);
    const AudioChannel b = audio->PlayEffect("sound/tone.wav", AudioGroup::Effect, true, 1.0f);
    EXPECT_NE(a, kNoChannel);
    EXPECT_NE(b, kNoChannel);
    EXPECT_NE(a, b);
    // A sound that can't be played gives kNoChannel and leaves its path in lastError.
    EXPECT_EQ(audio->PlayEffect("sound/missing.wav", AudioGroup::Effect, false, 1.0f), kNoChannel);
    EXPECT_NE(audio->lastError().find("sound/missing.wav"), std::string::npos);
    // AddClip accepts bytes that are no sound; the fault only shows when the clip is first played
    // and has to be decoded.
    ASSERT_TRUE(audio->AddClip("sound/noise.wav", std::vector<uint8_t>(64, 1)));
    EXPECT_EQ(audio->PlayEffect("sound/noise.wav", AudioGroup::Effect, false, 1.0f), kNoChannel);
    EXPECT_NE(audio->lastError().find("cannot decode"), std::string::npos);
    audio->StopAll();
    EXPECT_FALSE(audio->IsPlaying(a));
}

TEST_F(MixerAudioDeviceTest, VolumesReachTheMixer) {
    const AudioChannel effect = audio->PlayEffect("sound/tone.wav", AudioGroup::Effect, true, 0.5f);
    const AudioChannel voice = audio->PlayEffect("sound/tone.wav", AudioGroup::Voice, true, 1.0f);
    // Full volume in SDL_mixer is 128, and the factors multiply: 0.5 gives 64, and the group's 0.5
    // then gives 32. The voice belongs to another group and stays at 128.
    EXPECT_EQ(audio->MixerVolume(effect), 64);
    audio->SetGroupVolume(AudioGroup::Effect, 0.5f);
    EXPECT_EQ(audio->MixerVolume(effect), 32);
    EXPECT_EQ(audio->MixerVolume(voice), 128);
    audio->SetVolume(voice, 0.25f);
    EXPECT_EQ(audio->MixerVolume(voice), 32);
    audio->SetMute(true);
    EXPECT_EQ(audio->MixerVolume(effect), 0);
    EXPECT_EQ(audio->MixerVolume(voice), 0);
    audio->SetMute(false);
    // Mute hides the volumes without losing them: 0.25 of 128 is 32 again, and the master volume
    // of 0.5 then halves it to 16.
    EXPECT_EQ(audio->MixerVolume(voice), 32);
    audio->SetMasterVolume(0.5f);
    EXPECT_EQ(audio->MixerVolume(voice), 16);
    EXPECT_EQ(audio->MixerVolume(kNoChannel), -1);
}

TEST_F(MixerAudioDeviceTest, MusicPlaysOnItsOwnChannel) {
    ASSERT_TRUE(audio->PlayMusic("sound/tone.wav", true, 0.5f)) << audio->lastError();
    EXPECT_TRUE(audio->IsMusicPlaying());
    // Passing -1 asks for the music volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    audio->SetGroupVolume(AudioGroup::Music, 0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    audio->PauseMusic(true);
    EXPECT_FALSE(audio->IsMusicPlaying());
    audio->PauseMusic(false);
    const uint64_t serial = audio->musicSerial();
    ASSERT_TRUE(audio->PlayMusic("sound/tone.wav", false, 1.0f, 1.0f));
    // Each successful start of music raises the serial by one, even for the same file.
    EXPECT_EQ(audio->musicSerial(), serial + 1);
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_FALSE(audio->PlayMusic("sound/missing.wav", true, 1.0f));
}

TEST_F(MixerAudioDeviceTest, OneMixerAtATime) {
    std::string error;
    // The fixture's device is still open, so a second one is refused.
    EXPECT_FALSE(MixerAudioDevice::Open(nullptr, &error));
    EXPECT_NE(error.find("open already"), std::string::npos);
    // The game then goes on silently instead of failing.
    auto fallback = OpenAudioDevice(nullptr, &error);
    ASSERT_TRUE(fallback);
    EXPECT_TRUE(fallback->silent());
}

TEST(MixerAudioDeviceFallback, NoSoundDeviceGivesTheSilentOne) {
    // Override priority is needed because the environment variable set by the fixture would
    // otherwise win over the hint.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    std::string error;
    auto device = OpenAudioDevice(nullptr, &error);
    // Reset before the first assertion, so that a failure can't leave the bad driver in place for
    // later tests.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->silent());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
