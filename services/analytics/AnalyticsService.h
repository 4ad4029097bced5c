#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/AnalyticsField.h"
#include "services/analytics/AnalyticsRecord.h"
#include "services/net/HttpPost.h"
#include "services/worker/ServiceWorker.h"

namespace zuli::services {

struct AnalyticsSettings {
    std::string baseUrl;           // our server, ending in "/"; it takes "analytics/events"
    HttpSettings http;
    size_t batchLimit = 100;       // events in one call
    size_t keepLimit = 500;        // events kept while the server cannot take them; the oldest go
};

// The analytics service over our server's intake: events are queued as they come and sent in
// batches on the service's own thread, with the session key the game holds. Events that could
// not be sent wait for the next send; nothing is sent without a session key. The queue's
// storage is made once, so logging an event allocates nothing; only a send builds its text.
class AnalyticsService {
public:
    explicit AnalyticsService(AnalyticsSettings settings);
    ~AnalyticsService();  // Shutdown()
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    void SetUserId(std::string uid);
    std::string userId() const;
    // The game server's session key; without one the events are held back.
    void SetSessionKey(std::string key);
    void LogEvent(std::string_view name, std::span<const AnalyticsField> fields);
    // Sends what is queued, batch by batch, on the service's thread.
    void Send();
    size_t pending() const;
    size_t sent() const;

    void WaitIdle() { worker_.WaitIdle(); }
    void Shutdown() { worker_.Shutdown(); }

private:
    void SendNow();
    // The queued event at a place in the line, oldest first.
    AnalyticsRecord& Queued(size_t index) { return ring_[(first_ + index) % ring_.size()]; }
    void DropOldest(size_t count);

    AnalyticsSettings settings_;
    mutable std::mutex mutex_;
    std::string uid_;
    std::string sessionKey_;
    std::vector<AnalyticsRecord> ring_;  // keepLimit records
    size_t first_ = 0, queued_ = 0;
    uint64_t nextSequence_ = 0;
    size_t sent_ = 0;
    ServiceWorker worker_;
};

}  // namespace zuli::services
