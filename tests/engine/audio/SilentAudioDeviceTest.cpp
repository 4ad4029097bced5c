/*
 * Checks the audio device that plays nothing but keeps the same books as a real one: handles,
 * volumes, clip lengths and a log of calls. Other tests lean on it to see what a game asked for,
 * so its answers have to match what a listener would have heard. Time moves here through Advance,
 * and a sound that does not loop ends once the time it has played reaches its clip's length. The
 * fixture adds a one-second effect and a two-second song before each test.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <gtest/gtest.h>

#include "TestSounds.h"

namespace engine {
namespace {

class SilentAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(audio.AddClip("sound/one.wav", test::ToneWav(1.0f)));
        ASSERT_TRUE(audio.AddClip("sound_bgm/song.wav", test::ToneWav(2.0f)));
    }
    SilentAudioDevice audio;
};

TEST_F(SilentAudioDeviceTest, RecordsEveryCall) {
    const AudioChannel a = audio.PlayEffect("sound/one.wav", AudioGroup::Voice, true, 0.5f, 0.25f);
    audio.PlayMusic("sound_bgm/song.wav", true, 0.8f);
    audio.Stop(a);
    audio.StopMusic();
    // The clips added in SetUp are not in the log; it holds the two starts and two stops in the
    // order they were made, so the indexes below are fixed.
    ASSERT_EQ(audio.calls().size(), 4u);
    const auto& play = audio.calls()[0];
    EXPECT_EQ(play.what, "PlayEffect");
    EXPECT_EQ(play.clip, "sound/one.wav");
    EXPECT_EQ(play.group, AudioGroup::Voice);
    EXPECT_TRUE(play.loop);
    EXPECT_FLOAT_EQ(play.volume, 0.5f);
    EXPECT_FLOAT_EQ(play.startSeconds, 0.25f);
    EXPECT_EQ(play.channel, a);
    EXPECT_EQ(audio.calls()[1].what, "PlayMusic");
    EXPECT_EQ(audio.calls()[2].what, "Stop");
    EXPECT_EQ(audio.calls()[3].what, "StopMusic");
    // Switching recording off keeps the entries made so far and adds no new ones.
    audio.SetRecordCalls(false);
    audio.PlayEffect("sound/one.wav", AudioGroup::Effect, false, 1);
    EXPECT_EQ(audio.calls().size(), 4u);
}

TEST_F(SilentAudioDeviceTest, SoundsEndByTheirLength) {
    const AudioChannel once = audio.PlayEffect("sound/one.wav", AudioGroup::Effect, false, 1);
    const AudioChannel looped = audio.PlayEffect("sound/one.wav", AudioGroup::Effect, true, 1);
    const AudioChannel late = audio.PlayEffect("sound/one.wav", AudioGroup::Effect, false, 1, 0.5f);
    audio.PlayMusic("sound_bgm/song.wav", false, 1);
    // The late sound began at 0.5 s, so 0.6 s takes it to 1.1 s, past the end of its clip. The
    // first one is only at 0.6 s.
    audio.Advance(0.6f);
    EXPECT_TRUE(audio.IsPlaying(once));
    EXPECT_FALSE(audio.IsPlaying(late));  // started half-way in
    audio.Pause(once, true);
    // The clock moves on for the others while the first sound is paused. Had it counted, the sound
    // would stand at 1.2 s and would not resume below.
    audio.Advance(0.6f);
    EXPECT_FALSE(audio.IsPlaying(once));  // paused is not playing...
    audio.Pause(once, false);
    EXPECT_TRUE(audio.IsPlaying(once));   // ...and held its place
    EXPECT_TRUE(audio.IsPlaying(looped));
    EXPECT_TRUE(audio.IsMusicPlaying());
    // The first sound has now played 0.6 + 0.5 = 1.1 s, without the paused stretch, and is over.
    audio.Advance(0.5f);
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(looped));
    // The song has run 0.6 + 0.6 + 0.5 + 1.0 = 2.7 s, more than its 2 s. The looping effect is the
    // one sound left.
    audio.Advance(1.0f);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.playingCount(), 1);
}

TEST_F(SilentAudioDeviceTest, OldHandlesDoNotReachNewSounds) {
    const AudioChannel first = audio.PlayEffect("sound/one.wav", AudioGroup::Effect, false, 1);
    audio.Stop(first);
    const AudioChannel second = audio.PlayEffect("sound/one.wav", AudioGroup::Effect, true, 1);
    EXPECT_NE(first, second);
    // Stopping an ended sound again must do nothing. A handle is not handed out again for the next
    // sound, so a late Stop from an old owner cannot cut that one off.
    audio.Stop(first);
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_FALSE(audio.IsPlaying(kNoChannel));
}

TEST_F(SilentAudioDeviceTest, VolumesMultiplyByGroupAndMute) {
    const AudioChannel effect = audio.PlayEffect("sound/one.wav", AudioGroup::Effect, true, 0.5f);
    const AudioChannel voice = audio.PlayEffect("sound/one.wav", AudioGroup::Voice, true, 2.0f);  // clamped
    audio.PlayMusic("sound_bgm/song.wav", true, 0.5f);
    audio.SetGroupVolume(AudioGroup::Effect, 0.5f);
    // Volumes below 0 are raised to 0, as those above 1 are lowered to 1. The effect multiplies
    // its own 0.5 by its group's 0.5 to get 0.25.
    audio.SetGroupVolume(AudioGroup::Music, -1.0f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(effect), 0.25f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(voice), 1.0f);
    EXPECT_FLOAT_EQ(audio.EffectiveMusicVolume(), 0.0f);
    audio.SetMute(true);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(voice), 0.0f);
    EXPECT_TRUE(audio.IsPlaying(voice));  // muted sounds keep running
    audio.SetMute(false);
    // Only this voice changes; its group is still at 1, so the effective volume is the 0.3 itself.
    audio.SetVolume(voice, 0.3f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(voice), 0.3f);
}

TEST_F(SilentAudioDeviceTest, MissingClipsPlayNothing) {
    EXPECT_EQ(audio.PlayEffect("sound/none.wav", AudioGroup::Effect, false, 1), kNoChannel);
    EXPECT_NE(audio.lastError().find("sound/none.wav"), std::string::npos);
    EXPECT_FALSE(audio.PlayMusic("sound_bgm/none.wav", true, 1));
    // Empty bytes are refused when added, not at the first play.
    EXPECT_FALSE(audio.AddClip("sound/empty.wav", {}));
    EXPECT_FLOAT_EQ(audio.ClipLength("sound/one.wav"), 1.0f);
    // After release the clip is unknown, and an unknown clip has length 0 rather than raising an
    // error.
    audio.ReleaseClip("sound/one.wav");
    EXPECT_FLOAT_EQ(audio.ClipLength("sound/one.wav"), 0.0f);
}

}  // namespace
}  // namespace engine
