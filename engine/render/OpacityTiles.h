#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

// Which squares of a picture are wholly clear, wholly opaque or neither, read once from its
// pixels. A software blit of a large picture (full-screen scenery) then leaves the clear parts
// out, and a wholly opaque one is copied without blending: the same pixels, far fewer blended.
class OpacityTiles {
public:
    static constexpr int kTile = 16;

    enum class Kind : uint8_t { Clear, Opaque, Mixed };

    // A rectangle in the picture's pixels.
    struct Part {
        int x = 0, y = 0, w = 0, h = 0;
        constexpr bool operator==(const Part&) const = default;
    };

    // Reads the alpha of a 32-bit surface with an alpha channel, reusing the storage of an
    // earlier read of the same size; anything else (no alpha, a colour key, a palette) is left
    // unknown, and empty() says so.
    void Read(const SDL_Surface& surface);
    void Forget() { columns_ = rows_ = 0; opaque_ = false; }
    bool empty() const { return columns_ == 0; }
    Kind At(int column, int row) const { return kinds_[static_cast<std::size_t>(row * columns_ + column)]; }
    // Every pixel of alpha 255.
    bool opaque() const { return opaque_; }

    // The parts of area that are not wholly clear, top to bottom: clear stretches between them
    // narrower than two squares are kept (a blit costs more than blending them), and rows of
    // squares alike are merged into one part. out is reused.
    void PartsOf(int x, int y, int w, int h, std::vector<Part>& out) const;

private:
    int width_ = 0, height_ = 0;
    int columns_ = 0, rows_ = 0;
    bool opaque_ = false;
    std::vector<Kind> kinds_;
};

}  // namespace engine
