/*
 * Checks how FontLibrary picks a face for a character, opens sized fonts and fails on bad input,
 * and how AddBundledFonts fills a library through an AssetSource. The lookup tests share the one
 * library from SystemFonts(), while the failure and bundle tests build their own, so that empty or
 * half-filled libraries stay out of the shared one. SystemFontAssets plays the bundle by mapping
 * asset names to installed font files, and can hold back the end of its table to force a failure.
 * The tests need those fonts installed at the listed paths.
 */
#include "engine/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/AssetSource.h"
#include "SystemFonts.h"

namespace engine {
namespace {

using test::SystemFonts;

TEST(FontLibrary, ChainPicksTheFirstFaceWithTheGlyph) {
    FontLibrary& fonts = SystemFonts();
    const auto& en = fonts.Chain("en");
    const auto& ko = fonts.Chain("ko");
    const auto& hi = fonts.Chain("hi");
    ASSERT_EQ(en.size(), 3u);
    const FontFaceId latin = en[0], deva = en[1], cjkJp = en[2];
    const FontFaceId cjkKr = ko[0];
    struct Case {
        const char* chain;
        char32_t cp;
        FontFaceId current;
        FontFaceId face;
    };
    // current is the face of the run so far, with -1 for none. It decides where neutral characters
    // go: after cjkJp in the en chain, U'1' stays in cjkJp, while U'A' goes back to the first face
    // of the chain that has it.
    const Case cases[] = {
        {"en", U'A', -1, latin},
        {"en", U'ğ', -1, latin},
        {"en", U'Ж', -1, latin},
        {"en", U'한', -1, cjkJp},       // Hangul is not in DejaVu
        {"en", U'ह', -1, deva},
        {"ko", U'한', -1, cjkKr},
        {"ko", U'A', -1, cjkKr},        // CJK languages keep their Latin in the same face
        {"en", U'1', cjkJp, cjkJp},     // neutral characters stay in the run's face
        {"en", U' ', deva, deva},
        {"en", U'A', cjkJp, latin},     // letters do not
        {"hi", U'A', -1, hi[1]},
        {"xx", U'A', -1, latin},        // unknown languages take the default chain
    };
    for (const auto& c : cases)
        EXPECT_EQ(fonts.FaceFor(fonts.Chain(c.chain), c.cp, c.current), c.face)
            << c.chain << " U+" << std::hex << static_cast<uint32_t>(c.cp);
    // An empty chain has no face to fall back on, so the answer is -1, an id that Font() in turn
    // answers with null.
    EXPECT_EQ(fonts.FaceFor({}, U'A'), -1);
    // Nothing has it: the chain's first face draws its missing-glyph box.
    EXPECT_EQ(fonts.FaceFor(en, 0x10FFFD), latin);
}

TEST(FontLibrary, CollectionFacesAreTheFourCjkLanguages) {
    FontLibrary& fonts = SystemFonts();
    // The Han character for "bone" is drawn differently in each; only the face index differs.
    const FontFaceId jp = fonts.Chain("jp")[0], kr = fonts.Chain("ko")[0];
    const FontFaceId sc = fonts.Chain("cn")[0], tc = fonts.Chain("tw")[0];
    // The faces of one collection share a name, so a name cannot tell two of them apart; the id
    // can.
    EXPECT_EQ(fonts.faceName(jp), fonts.faceName(sc));
    EXPECT_NE(jp, kr);
    EXPECT_NE(sc, tc);
    for (FontFaceId f : {jp, kr, sc, tc}) EXPECT_TRUE(fonts.HasGlyph(f, U'骨'));
}

TEST(FontLibrary, OpensSizesBoldAndOutlineOnce) {
    FontLibrary& fonts = SystemFonts();
    const FontFaceId latin = fonts.Chain("en")[0];
    TTF_Font* a = fonts.Font(latin, 20);
    ASSERT_NE(a, nullptr);
    // Pointer equality shows the caching: the same face, size, bold flag and outline give back the
    // same TTF_Font, and changing one of them gives another.
    EXPECT_EQ(fonts.Font(latin, 20), a);
    EXPECT_NE(fonts.Font(latin, 21), a);
    EXPECT_NE(fonts.Font(latin, 20, true), a);
    EXPECT_NE(fonts.Font(latin, 20, false, 2), a);
    EXPECT_NE(fonts.Font(latin, 0), nullptr);  // clamped, not failed
    EXPECT_EQ(fonts.Font(99, 20), nullptr);
    EXPECT_EQ(fonts.Font(-1, 20), nullptr);
}

TEST(FontLibrary, BadFontsFailWithAReason) {
    FontLibrary fonts;
    const auto garbage = std::make_shared<const std::vector<uint8_t>>(100, uint8_t{7});
    EXPECT_FALSE(fonts.AddFaceFromBytes("garbage", garbage));
    EXPECT_NE(fonts.lastError().find("garbage"), std::string::npos);
    EXPECT_FALSE(fonts.AddFaceFromBytes("empty", std::make_shared<const std::vector<uint8_t>>()));
    EXPECT_FALSE(fonts.AddFaceFromFile("/nonexistent/font.ttf"));
    EXPECT_NE(fonts.lastError().find("/nonexistent/font.ttf"), std::string::npos);
    EXPECT_FALSE(fonts.AddFaceFromAsset("Fonts/DejaVuSans.ttf"));  // no asset source
    // The path is the one SystemFontAssets lists for DejaVuSans, so here it is the second
    // argument, 5, that has to make the call fail.
    EXPECT_FALSE(fonts.AddFaceFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 5));
    // None of the failed adds may leave a face behind, or the chains would hold ids that cannot be
    // opened.
    EXPECT_EQ(fonts.faceCount(), 0u);
    EXPECT_TRUE(fonts.Chain("en").empty());
}

// Serves "Fonts/<file>" from the system font folders, as the game's bundles will.
class SystemFontAssets : public AssetSource {
public:
    explicit SystemFontAssets(size_t available) : available_(available) {}
    std::optional<std::vector<uint8_t>> Read(std::string_view path) const override {
        // Only the first available_ entries are served: 1 leaves just DejaVuSans.ttf, 5 gives the
        // whole table. The min keeps a larger count inside the array.
        for (size_t i = 0; i < std::min(available_, std::size(kFiles)); ++i) {
            if (path != kFiles[i].first) continue;
            std::ifstream in(kFiles[i].second, std::ios::binary | std::ios::ate);
            std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
            in.seekg(0);
            in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            return bytes;
        }
        return std::nullopt;
    }

private:
    // Order counts, since a prefix of the table is served: the regular Latin face must stay first
    // for SystemFontAssets(1) to hold back the bold one.
    static constexpr std::pair<std::string_view, const char*> kFiles[] = {
        {"Fonts/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"Fonts/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {"Fonts/NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
        {"Fonts/NotoSansDevanagari-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf"},
        {"Fonts/NotoSansDevanagari-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf"},
    };
    size_t available_;
};

TEST(FontLibrary, BundledFontsLoadThroughTheAssetSource) {
    // A bundle without the bold Latin face: a clear failure naming it.
    SystemFontAssets partial(1);
    FontLibrary missing(&partial);
    EXPECT_FALSE(AddBundledFonts(missing));
    EXPECT_NE(missing.lastError().find("Fonts/DejaVuSans-Bold.ttf"), std::string::npos) << missing.lastError();

    SystemFontAssets complete(5);
    FontLibrary fonts(&complete);
    ASSERT_TRUE(AddBundledFonts(fonts)) << fonts.lastError();
    for (const char* language : kFontLanguages) EXPECT_EQ(fonts.Chain(language).size(), 3u) << language;
    // One collection file serves the four CJK faces.
    EXPECT_EQ(fonts.faceName(fonts.Chain("jp")[0]), "Fonts/NotoSansCJK-Regular.ttc");
    EXPECT_EQ(fonts.faceName(fonts.Chain("tw")[0]), "Fonts/NotoSansCJK-Regular.ttc");
    EXPECT_TRUE(fonts.HasGlyph(fonts.Chain("hi")[0], U'ह'));
}

}  // namespace
}  // namespace engine
