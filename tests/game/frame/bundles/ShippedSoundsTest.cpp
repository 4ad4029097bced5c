/*
 * Checks the sound clips of the build from three sides: each row of the sound table has a clip of
 * fitting format and length, the sound manager plays it through a silent device, and the generator
 * makes the same bytes on each of two runs as the build holds. The row's type chooses the folder
 * and its filename completes the path, so the table, the bundles and the generator have to agree
 * on names.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/Wav.h"
#include "game/data/TableManager.h"
#include "game/frame/bundles/FileBytes.h"
#include "game/frame/sound/SoundManager.h"
#include "tests/game/frame/bundles/ResourceFixture.h"
#include "tests/support/TestPaths.h"

using namespace zuli;

namespace {

using zuli::test::BuildDir;

// Any type other than BGM or Voice, including a number outside the enum, falls into the plain
// sound folder.
const char* ClipFolder(int32_t type) {
    switch (static_cast<SoundType>(type)) {
        case SoundType::BGM: return "sound_bgm/";
        case SoundType::Voice: return "sound_voice/";
        default: return "sound/";
    }
}

// The clips the build synthesised and packed, read and played as the game does.
class ShippedSoundsTest : public testkit::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        // Has to be set before the first call of Manager, which hands the folder on.
        packaged = BuildDir() / "bundles";
        ASSERT_TRUE(std::filesystem::exists(packaged / "android.local.list")) << packaged << " was not built";
        ASSERT_TRUE(Run(Manager().Initialize()));
        const auto text = LoadText("Tables/soundFile.txt");
        ASSERT_TRUE(text);
        soundText = *text;
        ASSERT_TRUE(sounds.SetRow(soundText).IsOk());
        // The tests loop over these rows, and with no rows they would pass without checking
        // anything.
        ASSERT_FALSE(sounds.Data.empty());
    }
    void TearDown() override {
        // The sound manager was given a pointer to the member below, so it is cleared before the
        // fixture goes away.
        SoundManager::SetTable(nullptr);
        ResourceFixture::TearDown();
    }

    std::string soundText;
    soundList sounds;
    engine::SilentAudioDevice audio;  // outlives the engine, whose players stop on it as they go
};

TEST_F(ShippedSoundsTest, EverySoundRowHasAClipOfItsKind) {
    ResourceManager& manager = Manager();
    for (const auto& [id, row] : sounds.Data) {
        const std::string path = ClipFolder(row.type) + row.filename;
        const auto bytes = manager.LoadBytesNow(path);
        ASSERT_TRUE(bytes) << id << ": nothing at " << path;
        const auto info = engine::ReadWavInfo(*bytes);
        ASSERT_TRUE(info) << id << ": " << path << " is no WAVE file";
        EXPECT_EQ(info->bitsPerSample, 16) << id;
        if (row.type == static_cast<int32_t>(SoundType::BGM)) {
            EXPECT_GE(info->seconds(), 20.0f) << id;
            EXPECT_LE(info->seconds(), 40.0f) << id;
            // A loop joins without a jump: its last sample sits next to its first.
            const size_t header = bytes->size() - info->dataBytes;
            int16_t first = 0, last = 0;
            std::memcpy(&first, bytes->data() + header, 2);
            std::memcpy(&last, bytes->data() + bytes->size() - 2, 2);
            // Both values widen to int before the subtraction, so even the largest gap, 65535,
            // does not overflow.
            EXPECT_LT(std::abs(first - last), 1500) << id;
        } else {
            EXPECT_GT(info->seconds(), 0.03f) << id;
            EXPECT_LT(info->seconds(), 3.0f) << id;
        }
    }
}

TEST_F(ShippedSoundsTest, TheSoundManagerPlaysEveryKeyFromTheBundles) {
    // The device and the table have to be in place before the first Play.
    engine->SetAudio(&audio);
    SoundManager::SetTable(&sounds);
    SoundManager& sound = SoundManager::Instance();
    for (const auto& [id, row] : sounds.Data) {
        TsSound* player = sound.Play(id);
        ASSERT_NE(player, nullptr) << id;
        // Play returns while the clip may still be loading, so the engine is stepped until the
        // player is ready, and once more before the device is asked.
        ASSERT_TRUE(testkit::PumpUntil(*engine, [&] { return !player->isLoading(); })) << id;
        engine->Step(1.0f / 60);
        const std::string path = ClipFolder(row.type) + row.filename;
        EXPECT_GT(audio.ClipLength(path), 0.0f) << id;
        if (row.type == static_cast<int32_t>(SoundType::BGM)) {
            EXPECT_EQ(audio.musicClip(), path);
        }
    }
}

// Runs the generator into the folder and returns its files by relative path. The result is empty
// when the folder cannot be read.
std::map<std::string, std::vector<uint8_t>> Generate(const std::filesystem::path& out) {
    const std::filesystem::path tool = BuildDir() / "tools" / "soundgen" / "soundgen";
    const std::string command = "\"" + tool.string() + "\" --out \"" + out.string() + "\" > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::map<std::string, std::vector<uint8_t>> files;
    std::error_code ec;
    // The error_code forms report a failure in ec instead of throwing, and the loop ends on it.
    for (auto it = std::filesystem::recursive_directory_iterator(out, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string error;
        auto bytes = ReadFileBytes(it->path(), error);
        EXPECT_TRUE(bytes) << error;
        // Keys are relative to the output folder and use forward slashes, so runs into different
        // folders can be compared by name.
        if (bytes) files[it->path().lexically_relative(out).generic_string()] = std::move(*bytes);
    }
    return files;
}

TEST(SoundgenTest, MakesTheSameBytesEveryRunAndTheBuildShipsThem) {
    const auto first = Generate(testkit::FreshFolder("first"));
    const auto second = Generate(testkit::FreshFolder("second"));
    ASSERT_FALSE(first.empty());
    // Equal counts, together with finding each name of the first run in the second, mean that both
    // runs made the same set of files.
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        const auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name;
        EXPECT_TRUE(other->second == bytes) << name << " differs between runs";
        std::string error;
        // Looks up only names the generator made, so other files in that folder do not matter.
        const auto built = ReadFileBytes(BuildDir() / "generated-content" / name, error);
        ASSERT_TRUE(built) << error;
        EXPECT_TRUE(*built == bytes) << name << " in the build is not what the generator makes";
    }
}

}  // namespace
