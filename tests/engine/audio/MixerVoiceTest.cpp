/*
 * Checks the sample reader behind a playing sound by calling its effect hook directly, with no
 * mixer or audio thread. Begin sets the chunk, channel count, looping, pitch and start; each Read
 * then continues where the one before stopped, so results depend on the order of calls. The source
 * values equal 100 times their index, so an output value shows directly which position was read.
 */
#include "engine/audio/MixerVoice.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace engine {
namespace {

// Mono source 0, 100, 200, ... read through the effect hook as the audio thread would.
class MixerVoiceTest : public ::testing::Test {
protected:
    MixerVoiceTest() : source(8) {
        for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<int16_t>(100 * i);
        chunk.abuf = reinterpret_cast<Uint8*>(source.data());
        // Chunk lengths are in bytes, two for each 16-bit sample.
        chunk.alen = static_cast<Uint32>(source.size() * 2);
        chunk.volume = 128;
    }
    std::vector<int16_t> Read(int frames) {
        // Filled with -1 so that the zeros expected after the end prove that the hook wrote
        // silence there.
        std::vector<int16_t> out(static_cast<size_t>(frames), -1);
        MixerVoice::Effect(0, out.data(), frames * 2, &voice);
        return out;
    }

    std::vector<int16_t> source;
    Mix_Chunk chunk{};
    MixerVoice voice;
};

TEST_F(MixerVoiceTest, ReadsAtItsPitchFromItsStart) {
    using S = std::vector<int16_t>;
    struct Case {
        bool loop;
        float pitch;
        double start;
        S out;
        bool ended;
    };
    // The start is counted in source frames. Pitch is the step between reads, and positions
    // between two samples are interpolated: pitch 0.5 reads 0, 50, 100, 150. A looping voice
    // wraps: from 4 at pitch 2 it reads positions 4, 6, 0, 2, 4.
    const Case cases[] = {
        {false, 1, 0, {0, 100, 200, 300, 400, 500, 600, 700, 0, 0}, true},
        {false, 2, 0, {0, 200, 400, 600, 0, 0}, true},
        {false, 0.5f, 0, {0, 50, 100, 150}, false},
        {false, 1, 5, {500, 600, 700, 0}, true},
        {true, 2, 4, {400, 600, 0, 200, 400}, false},
        {true, 1, 6, {600, 700, 0, 100}, false},
        {false, 1, 8, {0, 0}, true},  // starting at the end plays nothing
    };
    for (const auto& c : cases) {
        voice.Begin(chunk, 1, c.loop, c.pitch, c.start);
        EXPECT_EQ(Read(static_cast<int>(c.out.size())), c.out) << c.pitch << " from " << c.start;
        EXPECT_EQ(voice.ended(), c.ended) << c.pitch << " from " << c.start;
    }
}

TEST_F(MixerVoiceTest, PitchChangesWhilePlayingAndStaysInRange) {
    voice.Begin(chunk, 1, false, 1, 0);
    EXPECT_EQ(Read(2), (std::vector<int16_t>{0, 100}));
    // Two frames at pitch 1 leave the position at 2. The new pitch applies after the next read,
    // giving 200 and then 400, with no jump.
    voice.SetPitch(2);
    EXPECT_EQ(Read(2), (std::vector<int16_t>{200, 400}));
    voice.SetPitch(100);
    EXPECT_FLOAT_EQ(voice.pitch(), MixerVoice::kMaxPitch);
    voice.SetPitch(0);
    EXPECT_FLOAT_EQ(voice.pitch(), MixerVoice::kMinPitch);
    // NaN compares false with both limits, so it has an answer of its own, the normal pitch 1.
    voice.SetPitch(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(voice.pitch(), 1.0f);
}

TEST_F(MixerVoiceTest, StereoFramesStayTogether) {
    // Two frames of (left, right): (1, -1), (3, -3).
    std::vector<int16_t> stereo{1000, -1000, 3000, -3000};
    chunk.abuf = reinterpret_cast<Uint8*>(stereo.data());
    chunk.alen = 8;
    voice.Begin(chunk, 2, false, 0.5f, 0);
    std::vector<int16_t> out(8, -1);
    MixerVoice::Effect(0, out.data(), 16, &voice);
    // Each side is interpolated with its own side: halfway between 1000 and 3000 is 2000. At
    // position 1.5 there is no next frame, so the last one is held instead of fading towards 0.
    EXPECT_EQ(out, (std::vector<int16_t>{1000, -1000, 2000, -2000, 3000, -3000, 3000, -3000}));
}

}  // namespace
}  // namespace engine
