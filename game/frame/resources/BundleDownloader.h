#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class JobQueue;
}

namespace zuli {

struct DownloadResult {
    bool ok = false;
    long status = 0;    // HTTP status, 0 when no answer came
    std::string error;  // transport or HTTP failure, empty when ok
    std::vector<uint8_t> body;
};

// Byte counts of one download, written by the worker and read by the game thread.
struct DownloadProgress {
    std::atomic<uint64_t> received{0};
    std::atomic<uint64_t> total{0};  // 0 while the size is not known
};

// HTTP GETs of catalogues and bundles through libcurl on one worker thread, so the game
// thread never blocks; every answer comes back on the game thread through the job queue.
class BundleDownloader {
public:
    using Done = std::function<void(DownloadResult)>;

    explicit BundleDownloader(engine::JobQueue& jobs);
    BundleDownloader(const BundleDownloader&) = delete;
    BundleDownloader& operator=(const BundleDownloader&) = delete;
    // Aborts running transfers and joins the worker; answers not yet delivered are dropped.
    ~BundleDownloader();

    // Only http and https addresses are fetched; anything else fails at once (through the
    // queue, like every answer). Bodies above maxBytes are refused.
    std::shared_ptr<const DownloadProgress> Get(std::string url, Done done);

    // Received and expected bytes over the downloads not yet answered.
    uint64_t bytesReceived() const;
    uint64_t bytesExpected() const;

    long connectTimeoutSeconds = 10;
    // A transfer slower than 1 byte/s for this long is given up.
    long stallSeconds = 30;
    uint64_t maxBytes = uint64_t{256} << 20;

private:
    struct Request {
        std::string url;
        Done done;
        std::shared_ptr<DownloadProgress> progress;
    };

    void Run();
    DownloadResult Fetch(const Request& request);
    void Deliver(Request request, DownloadResult result);

    engine::JobQueue& jobs_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // answers left in the queue check it
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    std::vector<std::shared_ptr<DownloadProgress>> active_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace zuli
