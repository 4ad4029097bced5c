/*
 * Fetches files over HTTP one after another on a worker thread and hands each answer to the job
 * queue. Get registers the progress in active_ and queues the request; Run takes it out, Fetch
 * performs it, and Deliver drops it from active_ and posts the callback. mutex_ guards queue_ and
 * active_, while the byte counts are atomics that the curl callbacks update during a transfer. The
 * destructor has to stop and join the worker before it lets go of alive_.
 */
#include "game/frame/resources/BundleDownloader.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <curl/curl.h>

#include "engine/core/JobQueue.h"
#include "game/frame/bundles/IgnoreCase.h"

namespace zuli {
namespace {

bool IsHttpUrl(const std::string& url) {
    auto starts = [&](std::string_view prefix) {
        return url.size() > prefix.size() && EqualsIgnoreCase(std::string_view(url).substr(0, prefix.size()), prefix);
    };
    if (!starts("http://") && !starts("https://")) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    return true;
}

struct Transfer {
    std::vector<uint8_t>* body;
    DownloadProgress* progress;
    const std::atomic<bool>* stopping;
    uint64_t maxBytes;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before the bytes are added: with a limit of 100 and 90 held, 10 more still fit,
    // while 16 would make 106 and stop the transfer.
    if (t->body->size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->body->insert(t->body->end(), data, data + n);
    t->progress->received.store(t->body->size(), std::memory_order_relaxed);
    return n;
}

int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // libcurl reports 0 while the size is unknown; total then keeps its value.
    if (total > 0) t->progress->total.store(static_cast<uint64_t>(total), std::memory_order_relaxed);
    return t->stopping->load(std::memory_order_relaxed) ? 1 : 0;  // non-zero aborts
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

BundleDownloader::BundleDownloader(engine::JobQueue& jobs) : jobs_(jobs) {
    InitCurlOnce();
    worker_ = std::thread([this] { Run(); });
}

BundleDownloader::~BundleDownloader() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot test the wait condition, miss this change and
        // then sleep through the wake-up.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    worker_.join();
    // Must follow the join, since Deliver reads alive_ on the worker. Callbacks still in the job
    // queue then find it expired and do nothing.
    alive_.reset();
}

std::shared_ptr<const DownloadProgress> BundleDownloader::Get(std::string url, Done done) {
    auto progress = std::make_shared<DownloadProgress>();
    Request request{std::move(url), std::move(done), progress};
    if (!IsHttpUrl(request.url)) {
        DownloadResult refused;
        refused.error = "not an http or https address: \"" + request.url + "\"";
        // The request was never added to active_, so the erase in Deliver finds nothing; the
        // caller still gets a progress object, which stays at zero.
        Deliver(std::move(request), std::move(refused));
        return progress;
    }
    {
        std::lock_guard lock(mutex_);
        active_.push_back(progress);
        queue_.push_back(std::move(request));
    }
    wake_.notify_one();
    return progress;
}

uint64_t BundleDownloader::bytesReceived() const {
    std::lock_guard lock(mutex_);
    uint64_t sum = 0;
    for (const auto& p : active_) sum += p->received.load(std::memory_order_relaxed);
    return sum;
}

uint64_t BundleDownloader::bytesExpected() const {
    std::lock_guard lock(mutex_);
    uint64_t sum = 0;
    // Requests still waiting add 0, so the sum grows as their transfers start and shrinks as
    // answers are delivered. With one 5 MB transfer running and one queued it is 5 MB.
    for (const auto& p : active_) sum += p->total.load(std::memory_order_relaxed);
    return sum;
}

void BundleDownloader::Run() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the lock, so Get and the byte sums are not held up for the length of a
        // transfer.
        DownloadResult result = Fetch(request);
        if (stopping_) return;
        Deliver(std::move(request), std::move(result));
    }
}

DownloadResult BundleDownloader::Fetch(const Request& request) {
    DownloadResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "the HTTP client could not start";
        return result;
    }
    Transfer transfer{&result.body, request.progress.get(), &stopping_, maxBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its timeouts, which do not suit a transfer off the main
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);

    // Tested first because stopping in OnBody also makes code a write error, whose text would hide
    // the real reason.
    if (transfer.tooLarge) {
        result.error = "answer larger than " + std::to_string(maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (result.status < 200 || result.status >= 300) {
        result.error = "HTTP " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    if (!result.ok) result.body.clear();
    return result;
}

void BundleDownloader::Deliver(Request request, DownloadResult result) {
    {
        std::lock_guard lock(mutex_);
        // Dropped before the callback is posted, so the byte sums no longer count this download
        // when done runs.
        active_.erase(std::remove(active_.begin(), active_.end(), request.progress), active_.end());
    }
    std::weak_ptr<int> alive = alive_;
    jobs_.Post([alive, done = std::move(request.done), result = std::move(result)]() mutable {
        if (alive.lock() && done) done(std::move(result));
    });
}

}  // namespace zuli
