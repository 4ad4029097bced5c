#include <functional>

#include "engine/text/FontLibrary.h"

namespace engine {

const char* const kFontLanguages[13] = {"en", "ko", "de", "hi", "ru", "br", "tw",
                                        "it", "fr", "es", "jp", "tr", "cn"};

namespace {

enum Slot { kLatin, kLatinBold, kJapanese, kKorean, kSimplified, kTraditional, kDevanagari, kDevanagariBold, kSlots };

struct FaceFile {
    const char* system;
    const char* bundled;
    int index;
    const char* script;
};

// Noto Sans CJK's collection holds JP, KR, SC, TC at faces 0 to 3; its bold is left to the
// rasteriser, as a second 20 MB collection is not worth the slightly truer weight.
const FaceFile kFaces[kSlots] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "Fonts/DejaVuSans.ttf", 0, ""},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "Fonts/DejaVuSans-Bold.ttf", 0, ""},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Fonts/NotoSansCJK-Regular.ttc", 0, ""},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Fonts/NotoSansCJK-Regular.ttc", 1, ""},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Fonts/NotoSansCJK-Regular.ttc", 2, ""},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Fonts/NotoSansCJK-Regular.ttc", 3, ""},
    {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", "Fonts/NotoSansDevanagari-Regular.ttf", 0, "Deva"},
    {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", "Fonts/NotoSansDevanagari-Bold.ttf", 0, "Deva"},
};

using Loader = std::function<std::optional<FontFaceId>(const FaceFile&)>;

bool AddFontSet(FontLibrary& fonts, const Loader& load) {
    FontFaceId id[kSlots];
    for (int i = 0; i < kSlots; ++i) {
        const auto face = load(kFaces[i]);
        if (!face) return false;
        id[i] = *face;
    }
    fonts.SetBoldFace(id[kLatin], id[kLatinBold]);
    fonts.SetBoldFace(id[kDevanagari], id[kDevanagariBold]);

    // Han characters take the shapes of the text's own language; the CJK languages draw
    // their Latin letters and digits with the same face so a line keeps one weight.
    fonts.SetChain("", {id[kLatin], id[kDevanagari], id[kJapanese]});
    fonts.SetChain("ko", {id[kKorean], id[kLatin], id[kDevanagari]});
    fonts.SetChain("jp", {id[kJapanese], id[kLatin], id[kDevanagari]});
    fonts.SetChain("cn", {id[kSimplified], id[kLatin], id[kDevanagari]});
    fonts.SetChain("tw", {id[kTraditional], id[kLatin], id[kDevanagari]});
    fonts.SetChain("hi", {id[kDevanagari], id[kLatin], id[kJapanese]});
    for (const char* language : {"en", "de", "ru", "br", "it", "fr", "es", "tr"})
        fonts.SetChain(language, fonts.Chain(""));
    return true;
}

}  // namespace

bool AddSystemFonts(FontLibrary& fonts) {
    return AddFontSet(fonts, [&](const FaceFile& f) {
        return fonts.AddFaceFromFile(f.system, f.index, FontFaceOptions{f.script});
    });
}

bool AddBundledFonts(FontLibrary& fonts) {
    return AddFontSet(fonts, [&](const FaceFile& f) {
        return fonts.AddFaceFromAsset(f.bundled, f.index, FontFaceOptions{f.script});
    });
}

}  // namespace engine
