#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RasterWorker.h"
#include "engine/render/Renderer.h"
#include "engine/render/SizedPicture.h"
#include "engine/render/Texture.h"

namespace engine {

class AssetSource;
class Logger;

using SpriteId = int32_t;
inline constexpr SpriteId kNoSprite = -1;

// Plain art, or its colours turned over (1 - rgb, same alpha) for a two-colour tint.
enum class SpriteVariant : uint8_t { Plain, Inverted };

// Art as textures, read through the asset source by resource path. SVG is rasterised at the
// pixel height it is drawn at, rounded up to a size bucket so a zoom does not rasterise again
// every frame; PNG has one texture at its own size. A path that cannot be read is remembered
// and reported once, not retried every frame.
class SpriteCache {
public:
    struct Stats {
        int hits = 0;
        int misses = 0;     // textures made
        int failures = 0;   // paths that could not be read or decoded
        int evictions = 0;
        int standIns = 0;   // draws of a picture at another size while the wanted one is made
        int prepared = 0;   // of the textures made, those from the worker's pictures
    };

    // Buckets kept per SVG path; the least recently used one not used this frame goes first.
    static constexpr int kBucketsPerPath = 8;
    // Texture bytes (4 a pixel) kept in all before the least recently drawn pictures go.
    static constexpr int64_t kDefaultByteBudget = 96ll << 20;
    // No side of a rasterised SVG exceeds this, however far a sprite is zoomed: a runaway
    // scale must not ask for gigabytes of pixels.
    static constexpr int kMaxRasterSide = 4096;

    SpriteCache(Renderer& renderer, Logger* log = nullptr) : renderer_(renderer), log_(log) {}
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Changing the source forgets which paths failed, since the new one may have them.
    void SetAssets(const AssetSource* assets);
    const AssetSource* assets() const { return assets_; }

    // The id of path; the only call that may allocate for a path seen before. kNoSprite for "".
    SpriteId Find(std::string_view path);
    const std::string& PathOf(SpriteId id) const;

    // The texture to draw id at pixelHeight output pixels; null when the art is missing.
    // Valid until the next frame's Get of the same id. A plain picture wanted at a new size
    // while one of the same art within twice that size is made is not rasterised inside the
    // frame: the nearest one stands in (stretched) while the worker makes the wanted one, which
    // is drawn from kStandInFrames frames after it was asked, whenever the worker finishes, so
    // the frames drawn stay the same from run to run.
    const Texture* Get(SpriteId id, int pixelHeight, SpriteVariant variant = SpriteVariant::Plain);
    const Texture* Get(std::string_view path, int pixelHeight, SpriteVariant variant = SpriteVariant::Plain) {
        return Get(Find(path), pixelHeight, variant);
    }
    // A picture of exactly look.size, for art drawn unturned at a size that stays: drawn at
    // its own size it is a plain copy, far cheaper than a stretched one. Null when missing, and
    // (with stand-ins) while the worker makes it for art already drawn stretched: the caller
    // draws it stretched until the picture is there, kStandInFrames later.
    const Texture* GetSized(SpriteId id, const SizedLook& look);
    // The art's own size in pixels (an SVG's width and height), null when missing.
    std::optional<PixelSize> NativeSize(SpriteId id);

    // Smallest bucket at or above pixels: multiples of an eighth of the next power of two
    // (at least 8), and of 16 past 512, so a bucket is at most a quarter (or 7 pixels) larger
    // than asked for.
    static int SizeBucket(int pixels);

    // Rasterises an SVG at pixelHeight on a worker thread, ahead of its first drawing (a
    // picture that is not shown yet); its texture is made at a later NextFrame, or at once when
    // Get asks for it before. Nothing for art already made, asked, failed, or not SVG.
    void Prepare(SpriteId id, int pixelHeight);
    // The same for the picture GetSized makes for look.
    void PrepareSized(SpriteId id, const SizedLook& look);
    // Pictures asked of Prepare (or for a stand-in) and not yet made into textures.
    int preparing() const { return static_cast<int>(preparing_.size()); }
    // Off: every picture is drawn at its own size at once (a screenshot's frame).
    void SetStandIns(bool on) { standIns_ = on; }
    bool standIns() const { return standIns_; }
    static constexpr int kStandInFrames = 2;

    // Marks a new frame for eviction, and makes the textures of the pictures prepared since.
    void NextFrame();
    // Drops every texture (failures too), as after the renderer lost them.
    void Clear();

    const Stats& stats() const { return stats_; }
    int textureCount() const;
    // The bytes of the textures kept; past the budget, pictures not drawn this frame go, the
    // least recently drawn first (those of this frame stay, so the budget may be passed).
    int64_t textureBytes() const { return bytes_; }
    void SetByteBudget(int64_t bytes) { budget_ = bytes; }
    int64_t byteBudget() const { return budget_; }

private:
    struct Bucket {
        int height = 0;  // 0: the art's own size
        SpriteVariant variant = SpriteVariant::Plain;
        std::optional<SizedLook> look;  // a picture made for one size
        std::unique_ptr<Texture> texture;
        uint64_t lastUsed = 0;
    };
    struct Entry {
        std::string path;
        bool svg = false;
        bool failed = false;
        std::optional<PixelSize> native;
        std::vector<Bucket> buckets;
    };

    const Texture* Make(Entry& entry, int height, SpriteVariant variant);
    Bucket& Keep(Entry& entry, std::unique_ptr<Texture> texture);
    SurfacePtr Decode(Entry& entry, int height);
    void Fail(Entry& entry, std::string_view why);
    // Takes the worker's finished pictures: those prepared ahead become textures now, those
    // for a stand-in are held until their frame.
    void Collect();
    // The stand-ins' pictures due at this frame, waited for when the worker is not done.
    void AdoptDue();
    void Adopt(RasterWorker::Done& done);
    bool PreparingAhead(SpriteId id) const;
    bool Replacing(SpriteId id) const;
    static bool HasPlain(const Entry& entry);
    // The plain, unsized picture of entry nearest height, within twice or half of it.
    Bucket* StandIn(Entry& entry, int height);
    const Texture* FromPrepared(SpriteId id, Entry& entry, int height);
    void Drop(Entry& entry, size_t bucket);
    void KeepInBudget();

    Renderer& renderer_;
    Logger* log_;
    const AssetSource* assets_ = nullptr;
    // Looked up by view, so finding a known sprite allocates nothing.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, SpriteId, PathHash, std::equal_to<>> ids_;
    std::vector<Entry> entries_;
    uint64_t frame_ = 1;
    Stats stats_;
    int64_t bytes_ = 0;
    int64_t budget_ = kDefaultByteBudget;
    struct Preparing {
        SpriteId id;
        int height;
        uint64_t due = 0;  // a stand-in's picture: the frame it is drawn from; 0: when done
        std::optional<SizedLook> look;
        bool Is(const RasterWorker::Done& d) const { return d.id == id && d.height == height && d.look == look; }
    };
    std::vector<Preparing> preparing_;
    std::vector<RasterWorker::Done> prepared_;
    std::vector<RasterWorker::Done> held_;  // stand-ins' pictures done before their frame
    bool standIns_ = true;
    RasterWorker worker_;  // last: its thread ends before the rest goes
};

}  // namespace engine
