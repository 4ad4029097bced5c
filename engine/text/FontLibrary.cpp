/*
 * Keeps font bytes, the faces found in them and the SDL_ttf fonts opened from those faces. The
 * ways of adding a face all end in AddFace, which opens a small probe font and gives out the
 * face's position in faces_ as its id. Drawing code picks a chain by language, asks FaceFor which
 * face suits a character, then asks Font for that face at a size. Faces have to be added before
 * the chains and bold links that name them, because unknown ids are dropped there.
 */
#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/AssetSource.h"
#include "engine/platform/RegularFile.h"

namespace engine {

namespace {

// The probe only answers whether a face opens and which characters it has, and neither depends on
// this size for outline fonts.
constexpr int kProbeSize = 16;
constexpr int kMaxPixelSize = 1000;
constexpr int kMaxOutline = 64;
// The CJK collection is some 20 MB; far more is no font.
constexpr size_t kMaxFontFileBytes = size_t{256} << 20;

// Lets Chain return a reference even when nothing is set.
const std::vector<FontFaceId> kNoChain;

}  // namespace

// A failed TTF_Init still leaves a usable object: AddFace refuses every face, so Font finds no
// valid id and returns null.
FontLibrary::FontLibrary(const AssetSource* assets) : assets_(assets) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) lastError_ = std::string("TTF_Init failed: ") + TTF_GetError();
}

// Fonts read from the bytes held in faces_, so they are closed here, before the members are
// destroyed, and before TTF_Quit. The quit is skipped when the matching init failed.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    for (auto& face : faces_)
        if (face.probe) TTF_CloseFont(face.probe);
    if (ttfReady_) TTF_Quit();
}

std::optional<FontFaceId> FontLibrary::AddFaceFromAsset(std::string_view path, int faceIndex,
                                                        FontFaceOptions options) {
    auto known = files_.find(path);
    if (known != files_.end()) return AddFace(std::string(path), known->second, faceIndex, std::move(options));
    if (!assets_) {
        lastError_ = "no asset source to read font " + std::string(path);
        return std::nullopt;
    }
    // Pinned where the bundle keeps it: FreeType reads only the parts of a large face (the CJK
    // one) its glyphs need, so only those become resident.
    auto bytes = assets_->Pin(path);
    if (!bytes) {
        lastError_ = "font not found: " + std::string(path);
        return std::nullopt;
    }
    // Stored before the face is opened, so another face index of the same collection reuses these
    // bytes, even if this one fails to open.
    files_.emplace(std::string(path), *bytes);
    return AddFace(std::string(path), std::move(*bytes), faceIndex, std::move(options));
}

std::optional<FontFaceId> FontLibrary::AddFaceFromFile(const std::filesystem::path& file, int faceIndex,
                                                       FontFaceOptions options) {
    const std::string key = file.string();
    auto known = files_.find(key);
    if (known != files_.end()) return AddFace(key, known->second, faceIndex, std::move(options));
    std::string error;
    FileProblem problem = FileProblem::None;
    // The cap of 256 << 20, or 268435456 bytes, also keeps a file's size within the int that Open
    // casts to.
    std::optional<std::vector<uint8_t>> bytes = ReadRegularFileBytes(file, kMaxFontFileBytes, error, &problem);
    if (!bytes) {
        lastError_ = problem == FileProblem::Missing ? "font not found: " + key : "cannot read font " + error;
        return std::nullopt;
    }
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
    files_.emplace(key, PinnedBytes{shared, *shared});
    return AddFaceFromBytes(key, std::move(shared), faceIndex, std::move(options));
}

std::optional<FontFaceId> FontLibrary::AddFaceFromBytes(std::string name,
                                                        std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                        int faceIndex, FontFaceOptions options) {
    if (!bytes) bytes = std::make_shared<const std::vector<uint8_t>>();
    // The view is taken before the move below, which leaves bytes null and no longer fit to
    // dereference.
    const std::span<const uint8_t> view(*bytes);
    return AddFace(std::move(name), PinnedBytes{std::move(bytes), view}, faceIndex, std::move(options));
}

std::optional<FontFaceId> FontLibrary::AddFace(std::string name, PinnedBytes bytes, int faceIndex,
                                               FontFaceOptions options) {
    // lastError_ is left as it stands here; at first it holds the constructor's TTF_Init text.
    if (!ttfReady_) return std::nullopt;
    if (bytes.bytes.empty()) {
        lastError_ = "font has no data: " + name;
        return std::nullopt;
    }
    Face face;
    face.name = std::move(name);
    face.bytes = std::move(bytes);
    face.index = faceIndex;
    face.options = std::move(options);
    // Opened once now so a bad file or face index fails here, not at the first draw.
    face.probe = Open(face, kProbeSize);
    if (!face.probe) {
        lastError_ = "cannot open font " + face.name + " face " + std::to_string(faceIndex) + ": " + TTF_GetError();
        return std::nullopt;
    }
    // Faces are never removed, so an id stays valid for the library's life. Growing the vector
    // moves the Face but not the font data, so the probe can go on reading it.
    faces_.push_back(std::move(face));
    return static_cast<FontFaceId>(faces_.size() - 1);
}

// Call this before the first bold Font() of regular: a bold font already in open_ keeps the face
// it was opened with.
void FontLibrary::SetBoldFace(FontFaceId regular, FontFaceId bold) {
    if (Valid(regular) && Valid(bold)) faces_[regular].bold = bold;
}

// Replaces any earlier chain of the language. If no valid id is left, the empty chain is still
// stored, and Chain returns it instead of the default.
void FontLibrary::SetChain(std::string language, std::vector<FontFaceId> chain) {
    std::erase_if(chain, [this](FontFaceId f) { return !Valid(f); });
    chains_[std::move(language)] = std::move(chain);
}

const std::vector<FontFaceId>& FontLibrary::Chain(std::string_view language) const {
    auto it = chains_.find(language);
    if (it != chains_.end()) return it->second;
    it = chains_.find(std::string_view{});
    return it != chains_.end() ? it->second : kNoChain;
}

// Both answers are remembered per face, so SDL_ttf is asked once for each character. A valid face
// has a probe, because AddFace rejects those that fail to open.
bool FontLibrary::HasGlyph(FontFaceId face, char32_t cp) {
    if (!Valid(face)) return false;
    Face& f = faces_[face];
    auto it = f.coverage.find(cp);
    if (it != f.coverage.end()) return it->second;
    const bool has = TTF_GlyphIsProvided32(f.probe, static_cast<Uint32>(cp)) != 0;
    f.coverage.emplace(cp, has);
    return has;
}

FontFaceId FontLibrary::FaceFor(const std::vector<FontFaceId>& chain, char32_t cp, FontFaceId current) {
    if (chain.empty()) return -1;
    // With chain {0, 1} and current 1, a space stays in face 1 if it has one, though face 0 may
    // too; an 'A' goes to face 0 if that has it.
    if (current >= 0 && IsScriptNeutral(cp) && HasGlyph(current, cp)) return current;
    for (FontFaceId face : chain)
        if (HasGlyph(face, cp)) return face;
    // No face has the character, so the current run goes on unbroken rather than switching for a
    // missing glyph.
    return current >= 0 ? current : chain.front();
}

TTF_Font* FontLibrary::Font(FontFaceId face, int pixelSize, bool bold, int outline) {
    if (!Valid(face)) return nullptr;
    // Clamped before the key is built, so sizes 1000 and 5000 share one font and each value fits
    // its bits below.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outline = std::clamp(outline, 0, kMaxOutline);
    // Face from bit 32, size from bit 16, bold at bit 15, outline beneath: face 2, size 32, bold,
    // outline 3 gives 0x200208003.
    const uint64_t key = (static_cast<uint64_t>(face) << 32) | (static_cast<uint64_t>(pixelSize) << 16) |
                         (static_cast<uint64_t>(bold ? 1 : 0) << 15) | static_cast<uint64_t>(outline);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;

    // A real bold face is used as it is; styling it as well would embolden it twice.
    const bool useBoldFace = bold && faces_[face].bold >= 0;
    TTF_Font* font = Open(faces_[useBoldFace ? faces_[face].bold : face], pixelSize);
    if (!font) {
        // A failure is not cached, so the next call tries again.
        lastError_ = "cannot open font " + faces_[face].name + ": " + TTF_GetError();
        return nullptr;
    }
    if (bold && !useBoldFace) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    // The library owns the font from here until its destructor; callers must not close it.
    open_.emplace(key, font);
    return font;
}

TTF_Font* FontLibrary::Open(const Face& face, int pixelSize) {
    // SDL reads this memory in place without a copy, so the bytes must outlive the font.
    SDL_RWops* rw = SDL_RWFromConstMem(face.bytes.bytes.data(), static_cast<int>(face.bytes.bytes.size()));
    if (!rw) return nullptr;
    // The 1 makes SDL_ttf close rw itself, on failure too, so freeing it here would be a double
    // free.
    TTF_Font* font = TTF_OpenFontIndexRW(rw, 1, pixelSize, face.index);
    if (!font) return nullptr;
    if (!face.options.script.empty()) TTF_SetFontScriptName(font, face.options.script.c_str());
    return font;
}

const std::string& FontLibrary::faceName(FontFaceId face) const {
    static const std::string none;
    return Valid(face) ? faces_[face].name : none;
}

bool IsScriptNeutral(char32_t cp) {
    // In ASCII only the letters choose a face: '7', '.' and space are neutral, 'a' is not.
    if (cp < 0x80) return !((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'));
    if (cp == 0x00A0) return true;
    if (cp >= 0x0300 && cp <= 0x036F) return true;  // combining diacritics
    if (cp >= 0x2000 && cp <= 0x206F) return true;  // spaces, joiners, dashes, quotes
    if (cp == 0x25CC) return true;                  // dotted circle of lone marks
    return false;
}

}  // namespace engine
