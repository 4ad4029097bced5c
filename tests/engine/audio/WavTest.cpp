/*
 * Checks that WAV files built in memory read back with the right format and length, and that bytes
 * which are not plain PCM wave are refused. The bad inputs are made by damaging a good file in one
 * place.
 */
#include "engine/audio/Wav.h"

#include <gtest/gtest.h>

#include "TestSounds.h"

namespace engine {
namespace {

TEST(Wav, MadeFilesReadBack) {
    const auto wav = test::ToneWav(0.5f, 22050);
    const auto info = ReadWavInfo(wav);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_FLOAT_EQ(info->seconds(), 0.5f);
}

TEST(Wav, RefusesWhatIsNotPcmWave) {
    auto good = test::ToneWav(0.1f);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto notWave = good;
    notWave[8] = 'X';
    auto compressed = good;
    compressed[20] = 2;  // format tag: ADPCM
    // Thirty bytes end inside the format chunk, before all its fields are present.
    auto torn = std::vector<uint8_t>(good.begin(), good.begin() + 30);
    const Case cases[] = {{"empty", {}}, {"not wave", notWave}, {"compressed", compressed}, {"torn header", torn}};
    for (const auto& c : cases) EXPECT_FALSE(ReadWavInfo(c.bytes)) << c.what;

    // A data chunk cut short counts what is there.
    auto cut = std::vector<uint8_t>(good.begin(), good.end() - 400);
    const auto info = ReadWavInfo(cut);
    ASSERT_TRUE(info);
    EXPECT_LT(info->seconds(), 0.1f);
}

}  // namespace
}  // namespace engine
