#include "services/analytics/AnalyticsService.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zuli::services {

AnalyticsService::AnalyticsService(AnalyticsSettings settings) : settings_(std::move(settings)) {}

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

void AnalyticsService::LogEvent(std::string name, nlohmann::ordered_json params) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(name), std::move(params)});
    while (queue_.size() > settings_.keepLimit) queue_.pop_front();
}

void AnalyticsService::Send() {
    worker_.Post([this] { SendNow(); });
}

size_t AnalyticsService::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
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
        {
            std::lock_guard lock(mutex_);
            count = std::min(queue_.size(), settings_.batchLimit);
            if (count == 0) return;
            for (size_t i = 0; i < count; ++i) events.push_back({{"name", queue_[i].name}, {"params", queue_[i].params}});
            session = sessionKey_;
        }
        if (session.empty()) return;
        const std::string body = nlohmann::ordered_json{{"events", std::move(events)}}.dump();
        const HttpAnswer answer = HttpPost(settings_.baseUrl + "analytics/events", body,
                                           {{"Content-Type", "application/json"}, {"authorization", session}},
                                           settings_.http);
        std::lock_guard lock(mutex_);
        if (!answer.sent || answer.status >= 500 || answer.status == 401 || answer.status == 429) {
            return;  // kept for the next send
        }
        // Taken, or refused as bad input (400): either way these events are done with, so one
        // bad event cannot hold back every later one.
        count = std::min(count, queue_.size());
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
        if (answer.status == 200) sent_ += count;
    }
}

}  // namespace zuli::services
