#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SizedPicture.h"

namespace engine {

// One thread that rasterises SVG art ahead of its first drawing, so a big picture (a scenery's
// layer) is not decoded inside a frame. Only the decoding is done here: textures belong to the
// renderer's thread, which takes the surfaces back.
class RasterWorker {
public:
    struct Job {
        int32_t id = 0;
        int height = 0;  // the pixel height asked; the art's own size at 0
        std::vector<uint8_t> bytes;
        std::optional<SizedLook> look;  // a picture made for one size, from art of this own size:
        PixelSize native;
    };
    struct Done {
        int32_t id = 0;
        int height = 0;
        std::optional<SizedLook> look;
        SurfacePtr surface;  // null when the art could not be decoded
    };

    RasterWorker() = default;
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;
    ~RasterWorker();

    // The thread starts with the first job. An urgent one goes before those waiting.
    void Add(Job job, bool urgent = false);
    // Moves the finished jobs into out (appended).
    void Take(std::vector<Done>& out);
    // Has every job of id done now: those not started are done on the calling thread (rather
    // than wait behind the others), one under way is waited for.
    void Finish(int32_t id);
    // Waits until no job is left to do.
    void WaitAll();
    bool idle();

private:
    void Loop();
    static Done Run(const Job& job);

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    bool busy_ = false;
    int32_t busyId_ = -1;
    bool stop_ = false;
    std::thread thread_;
};

// An SVG rasterised height pixels high keeping its aspect (its own size at 0), no side past
// maxSide; null when it cannot be decoded.
SurfacePtr RasteriseSvg(const std::vector<uint8_t>& bytes, int height, int maxSide);

}  // namespace engine
