/*
 * Reads content that is missing, broken or written for the purpose, and compares the error text or
 * the values read. Each test works in a folder of its own that holds the shipped tables but no
 * templates; Write and CopyShipped add the templates a case needs. The content is then read
 * through FolderPatternSource or, for a single look, straight from a string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/pattern_check/PatternCheck.h"

namespace zuli::patterns {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped tables in a folder of the build, with templates written by the test.
class PatternContentTest : public ::testing::Test {
public:
    // Also called by a test for each of its cases, so it must start from nothing: the old folder
    // is removed first, because fs::copy throws when a file is already there.
    void SetUp() override {
        // A folder per test: the tests of this fixture run side by side.
        folder = fs::path(ZULI_TEST_BUILD_DIR) / "test-home" / "pattern_content" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder / "Prefab" / "Player");
        fs::create_directories(folder / "Prefab" / "Obstacle");
        fs::copy(fs::path(ZULI_TEST_SOURCE_DIR) / "content" / "Tables", folder / "Tables");
    }
    void TearDown() override { fs::remove_all(folder); }

    // Creates no folders, so the path must lead into one that SetUp has made.
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(folder / path) << text;
    }
    // Keeps the relative path, so the copy is found under the same template name. An existing
    // target makes copy_file throw.
    void CopyShipped(const std::string& path) {
        fs::copy_file(fs::path(ZULI_TEST_SOURCE_DIR) / "content" / path, folder / path);
    }

    fs::path folder;
};

TEST_F(PatternContentTest, UnreadableContentIsNamed) {
    struct Case {
        const char* what;
        // The lambdas capture nothing and get the fixture as a parameter. They reach it through
        // the base type, which is why its members have to be public.
        void (*prepare)(PatternContentTest&);
        const char* error;
    };
    // Each case gets a little further than the one before: the character is read before the
    // obstacles, so the missing obstacle template shows only once a complete character is in
    // place.
    const Case cases[] = {
        {"no character", [](PatternContentTest&) {}, "no character template Prefab/Player/ZuliRuvo2"},
        {"broken character", [](PatternContentTest& t) { t.Write("Prefab/Player/ZuliRuvo2.json", "{ \"name\": "); },
         "Prefab/Player/ZuliRuvo2: not a template"},
        {"character without a body",
         [](PatternContentTest& t) { t.Write("Prefab/Player/ZuliRuvo2.json", "{\"name\": \"player\"}"); },
         "the character has no Rigidbody2D"},
        {"no obstacle look", [](PatternContentTest& t) { t.CopyShipped("Prefab/Player/ZuliRuvo2.json"); },
         "obstacle 1: no template Prefab/Obstacle/Rock_Small"},
    };
    for (const Case& c : cases) {
        // Clears away what the previous case wrote; otherwise the broken character would still be
        // there for the next one.
        SetUp();
        c.prepare(*this);
        const PatternReport report = CheckSource(FolderPatternSource(folder.string()));
        EXPECT_NE(report.error.find(c.error), std::string::npos) << c.what << ": " << report.error;
        EXPECT_TRUE(report.verdicts.empty()) << c.what;
        EXPECT_FALSE(report.Ok()) << c.what;
        EXPECT_EQ(report.Summary(), "Pattern check FAILED: the content could not be read.") << c.what;
    }
}

TEST_F(PatternContentTest, TemplatePathsStayInsideTheContent) {
    // The file lies one level above the root given to the source, so the two paths that climb to
    // it point at something that exists: a refusal cannot be put down to a missing file.
    Write("secret.json", "{}");
    const PatternSource source = FolderPatternSource((folder / "Prefab").string());
    for (const char* path : {"../secret", "/etc/passwd", "Player/../../secret", "C:\\\\x"})
        EXPECT_FALSE(source.templates(path)) << path;
}

TEST_F(PatternContentTest, LooksTakeTheFirstCapsuleWithItsChildsPlace) {
    std::string error;
    const auto look = ReadObstacleLook(R"({"name": "x", "position": [5, 5],
        "children": [{"name": "a", "position": [1, 2], "components": [
            {"type": "SpriteRenderer", "fields": {"size": [2, 3]}}],
          "children": [{"name": "b", "position": [0.5, 0], "components": [
            {"type": "CapsuleCollider2D", "fields": {"size": [1, 0.5], "direction": "Horizontal", "offset": [0, -1]}}]}]},
          {"name": "c", "components": [{"type": "CapsuleCollider2D", "fields": {"size": [9, 9]}}]}]})",
                                       error);
    ASSERT_TRUE(look) << error;
    // The collider sits on b, inside a: x is 1 + 0.5 + 0 = 1.5 and y is 2 + 0 - 1 = 1. The 9 x 9
    // capsule on c comes later and must not replace it. The sprite size comes from a, a different
    // object from the one with the collider.
    ASSERT_TRUE(look->collider);
    EXPECT_DOUBLE_EQ(look->collider->width, 1);
    EXPECT_FALSE(look->collider->vertical);
    EXPECT_DOUBLE_EQ(look->collider->offsetX, 1.5) << "the look's own position is not counted";
    EXPECT_DOUBLE_EQ(look->collider->offsetY, 1);
    EXPECT_DOUBLE_EQ(look->spriteW, 2);
    EXPECT_DOUBLE_EQ(look->spriteH, 3);
}

}  // namespace
}  // namespace zuli::patterns
