/*
 * Queues events in a ring of reusable records and posts them in batches from the worker. LogEvent
 * fills the next free place, and SendNow copies a batch out under the mutex, sends it unlocked,
 * then locks again to remove it. Sequence numbers tie the two locked parts together, since the
 * queue may move in between.
 */
#include "services/analytics/AnalyticsService.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

namespace zuli::services {

// At least one record, so the ring arithmetic never divides by zero.
AnalyticsService::AnalyticsService(AnalyticsSettings settings)
    : settings_(std::move(settings)), ring_(std::max<size_t>(settings_.keepLimit, 1)) {}

AnalyticsService::~AnalyticsService() { Shutdown(); }

void AnalyticsService::SetUserId(std::string uid) {
    std::lock_guard lock(mutex_);
    uid_ = std::move(uid);
}

std::string AnalyticsService::userId() const {
    std::lock_guard lock(mutex_);
    return uid_;
}

void AnalyticsService::SetSessionKey(std::string key) {
    std::lock_guard lock(mutex_);
    sessionKey_ = std::move(key);
}

void AnalyticsService::LogEvent(std::string_view name, std::span<const AnalyticsField> fields) {
    std::lock_guard lock(mutex_);
    if (queued_ == ring_.size()) DropOldest(1);
    AnalyticsRecord& record = Queued(queued_++);
    record.Set(name, fields);
    record.sequence = nextSequence_++;
}

// Call with mutex_ held. In a ring of 500 with first_ at 498, dropping 3 moves first_ to 1.
void AnalyticsService::DropOldest(size_t count) {
    count = std::min(count, queued_);
    first_ = (first_ + count) % ring_.size();
    queued_ -= count;
}

void AnalyticsService::Send() {
    worker_.Post([this] { SendNow(); });
}

size_t AnalyticsService::pending() const {
    std::lock_guard lock(mutex_);
    return queued_;
}

size_t AnalyticsService::sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

void AnalyticsService::SendNow() {
    for (;;) {
        std::string session;
        nlohmann::ordered_json events = nlohmann::ordered_json::array();
        size_t count = 0;
        uint64_t end = 0;
        {
            std::lock_guard lock(mutex_);
            count = std::min(queued_, settings_.batchLimit);
            if (count == 0) return;
            for (size_t i = 0; i < count; ++i) events.push_back(Queued(i).ToJson());
            // One past the batch's last sequence, which marks its end even if the front of the
            // queue moves.
            end = Queued(count - 1).sequence + 1;
            session = sessionKey_;
        }
        if (session.empty()) return;
        const std::string body = nlohmann::ordered_json{{"events", std::move(events)}}.dump();
        // The mutex is free during the call, so logging does not wait for the network.
        const HttpAnswer answer = HttpPost(settings_.baseUrl + "analytics/events", body,
                                           {{"Content-Type", "application/json"}, {"authorization", session}},
                                           settings_.http);
        std::lock_guard lock(mutex_);
        // Returning instead of looping avoids repeating the same failed batch at once.
        if (!answer.sent || answer.status >= 500 || answer.status == 401 || answer.status == 429) {
            return;  // kept for the next send
        }
        // Taken, or refused as bad input (400): either way these events are done with, so one
        // bad event cannot hold back every later one. Those of them that a full queue dropped
        // meanwhile are gone already.
        size_t done = 0;
        while (done < queued_ && Queued(done).sequence < end) ++done;
        // For a batch of sequences 0 to 99, end is 100; if a full queue dropped 20 of them
        // meanwhile, only the remaining 80 go.
        DropOldest(done);
        // Counts the whole batch, including events dropped from the queue while it was under way.
        if (answer.status == 200) sent_ += count;
    }
}

}  // namespace zuli::services
