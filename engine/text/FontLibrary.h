#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/AssetSource.h"
#include "engine/text/GlyphCache.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

using FontFaceId = int;

struct FontFaceOptions {
    // HarfBuzz script for shaping ("Deva"); empty lets the shaper guess from the text.
    std::string script;
};

// The fonts text is drawn with: faces loaded once (a .ttc file's bytes are shared by all of
// its faces), opened per pixel size on demand, and fallback chains per language that pick,
// for every character, the first face that has a glyph for it.
class FontLibrary {
public:
    explicit FontLibrary(const AssetSource* assets = nullptr);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // A resource path read through the asset source.
    std::optional<FontFaceId> AddFaceFromAsset(std::string_view path, int faceIndex = 0,
                                               FontFaceOptions options = {});
    std::optional<FontFaceId> AddFaceFromFile(const std::filesystem::path& file, int faceIndex = 0,
                                              FontFaceOptions options = {});
    std::optional<FontFaceId> AddFaceFromBytes(std::string name,
                                               std::shared_ptr<const std::vector<uint8_t>> bytes,
                                               int faceIndex = 0, FontFaceOptions options = {});
    // Bold text of regular uses this face; without one it is emboldened by the rasteriser.
    void SetBoldFace(FontFaceId regular, FontFaceId bold);

    // The chain of a language code ("en", "ko", "jp", "cn", "tw", "hi", ...); "" is the
    // default for languages without their own.
    void SetChain(std::string language, std::vector<FontFaceId> chain);
    const std::vector<FontFaceId>& Chain(std::string_view language) const;

    // The face to draw cp with. Script-neutral characters (spaces, digits, punctuation,
    // joiners, combining marks) stay in `current` when it has them so shaped runs hold
    // together; anything else takes the first face of the chain that has it, or the chain's
    // first face when none does. -1 for an empty chain.
    FontFaceId FaceFor(const std::vector<FontFaceId>& chain, char32_t cp, FontFaceId current = -1);
    bool HasGlyph(FontFaceId face, char32_t cp);

    // Open at a pixel size, cached; nullptr for an unknown face or a failed open.
    TTF_Font* Font(FontFaceId face, int pixelSize, bool bold = false, int outline = 0);

    // Widths and pictures of text in the fonts opened here.
    GlyphCache& glyphs() { return glyphs_; }

    size_t faceCount() const { return faces_.size(); }
    // Fonts opened at a size (each face, size, weight and outline once).
    size_t openCount() const { return open_.size(); }
    const std::string& faceName(FontFaceId face) const;
    const std::string& lastError() const { return lastError_; }

private:
    struct Face {
        std::string name;
        PinnedBytes bytes;
        int index = 0;
        FontFaceOptions options;
        FontFaceId bold = -1;
        TTF_Font* probe = nullptr;
        std::unordered_map<char32_t, bool> coverage;
    };

    TTF_Font* Open(const Face& face, int pixelSize);
    bool Valid(FontFaceId face) const { return face >= 0 && static_cast<size_t>(face) < faces_.size(); }

    const AssetSource* assets_;
    bool ttfReady_ = false;
    std::vector<Face> faces_;
    std::optional<FontFaceId> AddFace(std::string name, PinnedBytes bytes, int faceIndex, FontFaceOptions options);

    std::map<std::string, PinnedBytes, std::less<>> files_;
    std::map<std::string, std::vector<FontFaceId>, std::less<>> chains_;
    std::unordered_map<uint64_t, TTF_Font*> open_;
    std::string lastError_;
    GlyphCache glyphs_;
};

// True for characters that belong to no script of their own for the fallback choice.
bool IsScriptNeutral(char32_t cp);

// Fills the library with the Debian system fonts (DejaVu, Noto Sans CJK, Noto Sans
// Devanagari) and chains for the game's thirteen languages; false, with lastError, when a
// font is missing. The game's bundles carry the same files under "Fonts/".
bool AddSystemFonts(FontLibrary& fonts);
// The same faces read by resource path from the library's asset source ("Fonts/...").
bool AddBundledFonts(FontLibrary& fonts);

// The language codes the chains are set for, as the localisation names them.
extern const char* const kFontLanguages[13];

}  // namespace engine
