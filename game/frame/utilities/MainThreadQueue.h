#pragma once

#include <functional>

namespace engine {
class JobQueue;
}

namespace zuli {

// Hands work to the game thread: services that answer on their own threads (advertising,
// sign-in, the network-error flag) add their reactions here, and the game thread runs them
// at its next frame, first in, first out.
class MainThreadQueue {
public:
    // Safe from any thread. Jobs added before a game thread is bound wait for it.
    static void AddJob(std::function<void()> action);
    // The game thread's queue (the engine's), bound at start; null unbinds it.
    static void Bind(engine::JobQueue* jobs);
};

}  // namespace zuli
