#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RunSession.h"
#include "engine/core/Engine.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/run/RunPools.h"

namespace zuli::app {
namespace {

// A run's pools fill over the first frames of its count-in, never a whole run's worth (some
// fifteen hundred objects, a frame of about 9 ms) in one frame, and are full within a second.
TEST(RunLoadingFramesTest, ThePoolsFillOverTheCountInsFirstFrames) {
    const AppOptions options = runtest::RunOptions("loading");
    runtest::RunSession run(options, Backend::Headless);
    std::string error;
    ASSERT_TRUE(run.Open(options, &error)) << error;
    engine::Engine& e = run.session.loop.engine();
    InstanceManager& pool = InstanceManager::Instance();
    const auto filling = [&] { return pool.CopyCount("Prefab/Coin/Coin_Bronze") > 0; };

    long most = 0;
    int frames = 0;
    for (; frames < 600 && !filling(); ++frames) {
        const long before = static_cast<long>(e.objectCount());
        run.Frames(1);
        most = std::max(most, static_cast<long>(e.objectCount()) - before);
    }
    ASSERT_TRUE(filling()) << "no run was wired in " << frames << " frames";
    for (int i = 0; i < 60; ++i) {
        const long before = static_cast<long>(e.objectCount());
        run.Frames(1);
        most = std::max(most, static_cast<long>(e.objectCount()) - before);
    }
    EXPECT_LT(most, 600) << "objects made in one frame";
    // Full: reserving every pool at once now makes nothing.
    const size_t objects = e.objectCount();
    ReserveRunPools();
    EXPECT_EQ(e.objectCount(), objects);
}

}  // namespace
}  // namespace zuli::app
