/*
 * Checks how an AudioSource component turns its settings and its object's life cycle into calls on
 * the audio device. Each test builds a source with Make, acts on it or on its object, and then
 * asks either the source or a SilentAudioDevice what is playing. The device makes no sound and its
 * clock is moved by hand with Advance, so sounds end at exact moments, while delays set on a
 * source are counted by stepping the engine.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "TestSounds.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetAudio(&audio);
        audio.AddClip("sound/hit.wav", test::ToneWav(1.0f));
        audio.AddClip("sound_bgm/song.wav", test::ToneWav(3.0f));
    }
    void TearDown() override { engine.SetAudio(nullptr); }

    AudioSource& Make(const char* clip, AudioGroup group, bool playOnAwake, bool loop = false) {
        AudioSource* made = nullptr;
        // The fields are filled in inside the builder, before the tree is finished, because
        // playOnAwake and the clip must already be set when the source wakes.
        engine.BuildTree([&]() -> GameObject& {
            GameObject& o = engine.CreateGameObject(clip);
            made = &o.AddComponent<AudioSource>();
            made->clip = clip;
            made->group = group;
            made->playOnAwake = playOnAwake;
            made->loop = loop;
            return o;
        });
        return *made;
    }
    // Counts recorded device calls of one kind, which tells a sound that was really started from
    // one that is still waiting out its delay.
    int Count(const char* what) const {
        int n = 0;
        for (const auto& c : audio.calls()) n += c.what == what;
        return n;
    }

    // Declared before the engine, so the engine, which is given a pointer to it, is destroyed
    // first.
    SilentAudioDevice audio;
    Engine engine;
};

TEST_F(AudioSourceTest, PlaysOnAwakeAndStopsWhenDisabled) {
    AudioSource& source = Make("sound/hit.wav", AudioGroup::Effect, true, true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(audio.playingCount(), 1);
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.playingCount(), 0);
    // Enabled again, it plays again.
    source.gameObject().SetActive(true);
    EXPECT_EQ(audio.playingCount(), 1);
    source.SetEnabled(false);
    EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(AudioSourceTest, StopsWhenDestroyed) {
    AudioSource& source = Make("sound/hit.wav", AudioGroup::Voice, false, true);
    source.Play();
    EXPECT_EQ(audio.playingCount(), 1);
    engine.Destroy(source.gameObject());
    engine.Step(1.0f / 60);
    EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(AudioSourceTest, DelayedPlayWaitsInRealTime) {
    AudioSource& source = Make("sound/hit.wav", AudioGroup::Effect, false);
    engine.time().SetTimeScale(0);  // a paused game still counts sound delays down
    source.Play(0.5f);
    EXPECT_TRUE(source.isPlaying());
    // Four steps make 0.4 s, short of the 0.5 s delay. Two more follow rather than one, so that
    // rounding in the sum of 0.1 steps cannot decide the result. The source reports itself as
    // playing during the wait.
    for (int frame = 0; frame < 4; ++frame) engine.Step(0.1f);
    EXPECT_EQ(Count("PlayEffect"), 0);
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(Count("PlayEffect"), 1);
    EXPECT_TRUE(source.isPlaying());
    audio.Advance(1.0f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayFromAnOffsetAndPause) {
    AudioSource& source = Make("sound/hit.wav", AudioGroup::Effect, false);
    source.volume = 0.4f;
    // Starting at 0.75 s leaves 0.25 s of the one-second clip. The 0.5 s that pass during the
    // pause would use that up if they counted; after UnPause, 0.3 s is enough to end it.
    source.Play(0, 0.75f);
    EXPECT_FLOAT_EQ(audio.calls().back().startSeconds, 0.75f);
    EXPECT_FLOAT_EQ(audio.calls().back().volume, 0.4f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    audio.Advance(0.5f);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    audio.Advance(0.3f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PitchReachesThePlayingSound) {
    AudioSource& source = Make("sound/hit.wav", AudioGroup::Effect, false);
    source.pitch = 2;
    source.Play();
    EXPECT_FLOAT_EQ(audio.calls().back().pitch, 2.0f);
    // The field is read when Play starts the sound, while SetPitch also reaches the channel that
    // is already playing.
    source.SetPitch(1.5f);
    EXPECT_FLOAT_EQ(audio.Pitch(source.channel()), 1.5f);
    audio.Advance(0.6f);  // 0.9 s of a 1 s clip at this pitch
    EXPECT_TRUE(source.isPlaying());
    // Brings the total to 0.7 s at pitch 1.5, which is 1.05 s of clip and so past its end.
    audio.Advance(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, MusicBelongsToWhoeverStartedItLast) {
    AudioSource& first = Make("sound_bgm/song.wav", AudioGroup::Music, true, true);
    EXPECT_TRUE(first.isPlaying());
    first.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.EffectiveMusicVolume(), 0.5f);
    // Starting the second source takes the one music channel from the first. From then on the
    // first must not stop it, or a source that is going away could silence its successor.
    AudioSource& second = Make("sound_bgm/song.wav", AudioGroup::Music, true, true);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    first.Stop();  // not its music any more
    EXPECT_TRUE(audio.IsMusicPlaying());
    second.Stop();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(AudioSourceTest, CopiesPlayTheirOwnSound) {
    AudioSource& original = Make("sound/hit.wav", AudioGroup::Voice, false, true);
    original.volume = 0.7f;
    original.Play();
    GameObject& copy = engine.Instantiate(original.gameObject());
    AudioSource& clone = *copy.GetComponent<AudioSource>();
    EXPECT_EQ(clone.clip, "sound/hit.wav");
    EXPECT_FLOAT_EQ(clone.volume, 0.7f);
    EXPECT_FALSE(clone.isPlaying());
    // The clone has the clip and volume but no share in the original's channel; if it had,
    // destroying it would stop the original's looping sound.
    engine.Destroy(copy);
    engine.Step(1.0f / 60);
    EXPECT_TRUE(original.isPlaying());
}

TEST_F(AudioSourceTest, NothingToPlayIsNoError) {
    AudioSource& missing = Make("sound/none.wav", AudioGroup::Effect, true);
    EXPECT_FALSE(missing.isPlaying());
    // Without a device the source still wakes and takes Stop without failing, so a game can run
    // with no audio set.
    engine.SetAudio(nullptr);
    AudioSource& deviceless = Make("sound/hit.wav", AudioGroup::Effect, true);
    EXPECT_FALSE(deviceless.isPlaying());
    deviceless.Stop();
}

}  // namespace
}  // namespace engine
