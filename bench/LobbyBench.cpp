// A lobby frame while both counters change every frame (each change starts its counter effect)
// and coins fly in every second: the session started as the window starts it, against the game
// server in this process. Drawn two ways: by the headless renderer (the game's own work: the
// walk, the art rasterised by our SVG reader, the texts) and through SDL's off-screen software
// renderer (that work and every pixel blended by SDL), the second also with the scenery put
// away, which shows what the lobby's own interface and character cost beside it.
//
//   lobby_bench
//
// `ms_per_frame` is the mean of the measured frames (the goal is under 4 ms);
// `allocs_per_frame` counts heap allocations while they run (after warm-up).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/AppSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "bench/support/MeasureFrames.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/online/account/AccountManager.h"

namespace {

using zuli::app::AppOptions;
using zuli::app::AppSession;
using zuli::app::Backend;
using zuli::app::GameLoop;

constexpr int kWarmUp = 300;

void BM_LobbyFrame(benchmark::State& state) {
    AppOptions options;
    options.userData = "/tmp/zuli-lobby-bench";
    std::filesystem::remove_all(options.userData);
    const Backend backend = state.range(0) == 0 ? Backend::Headless : Backend::Offscreen;
    const bool scenery = state.range(1) != 0;
    AppSession session(options, backend);
    std::string error;
    if (!session.Open(options, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    session.loop.SetDrawing(true);
    zuli::ScreenManager& screens = zuli::ScreenManager::Instance();
    auto settle = [&] {
        for (int i = 0; i < 600 && !(screens.currentState() == zuli::ScreenState::Lobby && !screens.isSwitching()); ++i)
            session.Frame(GameLoop::kFixedFrameTime);
    };
    settle();
    // A fresh player is shown the tutorial first; the lobby is what is measured.
    if (screens.currentState() != zuli::ScreenState::Lobby) {
        screens.Set(zuli::ScreenState::Lobby);
        settle();
    }
    zuli::LobbyScreen* lobby = zuli::LobbyScreen::Instance();
    if (!lobby) {
        state.SkipWithError("the lobby did not open");
        return;
    }
    if (!scenery)
        if (engine::GameObject* bg = session.loop.engine().Find("Bg_Ruvo")) bg->SetActive(false);
    zuli::AccountManager& account = zuli::AccountManager::Instance();
    engine::Transform* from = &lobby->transform();
    long long n = 0;
    double seconds = 0;
    long long timed = 0;
    auto frame = [&] {
        ++n;
        account.UserData.coin += 7;
        account.UserData.fcash += 1;
        zuli::LobbyScreen::TopValueRefresh();
        if (n % 60 == 0) zuli::LobbyScreen::ColliectCoin(from, 5, [] { zuli::LobbyScreen::TopValueRefresh(); });
        const auto start = std::chrono::steady_clock::now();
        session.Frame(GameLoop::kFixedFrameTime);
        if (n <= kWarmUp) return;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++timed;
    };
    bench::MeasureFrames(state, frame, kWarmUp);  // warm-up: pictures rasterised, texts laid out once
    const double ms = timed ? seconds * 1000 / static_cast<double>(timed) : 0;
    state.counters["ms_per_frame"] = ms;
    std::printf("lobby frame, %s%s: %.3f ms (goal under 4 ms)\n",
                backend == Backend::Headless ? "headless" : "off-screen", scenery ? "" : ", scenery put away", ms);
}
BENCHMARK(BM_LobbyFrame)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->ArgNames({"offscreen", "scenery"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
