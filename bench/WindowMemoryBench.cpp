// Five autoplay runs one after the other in one session drawn at 1280 x 720 through the
// off-screen window backend (the software renderer), each started from the lobby the last one
// ends at, as a player plays them.
//
//   window_memory_bench [--runs K] [--seed N] [--budget-mb M]
//
// Prints after each run the peak resident size (VmHWM), the resident size now (VmRSS) and the
// bytes of the pictures the sprite cache holds. --budget-mb 0 keeps every picture (no budget).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "app/AppSession.h"
#include "bench/support/AutoplayOptions.h"
#include "engine/render/RenderSystem.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/run/RunWiring.h"

namespace {

using zuli::app::AppOptions;
using zuli::app::AppSession;
using zuli::app::Backend;
using zuli::app::GameLoop;
using zuli::app::RunDriver;

// A line of /proc/self/status in kilobytes ("VmHWM").
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + std::strlen(field) + 1, nullptr, 10);
    return -1;
}

constexpr int kFrameLimit = 30 * 60 * 60;

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    uint64_t seed = 3;
    long budgetMb = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed"))
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--budget-mb"))
            budgetMb = std::atol(argv[i + 1]);
    }
    const AppOptions options = bench::AutoplayOptions(seed, "/tmp/zuli-window-memory-bench");
    AppSession session(options, Backend::Offscreen);
    std::string error;
    if (!session.Open(options, &error)) {
        std::fprintf(stderr, "window_memory_bench: %s\n", error.c_str());
        return 1;
    }
    engine::SpriteCache& sprites = session.loop.render().sprites();
    if (budgetMb == 0) sprites.SetByteBudget(INT64_MAX);
    if (budgetMb > 0) sprites.SetByteBudget(budgetMb << 20);
    std::printf("budget %lld MB; at the start: peak %ld KB, resident %ld KB\n",
                static_cast<long long>(sprites.byteBudget() >> 20), StatusKb("VmHWM"), StatusKb("VmRSS"));
    std::printf("%4s %7s %12s %12s %14s %9s\n", "run", "frames", "peak_kb", "resident_kb", "texture_bytes", "textures");
    for (int run = 0; run < runs; ++run) {
        if (run > 0) {
            // Back at the lobby: the next run starts as its start button starts one.
            session.driver.reset();
            zuli::SetRunSetup(session.user->MakeRunSetup(session.start->tables()));
            session.driver = std::make_unique<RunDriver>(session.start->tables(), seed + static_cast<uint64_t>(run),
                                                         RunDriver::Control::Pilot);
            session.driver->Begin();
        }
        session.driver->SetConfirmResult(true);
        int frames = 0;
        for (; frames < kFrameLimit && !session.driver->finished(); ++frames) session.Frame(GameLoop::kFixedFrameTime);
        // The result confirmed and the lobby shown.
        for (int i = 0; i < 240; ++i) session.Frame(GameLoop::kFixedFrameTime);
        std::printf("%4d %7d %12ld %12ld %14lld %9d\n", run + 1, frames, StatusKb("VmHWM"), StatusKb("VmRSS"),
                    static_cast<long long>(sprites.textureBytes()), sprites.textureCount());
        std::fflush(stdout);
    }
    return 0;
}
