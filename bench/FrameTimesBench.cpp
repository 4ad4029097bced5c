// Every frame of whole autoplay runs timed, as the window would step and draw them: the game's
// own time (the headless renderer takes the pictures' rasterising and the drawing's walk, not
// a display's), from the application's start to the result.
//
//   frame_times_bench [--seed N] [--runs K] [--undrawn] [--paced] [--minutes M]
//
// Prints per minute of each run: frames, max, p99 and p50 in microseconds, and the frame
// numbers of the slowest. --undrawn steps the frames only, as a headless run does.
// Beside the wall clock, the game thread's own CPU time: on a core shared with other programs
// (or with the game's own worker threads) a frame's wall time holds their turns too.
// --paced starts a frame at most every sixtieth of a second, as a display's refresh does, so
// the worker threads have the time between frames they have in the window (unpaced, a run's
// frames follow each other some hundred times faster than it is played). --minutes M stops
// each run after M minutes of game time.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "app/AppSession.h"
#include "bench/support/AutoplayOptions.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace {

using zuli::app::AppOptions;
using zuli::app::AppSession;
using zuli::app::Backend;
using zuli::app::GameLoop;

constexpr int kFramesPerMinute = 60 * 60;
// Half an hour of game time: a run that has not ended by then never will.
constexpr int kFrameLimit = 30 * kFramesPerMinute;

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    const size_t at = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(at), v.end());
    return v[at];
}

double ThreadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void PrintMinute(int minute, const std::vector<double>& us, const std::vector<double>& cpu, int firstFrame) {
    const auto slowest = std::max_element(us.begin(), us.end());
    const auto busiest = std::max_element(cpu.begin(), cpu.end());
    std::printf("%6d %7zu %10.0f %9.0f %9.0f %10d %10.0f %9.0f %9.0f %10d\n", minute, us.size(), *slowest,
                Percentile(us, 0.99), Percentile(us, 0.5), firstFrame + static_cast<int>(slowest - us.begin()),
                *busiest, Percentile(cpu, 0.99), Percentile(cpu, 0.5),
                firstFrame + static_cast<int>(busiest - cpu.begin()));
}

struct Pacing {
    bool paced = false;
    int frameLimit = kFrameLimit;
};

int PlayRun(uint64_t seed, bool drawn, const Pacing& pacing) {
    AppOptions options = bench::AutoplayOptions(seed, "/tmp/zuli-frame-times-bench");
    options.headless = true;
    AppSession session(options, Backend::Headless);
    std::string error;
    if (!session.Open(options, &error)) {
        std::fprintf(stderr, "frame_times_bench: %s\n", error.c_str());
        return 1;
    }
    session.driver->SetConfirmResult(true);
    session.loop.SetDrawing(drawn);
    std::printf("seed %llu, %s\n%6s %7s %10s %9s %9s %10s %10s %9s %9s %10s\n",
                static_cast<unsigned long long>(seed), drawn ? "drawn" : "undrawn", "minute", "frames", "max_us",
                "p99_us", "p50_us", "max_frame", "cpu_max_us", "cpu_p99", "cpu_p50", "cpu_frame");
    std::vector<double> minute, minuteCpu;
    minute.reserve(kFramesPerMinute);
    minuteCpu.reserve(kFramesPerMinute);
    int frame = 0;
    double worst = 0, total = 0, worstCpu = 0;
    for (; frame < pacing.frameLimit && !session.driver->finished(); ++frame) {
        const int texturesBefore = session.loop.render().sprites().stats().misses;
        const size_t objectsBefore = session.loop.engine().objectCount();
        const double cpuStart = ThreadMicroseconds();
        const auto start = std::chrono::steady_clock::now();
        session.Frame(GameLoop::kFixedFrameTime);
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        const double cpu = ThreadMicroseconds() - cpuStart;
        if (pacing.paced)
            std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<int64_t>(1e6 / 60)));
        minute.push_back(us);
        minuteCpu.push_back(cpu);
        if (std::getenv("FRAME_TIMES_SLOW") && std::max(us, cpu) > 4000)
            std::printf("slow frame %d: %.0f us (game thread %.0f us), textures made %d, objects made %ld\n", frame, us, cpu,
                        session.loop.render().sprites().stats().misses - texturesBefore,
                        static_cast<long>(session.loop.engine().objectCount()) - static_cast<long>(objectsBefore));
        worst = std::max(worst, us);
        worstCpu = std::max(worstCpu, cpu);
        total += us;
        if (minute.size() == kFramesPerMinute) {
            PrintMinute(frame / kFramesPerMinute + 1, minute, minuteCpu, frame + 1 - kFramesPerMinute);
            minute.clear();
            minuteCpu.clear();
        }
    }
    if (!minute.empty())
        PrintMinute(frame / kFramesPerMinute + 1, minute, minuteCpu, frame - static_cast<int>(minute.size()));
    std::printf("run: %d frames, max %.0f us (game thread %.0f us), total %.0f ms\n", frame, worst, worstCpu,
                total / 1000);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 3;
    int runs = 1;
    bool drawn = true;
    Pacing pacing;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--undrawn"))
            drawn = false;
        else if (!std::strcmp(argv[i], "--paced"))
            pacing.paced = true;
        else if (!std::strcmp(argv[i], "--minutes") && i + 1 < argc)
            pacing.frameLimit = std::max(1, std::atoi(argv[++i])) * kFramesPerMinute;
        else {
            std::fprintf(stderr, "usage: frame_times_bench [--seed N] [--runs K] [--undrawn] [--paced] [--minutes M]\n");
            return 2;
        }
    }
    for (int r = 0; r < runs; ++r)
        if (PlayRun(seed + static_cast<uint64_t>(r), drawn, pacing) != 0) return 1;
    return 0;
}
