#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace zuli::services {

// The one thread of a stand-in service: jobs run there in the order posted, as an outside SDK
// does its work away from the caller.
class ServiceWorker {
public:
    ServiceWorker();
    // Shutdown().
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    // Ignored after Shutdown.
    void Post(std::function<void()> job);
    // Blocks until every job posted so far has run (for tests and an orderly end; a sync, not
    // a timer). Not to be called from a job.
    void WaitIdle();
    // Runs what is queued, then joins the thread; later posts are dropped.
    void Shutdown();
    bool OnWorker() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace zuli::services
