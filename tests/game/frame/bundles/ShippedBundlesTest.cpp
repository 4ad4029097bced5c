/*
 * Checks the bundles made by the build and the tool that packs them. One fixture points the
 * resource manager at the build's bundle folder and reads tables, texts and fonts as the game
 * would. The other writes a small content folder and a layout, runs the tool as a separate
 * process, and reads back its catalogue, bundles and messages. The first needs a finished bundle
 * build; both need the tool's catalogue format to match the reader.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/text/FontLibrary.h"
#include "game/data/TableManager.h"
#include "game/frame/bundles/AssetBundle.h"
#include "tests/game/frame/bundles/ResourceFixture.h"
#include "tests/support/TestPaths.h"

using namespace zuli;

namespace {

using zuli::test::BuildDir;

// The bundles the build packed from content/, opened as the game opens them.
class ShippedBundlesTest : public testkit::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        // Replaces the empty folder from the base before the first call of Manager, which passes
        // this path on.
        packaged = BuildDir() / "bundles";
        // Stops here with the path when the bundles are absent, before the loads could fail one by
        // one with less to go on.
        ASSERT_TRUE(std::filesystem::exists(packaged / "android.local.list")) << packaged << " was not built";
        ASSERT_TRUE(Run(Manager().Initialize()));
    }
};

TEST_F(ShippedBundlesTest, HoldAllTwentyFourTablesAndTheyParse) {
    TableManager tables;
    tables.InitTableList();
    ASSERT_EQ(tables.LoadQueue().size(), 24u);
    // Asks for each table by its own path first, so a table that is not in the bundles is named in
    // the failure.
    for (const TableManager::LoadSheetData& entry : tables.LoadQueue()) {
        const std::string path = "Tables/" + entry.path + ".txt";
        EXPECT_TRUE(LoadText(path)) << path;
    }
    ResourceManager& manager = Manager();
    // Load pulls its texts through this callback, so parsing runs on what the bundles hold;
    // nullopt tells it that a text was not found.
    const bool loaded = tables.Load([&](const std::string& path) -> std::optional<std::string> {
        const auto text = manager.LoadAsset<TextAsset>(path);
        return text ? std::optional<std::string>(text->text) : std::nullopt;
    });
    EXPECT_TRUE(loaded) << tables.LastError();
    EXPECT_NE(tables.speedlist.GetRow(1), nullptr);
}

TEST_F(ShippedBundlesTest, CarryTheBuiltInTextsAndTheFontsUncompressed) {
    EXPECT_TRUE(LoadText("Texts/InternalStringTable.txt"));
    const std::pair<const char*, const char*> fonts[] = {
        {"Fonts/NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
        {"Fonts/NotoSansDevanagari-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf"},
        {"Fonts/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    };
    ResourceManager& manager = Manager();
    for (const auto& [path, system] : fonts) {
        const auto bytes = manager.LoadBytesNow(path);
        ASSERT_TRUE(bytes) << path;
        // Equal sizes show that the font came through whole. The system font has to be installed,
        // since file_size throws when the file does not exist.
        EXPECT_EQ(bytes->size(), std::filesystem::file_size(system)) << path;
    }
    std::string error;
    // Opened directly from disk, because VerifyAll works on the bundle itself and not through the
    // manager.
    const auto fontsBundle = AssetBundle::Load(packaged / "fonts.bundle", error);
    ASSERT_TRUE(fontsBundle) << error;
    EXPECT_TRUE(fontsBundle->VerifyAll(error)) << error;
}

// The folders are compared as places on disk, so two spellings of the same path still match.
TEST_F(ShippedBundlesTest, AreFoundNextToTheProgramByDefault) {
    // Test programs live in <build>/tests, as the game lives in <build>/app.
    EXPECT_TRUE(std::filesystem::equivalent(ResourceManager::DefaultPackagedFolder(), packaged));
}

TEST_F(ShippedBundlesTest, EngineFontsOpenFromTheBundles) {
    // Reads through the manager's asset source, so the fonts come from the bundles. The library is
    // local and is gone before TearDown destroys the manager.
    engine::FontLibrary fonts(&Manager().assetSource());
    ASSERT_TRUE(engine::AddBundledFonts(fonts)) << fonts.lastError();
    // Opens every face at one size, since a registered face might still fail to open; the message
    // names it.
    for (engine::FontFaceId face = 0; face < static_cast<engine::FontFaceId>(fonts.faceCount()); ++face)
        EXPECT_NE(fonts.Font(face, 24), nullptr) << fonts.faceName(face) << ": " << fonts.lastError();
    // Picks a face from the Korean chain for this character and checks that the face really has
    // it.
    EXPECT_TRUE(fonts.HasGlyph(fonts.FaceFor(fonts.Chain("ko"), U'한'), U'한'));
}

// zuli-bundle run on a content folder of the test's own.
class BundleToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        content = testkit::FreshFolder("content");
        out = testkit::FreshFolder("out");
        // The three files cover three outcomes: speed.txt is taken by extension, notes.md is left
        // for a folder source without a filter, and .hidden.txt must not be packed although its
        // extension fits.
        std::filesystem::create_directories(content / "Tables" / "sub");
        testkit::WriteFile(content / "Tables" / "speed.txt", testkit::Bytes("1,0,300,4.95\n"));
        testkit::WriteFile(content / "Tables" / "notes.md", testkit::Bytes("not a table"));
        testkit::WriteFile(content / "Tables" / ".hidden.txt", testkit::Bytes("editor leftover"));
    }

    // "@CONTENT@" in the layout stands for the content folder.
    int Pack(std::string layout, std::string& output) {
        // 9 is the length of the marker. The search starts over after each replacement until no
        // marker is left.
        for (size_t at; (at = layout.find("@CONTENT@")) != std::string::npos;) layout.replace(at, 9, content.string());
        testkit::WriteFile(content / "Bundles.json", testkit::Bytes(layout));
        return testkit::RunBundleTool("--content \"" + content.string() + "\" --out \"" + out.string() + "\"", output);
    }

    std::filesystem::path content, out;
};

TEST_F(BundleToolTest, PacksTablesUnderTheirGamePathsAndRebuildsOnlyWhatChanged) {
    // The stem suffix turns Tables/speed.txt into Tables/speedFile.txt. The second bundle names
    // the same folder without a filter and gets only what the first did not take, so the order of
    // the two matters.
    const std::string layout =
        R"({"bundles": [{"name": "tables.bundle", "sources": [{"folder": "Tables", "extensions": [".txt"], "stemSuffix": "File"}]},
                        {"name": "rest.bundle", "sources": [{"folder": "Tables"}], "dependencies": ["tables.bundle"]}]})";
    std::string output;
    ASSERT_EQ(Pack(layout, output), 0) << output;
    EXPECT_NE(output.find("2 built, 0 unchanged"), std::string::npos) << output;
    std::string error;
    const auto catalog = ParseLocalCatalog(*ReadFileBytes(out / "android.local.list", error), error);
    ASSERT_TRUE(catalog) << error;
    ASSERT_EQ(catalog->entries.size(), 2u);
    EXPECT_EQ(catalog->entries[0].assetKeys, std::vector<std::string>{"Assets/Bundles/Tables/speedFile.txt"});
    EXPECT_EQ(catalog->entries[1].assetKeys, std::vector<std::string>{"Assets/Bundles/Tables/notes.md"});
    const auto tables = AssetBundle::Load(out / "tables.bundle", error);
    ASSERT_TRUE(tables) << error;
    EXPECT_TRUE(tables->Find("Assets/Bundles/Tables/speedFile.txt"));

    // Pack writes Bundles.json again with the same text, which must not count as a change.
    ASSERT_EQ(Pack(layout, output), 0) << output;
    EXPECT_NE(output.find("0 built, 2 unchanged"), std::string::npos) << output;
    // The new file is in a subfolder and is no .txt, so only rest.bundle picks it up: one built,
    // one unchanged.
    testkit::WriteFile(content / "Tables" / "sub" / "new.md", testkit::Bytes("x"));
    ASSERT_EQ(Pack(layout, output), 0) << output;
    EXPECT_NE(output.find("1 built, 1 unchanged"), std::string::npos) << output;
}

TEST_F(BundleToolTest, BadLayoutsAndMissingFontsFailWithAClearMessage) {
    // Each layout is paired with a part of the message it must cause. In the case that comes
    // twice, the two game paths differ only in upper and lower case, so names are compared without
    // regard to case.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bundles": [{"name": "fonts.bundle", "files": [{"path": "/nonexistent/Font.ttc", "as": "Fonts/Font.ttc",
            "package": "fonts-noto-cjk"}]}]})",
         "\"/nonexistent/Font.ttc\" for \"Fonts/Font.ttc\" in bundle \"fonts.bundle\" is missing; install the package fonts-noto-cjk"},
        {R"({"bundles": [{"name": "../escape.bundle"}]})", "not a safe bundle name"},
        {R"({"bundles": [{"name": "a.bundle", "dependencies": ["b.bundle"]}]})", "which is not in the layout"},
        {R"({"bundles": [{"name": "a.bundle", "sources": [{"folder": "../.."}]}]})", "relative \"folder\""},
        {R"({"bundles": [{"name": "a.bundle", "sources": [{"folder": "Tables"}]},
                         {"name": "b.bundle", "files": [{"path": "@CONTENT@/Tables/notes.md", "as": "TABLES/speed.txt"}]}]})",
         "comes twice"},
        {R"({"bundles": )", "not valid JSON"},
    };
    for (const auto& [layout, expected] : cases) {
        std::string output;
        // Exactly 1 is the tool's own refusal. A shell that cannot find the program returns 127,
        // and the helper returns -1 when the process did not exit normally.
        EXPECT_EQ(Pack(layout, output), 1) << layout;
        EXPECT_NE(output.find(expected), std::string::npos) << output;
        EXPECT_NE(output.find("zuli-bundle: error: "), std::string::npos) << output;
    }
}

}  // namespace
