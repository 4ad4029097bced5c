/*
 * Checks that jobs handed in from another thread run on the thread that steps the engine, in the
 * order they were added. Jobs added before Bind wait in the queue and run in the same frame as the
 * later ones.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "game/frame/utilities/MainThreadQueue.h"

namespace zuli {
namespace {

TEST(MainThreadQueueTest, JobsFromOtherThreadsRunOnTheGameThreadInOrder) {
    engine::Engine engine;
    MainThreadQueue::AddJob([] {});  // nothing bound yet: it waits rather than being lost
    std::vector<int> ran;
    const std::thread::id game = std::this_thread::get_id();
    bool onGameThread = true;
    MainThreadQueue::AddJob([&] { ran.push_back(0); });
    MainThreadQueue::Bind(&engine.jobs());
    std::thread service([&] {
        for (int i = 1; i <= 3; ++i)
            MainThreadQueue::AddJob([&, i] {
                ran.push_back(i);
                onGameThread = onGameThread && std::this_thread::get_id() == game;
            });
    });
    // Joining orders the service thread's pushes before the reads below, so an empty ran means
    // queuing alone runs nothing.
    service.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the frame";
    engine.Step(1.0f / 60);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(onGameThread);
    MainThreadQueue::Bind(nullptr);
}

}  // namespace
}  // namespace zuli
