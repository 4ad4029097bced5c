#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "engine/core/AssetSource.h"
#include "engine/platform/Logger.h"
#include "engine/render/SvgSize.h"

namespace engine {
namespace {

// Case does not matter, so "A.SVG" counts too. The result decides whether the art can be
// rasterised at any height or has just its own size.
bool EndsWithSvg(std::string_view path) {
    if (path.size() < 4) return false;
    const std::string_view tail = path.substr(path.size() - 4);
    static constexpr char kSvg[] = ".svg";
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of non-ASCII names can be.
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != kSvg[i]) return false;
    return true;
}

// Leaves look and native at their defaults, which suits a plain picture; callers that want a sized
// one fill them in before handing the job over.
RasterWorker::Job Job(SpriteId id, int height, std::vector<uint8_t> bytes) {
    RasterWorker::Job job;
    job.id = id;
    job.height = height;
    job.bytes = std::move(bytes);
    return job;
}

}  // namespace

// Rounds a height up to a coarser grid, so art that grows or shrinks a little reuses one texture
// instead of being rasterised for each pixel of change.
int SpriteCache::SizeBucket(int pixels) {
    if (pixels <= 8) return 8;
    int pow2 = 8;
    while (pow2 < pixels) pow2 *= 2;
    // Past 512 a step of 16 holds the usual screen heights (720, 1080, 1440) exactly, so
    // full-screen scenery is drawn unscaled, which is what a software blit does fast.
    const int step = pixels > 512 ? 16 : std::max(8, pow2 / 8);
    // Rounds up to a multiple of step: 100 has pow2 128 and step 16, giving 112; 300 has pow2 512
    // and step 64, giving 320.
    return (pixels + step - 1) / step * step;
}

// Textures and known sizes stay; just the failure marks are lifted, since art missing from the old
// source may exist in the new one.
void SpriteCache::SetAssets(const AssetSource* assets) {
    if (assets == assets_) return;
    assets_ = assets;
    for (Entry& e : entries_) e.failed = false;
}

// The id is the entry's index. Clear leaves entries in place, so ids held by callers stay good
// across it. Nothing is read here: a missing file shows up when the picture is first wanted.
SpriteId SpriteCache::Find(std::string_view path) {
    if (path.empty()) return kNoSprite;
    if (auto it = ids_.find(path); it != ids_.end()) return it->second;
    const auto id = static_cast<SpriteId>(entries_.size());
    Entry& e = entries_.emplace_back();
    e.path.assign(path.data(), path.size());
    e.svg = EndsWithSvg(path);
    ids_.emplace(e.path, id);
    return id;
}

const std::string& SpriteCache::PathOf(SpriteId id) const {
    // The result is a reference, so an unknown id needs an empty string that outlives the call.
    static const std::string none;
    if (id < 0 || static_cast<size_t>(id) >= entries_.size()) return none;
    return entries_[static_cast<size_t>(id)].path;
}

const Texture* SpriteCache::Get(SpriteId id, int pixelHeight, SpriteVariant variant) {
    if (id < 0 || static_cast<size_t>(id) >= entries_.size()) return nullptr;
    Entry& e = entries_[static_cast<size_t>(id)];
    if (e.failed) return nullptr;
    // Art that is not SVG has one size, so its buckets all use height 0 and the requested height
    // is ignored.
    const int height = e.svg ? SizeBucket(std::clamp(pixelHeight, 1, kMaxRasterSide)) : 0;
    for (Bucket& b : e.buckets) {
        if (b.look || b.height != height || b.variant != variant) continue;
        b.lastUsed = frame_;
        ++stats_.hits;
        return b.texture.get();
    }
    if (variant != SpriteVariant::Plain || !e.svg) return Make(e, height, variant);
    if (const Texture* prepared = FromPrepared(id, e, height)) return prepared;
    // Taking in the prepared pictures can itself mark the entry as failed, so the check above is
    // not enough.
    if (e.failed) return nullptr;
    if (standIns_)
        if (Bucket* near = StandIn(e, height)) {
            if (!Replacing(id)) {
                if (auto bytes = assets_ ? assets_->Read(e.path) : std::nullopt) {
                    // A nonzero due marks a replacement, which is held back until that frame even
                    // if the worker is quicker. Zero marks a picture prepared ahead, taken up as
                    // soon as it is collected.
                    preparing_.push_back({.id = id, .height = height, .due = frame_ + kStandInFrames, .look = {}});
                    worker_.Add(Job(id, height, std::move(*bytes)), true);
                }
            }
            near->lastUsed = frame_;
            ++stats_.standIns;
            return near->texture.get();
        }
    return Make(e, height, variant);
}

const Texture* SpriteCache::FromPrepared(SpriteId id, Entry& e, int height) {
    // Pictures of this art on their way ahead are waited for first, so which sizes are made
    // when this one is wanted does not depend on how fast the worker was.
    if (!PreparingAhead(id)) return nullptr;
    worker_.Finish(id);
    Collect();
    for (Bucket& b : e.buckets)
        if (!b.look && b.height == height && b.variant == SpriteVariant::Plain) {
            b.lastUsed = frame_;
            return b.texture.get();
        }
    return nullptr;
}

bool SpriteCache::PreparingAhead(SpriteId id) const {
    return std::any_of(preparing_.begin(), preparing_.end(), [id](const Preparing& p) { return p.id == id && !p.due; });
}

bool SpriteCache::Replacing(SpriteId id) const {
    return std::any_of(preparing_.begin(), preparing_.end(), [id](const Preparing& p) { return p.id == id && p.due; });
}

// The height test leaves out pictures that are not SVG, which are stored with height 0.
bool SpriteCache::HasPlain(const Entry& e) {
    return std::any_of(e.buckets.begin(), e.buckets.end(),
                       [](const Bucket& b) { return !b.look && b.variant == SpriteVariant::Plain && b.height > 0; });
}

// Accepts heights from half to double the wanted one and picks the nearest, the larger on a tie
// since shrinking loses less than enlarging. For 112 the range is 56 to 224, and between 96 and
// 128, both 16 away, 128 wins.
SpriteCache::Bucket* SpriteCache::StandIn(Entry& e, int height) {
    Bucket* best = nullptr;
    for (Bucket& b : e.buckets) {
        if (b.look || b.variant != SpriteVariant::Plain || b.height <= 0) continue;
        if (b.height > height * 2 || b.height * 2 < height) continue;
        if (!best || std::abs(b.height - height) < std::abs(best->height - height) ||
            (std::abs(b.height - height) == std::abs(best->height - height) && b.height > best->height))
            best = &b;
    }
    return best;
}

// Uses the same bucket rounding as Get, so the picture made here is the one Get later looks for.
// Art that is not SVG is left for Get to decode.
void SpriteCache::Prepare(SpriteId id, int pixelHeight) {
    if (id < 0 || static_cast<size_t>(id) >= entries_.size() || !assets_) return;
    Entry& e = entries_[static_cast<size_t>(id)];
    if (e.failed || !e.svg) return;
    const int height = SizeBucket(std::clamp(pixelHeight, 1, kMaxRasterSide));
    for (const Bucket& b : e.buckets)
        if (!b.look && b.height == height && b.variant == SpriteVariant::Plain) return;
    for (const Preparing& p : preparing_)
        if (p.id == id && p.height == height) return;
    auto bytes = assets_->Read(e.path);
    if (!bytes) {
        Fail(e, "not found");
        return;
    }
    preparing_.push_back({.id = id, .height = height, .due = 0, .look = {}});
    worker_.Add(Job(id, height, std::move(*bytes)));
}

// The native size has to be known first, because the height to rasterise at follows from it and
// the look.
void SpriteCache::PrepareSized(SpriteId id, const SizedLook& look) {
    if (id < 0 || static_cast<size_t>(id) >= entries_.size() || !assets_) return;
    if (look.size.width <= 0 || look.size.height <= 0 || look.size.width > kMaxRasterSide ||
        look.size.height > kMaxRasterSide)
        return;
    Entry& e = entries_[static_cast<size_t>(id)];
    if (e.failed || !e.svg) return;
    for (const Bucket& b : e.buckets)
        if (b.look && *b.look == look) return;
    for (const Preparing& p : preparing_)
        if (p.id == id && p.look == look) return;
    const std::optional<PixelSize> native = NativeSize(id);
    auto bytes = native ? assets_->Read(e.path) : std::nullopt;
    if (!bytes) return;
    const int height = std::min(SizedArtHeight(look, *native), kMaxRasterSide);
    preparing_.push_back({.id = id, .height = height, .due = 0, .look = look});
    RasterWorker::Job job = Job(id, height, std::move(*bytes));
    job.look = look;
    job.native = *native;
    worker_.Add(std::move(job));
}

// The counter moves first, so pictures last used in the previous frame become evictable before new
// ones are taken in, and replacements due in this frame are adopted now.
void SpriteCache::NextFrame() {
    ++frame_;
    if (preparing_.empty()) return;
    Collect();
    AdoptDue();
}

// Takes over the worker's finished pictures: those prepared ahead become textures at once,
// replacements wait in held_ for their due frame, and results nobody asks for any more are
// dropped.
void SpriteCache::Collect() {
    prepared_.clear();
    worker_.Take(prepared_);
    for (RasterWorker::Done& done : prepared_) {
        const auto asked =
            std::find_if(preparing_.begin(), preparing_.end(), [&](const Preparing& p) { return p.Is(done); });
        if (asked == preparing_.end()) continue;
        if (asked->due) {
            held_.push_back(std::move(done));
            continue;
        }
        // The request is removed whether or not Adopt succeeds, so a failed picture does not
        // linger as under way.
        preparing_.erase(asked);
        Adopt(done);
    }
    prepared_.clear();
}

// Swaps in replacements on the frame fixed when they were requested, so what is drawn does not
// depend on the worker's speed.
void SpriteCache::AdoptDue() {
    for (size_t i = 0; i < preparing_.size();) {
        // A copy, because the element is erased, and Collect may move the others, before the last
        // use of p.
        const Preparing p = preparing_[i];
        if (!p.due || p.due > frame_) {
            ++i;
            continue;
        }
        const auto held = [&] {
            return std::find_if(held_.begin(), held_.end(), [&](const RasterWorker::Done& d) { return p.Is(d); });
        };
        auto ready = held();
        if (ready == held_.end()) {
            // Late: the frame waits for it rather than draw something else than it would.
            worker_.Finish(p.id);
            Collect();
            ready = held();
        }
        // Collect may have taken up pictures prepared ahead: find this one's place again.
        const auto at = std::find_if(preparing_.begin(), preparing_.end(), [&](const Preparing& q) {
            return q.id == p.id && q.height == p.height && q.look == p.look;
        });
        if (at != preparing_.end()) preparing_.erase(at);
        // Without a result the request is simply forgotten, and a later Get or GetSized can ask
        // again.
        if (ready == held_.end()) continue;
        RasterWorker::Done done = std::move(*ready);
        held_.erase(ready);
        Adopt(done);
        // Collect may have shifted the remaining requests, so the scan starts over. It still ends,
        // as each request handled has been erased.
        i = 0;
    }
}

// Makes the texture from the worker's surface. A sized picture is found again by its look alone, a
// plain one by height and variant, so just the matching fields are set.
void SpriteCache::Adopt(RasterWorker::Done& done) {
    Entry& e = entries_[static_cast<size_t>(done.id)];
    if (!done.surface || done.surface->w <= 0 || done.surface->h <= 0) {
        Fail(e, done.surface ? "empty image" : "cannot be rasterised");
        return;
    }
    std::unique_ptr<Texture> texture = renderer_.CreateTexture(*done.surface);
    if (!texture) {
        Fail(e, SDL_GetError());
        return;
    }
    Bucket& b = Keep(e, std::move(texture));
    ++stats_.prepared;
    if (done.look) {
        b.look = done.look;
        return;
    }
    b.height = done.height;
    b.variant = SpriteVariant::Plain;
}

// Remembers the answer in the entry. None means the art could not be loaded; if reading the SVG
// text fails, the Decode that follows records the reason.
std::optional<PixelSize> SpriteCache::NativeSize(SpriteId id) {
    if (id < 0 || static_cast<size_t>(id) >= entries_.size()) return std::nullopt;
    Entry& e = entries_[static_cast<size_t>(id)];
    if (!e.native && !e.failed) {
        if (e.svg) {
            // Read from the text; rasterised only when the text does not say it in pixels.
            if (const auto bytes = assets_ ? assets_->Read(e.path) : std::nullopt)
                e.native = ReadSvgSize(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
            if (!e.native)
                if (SurfacePtr s = Decode(e, 0)) e.native = PixelSize{s->w, s->h};
        } else {
            // Get goes through Make, which notes the size and keeps the texture, so the decode is
            // not wasted.
            Get(id, 0);
        }
    }
    return e.native;
}

// Marks the entry as failed on every null return, so callers need not report anything themselves.
// The height matters for SVG alone.
SurfacePtr SpriteCache::Decode(Entry& e, int height) {
    if (!assets_) {
        Fail(e, "no asset source");
        return nullptr;
    }
    const auto bytes = assets_->Read(e.path);
    if (!bytes) {
        Fail(e, "not found");
        return nullptr;
    }
    SurfacePtr surface;
    if (e.svg) {
        surface = RasteriseSvg(*bytes, height, kMaxRasterSide);
    } else if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
        // The stream reads straight from bytes without copying, so bytes must outlive the load.
        // The 0 leaves closing the stream to the next line.
        surface.reset(IMG_Load_RW(rw, 0));
        SDL_RWclose(rw);
    } else {
        Fail(e, SDL_GetError());
        return nullptr;
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        Fail(e, surface ? "empty image" : IMG_GetError());
        return nullptr;
    }
    return surface;
}

namespace {

// RGBA32 with every colour turned over; alpha stays. Null when SDL cannot convert.
SurfacePtr Inverted(SDL_Surface& source) {
    SurfacePtr s(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_RGBA32, 0));
    if (!s || SDL_LockSurface(s.get()) != 0) return nullptr;
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, since they may be padded beyond four bytes per pixel. In
        // RGBA32 the bytes lie in the order R, G, B, A on any machine, so p[3] is the untouched
        // alpha; a red of 200 becomes 55.
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x, p += 4) {
            p[0] = static_cast<uint8_t>(255 - p[0]);
            p[1] = static_cast<uint8_t>(255 - p[1]);
            p[2] = static_cast<uint8_t>(255 - p[2]);
        }
    }
    SDL_UnlockSurface(s.get());
    return s;
}

}  // namespace

const Texture* SpriteCache::Make(Entry& e, int height, SpriteVariant variant) {
    SurfacePtr surface = Decode(e, height);
    if (!surface) return nullptr;
    if (variant == SpriteVariant::Inverted) {
        surface = Inverted(*surface);
        if (!surface) {
            Fail(e, SDL_GetError());
            return nullptr;
        }
    }
    // An SVG surface has the height asked for, not the art's own, so it must not set the native
    // size.
    if (!e.native && !e.svg) e.native = PixelSize{surface->w, surface->h};
    std::unique_ptr<Texture> texture = renderer_.CreateTexture(*surface);
    if (!texture) {
        Fail(e, SDL_GetError());
        return nullptr;
    }
    Bucket& b = Keep(e, std::move(texture));
    b.height = height;
    b.variant = variant;
    return b.texture.get();
}

// Null does not always mean failure: it also tells the caller to go on drawing the plain picture
// stretched until the one of this size is ready.
const Texture* SpriteCache::GetSized(SpriteId id, const SizedLook& look) {
    if (id < 0 || static_cast<size_t>(id) >= entries_.size()) return nullptr;
    if (look.size.width <= 0 || look.size.height <= 0 || look.size.width > kMaxRasterSide ||
        look.size.height > kMaxRasterSide)
        return nullptr;
    Entry& e = entries_[static_cast<size_t>(id)];
    if (e.failed) return nullptr;
    const auto kept = [&]() -> Bucket* {
        for (Bucket& b : e.buckets)
            if (b.look && *b.look == look) return &b;
        return nullptr;
    };
    Bucket* ready = kept();
    if (!ready && PreparingAhead(id)) {
        // On its way ahead: finished now rather than made twice.
        worker_.Finish(id);
        Collect();
        // Searched anew, as Collect may have added or evicted buckets.
        ready = kept();
    }
    if (ready) {
        ready->lastUsed = frame_;
        ++stats_.hits;
        return ready->texture.get();
    }
    if (e.failed) return nullptr;
    const std::optional<PixelSize> native = NativeSize(id);
    if (!native) return nullptr;
    const int height = e.svg ? std::min(SizedArtHeight(look, *native), kMaxRasterSide) : 0;
    // Requires a plain picture to fall back on; without one the sized picture is composed right
    // here, so something can be drawn this frame.
    if (standIns_ && e.svg && HasPlain(e)) {
        // Art drawn before (a popup that grew in and settles): drawn stretched, as it was, while
        // the worker makes the picture of this size.
        if (!Replacing(id))
            if (auto bytes = assets_ ? assets_->Read(e.path) : std::nullopt) {
                preparing_.push_back({.id = id, .height = height, .due = frame_ + kStandInFrames, .look = look});
                RasterWorker::Job job = Job(id, height, std::move(*bytes));
                job.look = look;
                job.native = *native;
                worker_.Add(std::move(job), true);
            }
        ++stats_.standIns;
        return nullptr;
    }
    SurfacePtr art = Decode(e, height);
    if (!art) return nullptr;
    SurfacePtr picture = ComposeSized(*art, *native, look);
    std::unique_ptr<Texture> texture = picture ? renderer_.CreateTexture(*picture) : nullptr;
    if (!texture) {
        Fail(e, SDL_GetError());
        return nullptr;
    }
    Bucket& b = Keep(e, std::move(texture));
    b.look = look;
    return b.texture.get();
}

namespace {

// Four bytes per pixel, multiplied in 64 bits so large sizes cannot overflow an int: 1920 by 1080
// gives 8294400.
int64_t BytesOf(const Texture& t) { return int64_t{t.width()} * t.height() * 4; }

}  // namespace

// Makes room and stores the texture; the caller must then set look, or height and variant, or
// later lookups will not find it.
SpriteCache::Bucket& SpriteCache::Keep(Entry& e, std::unique_ptr<Texture> texture) {
    ++stats_.misses;
    if (static_cast<int>(e.buckets.size()) >= kBucketsPerPath) {
        auto oldest = std::min_element(e.buckets.begin(), e.buckets.end(),
                                       [](const Bucket& a, const Bucket& b) { return a.lastUsed < b.lastUsed; });
        // A picture used this frame may already be handed out for drawing, so the entry goes over
        // its limit rather than drop it.
        if (oldest->lastUsed < frame_) Drop(e, static_cast<size_t>(oldest - e.buckets.begin()));
    }
    bytes_ += BytesOf(*texture);
    // Runs before the new bucket exists: its bytes count, but it cannot be the one dropped. The
    // reference is taken afterwards because evicting may erase from this same entry.
    if (bytes_ > budget_) KeepInBudget();
    Bucket& b = e.buckets.emplace_back();
    b.texture = std::move(texture);
    b.lastUsed = frame_;
    return b;
}

void SpriteCache::Drop(Entry& e, size_t bucket) {
    // The size comes from the texture, so it must be subtracted before the bucket is erased.
    bytes_ -= BytesOf(*e.buckets[bucket].texture);
    e.buckets.erase(e.buckets.begin() + static_cast<long>(bucket));
    ++stats_.evictions;
}

void SpriteCache::KeepInBudget() {
    // Rare (a picture made past the budget): a walk over every bucket per picture dropped.
    while (bytes_ > budget_) {
        Entry* oldestEntry = nullptr;
        size_t oldest = 0;
        for (Entry& e : entries_)
            for (size_t i = 0; i < e.buckets.size(); ++i)
                if (e.buckets[i].lastUsed < frame_ &&
                    (!oldestEntry || e.buckets[i].lastUsed < oldestEntry->buckets[oldest].lastUsed)) {
                    oldestEntry = &e;
                    oldest = i;
                }
        // What is left was used this frame, so the budget stays exceeded for now; the next picture
        // kept past it tries again.
        if (!oldestEntry) return;
        Drop(*oldestEntry, oldest);
    }
}

// One failure stops the art at every size: Get and GetSized return null for it, without reading or
// logging again each frame, until SetAssets brings another source or Clear runs.
void SpriteCache::Fail(Entry& e, std::string_view why) {
    e.failed = true;
    ++stats_.failures;
    if (log_) log_->Error("Sprite '", e.path, "' could not be loaded: ", why);
}

// Drops textures, failure marks and known sizes but keeps entries and ids, so callers may go on
// using their ids and the pictures are made again on demand. Texture pointers obtained earlier are
// invalid afterwards.
void SpriteCache::Clear() {
    // Pictures on their way were made for the textures being dropped.
    worker_.WaitAll();
    // Waiting alone leaves the finished results with the worker; they are taken and thrown away so
    // the next Collect does not meet them.
    worker_.Take(prepared_);
    prepared_.clear();
    held_.clear();
    preparing_.clear();
    for (Entry& e : entries_) {
        e.buckets.clear();
        e.failed = false;
        e.native.reset();
    }
    bytes_ = 0;
}

int SpriteCache::textureCount() const {
    int n = 0;
    for (const Entry& e : entries_) n += static_cast<int>(e.buckets.size());
    return n;
}

}  // namespace engine
