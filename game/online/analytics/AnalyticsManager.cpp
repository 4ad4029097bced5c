/*
 * Passes events straight to the bound service's queue and decides once a frame whether that queue
 * should be sent. Without a service, events are dropped and Update does nothing.
 */
#include "game/online/analytics/AnalyticsManager.h"

#include <string>

#include "game/online/RequestHold.h"
#include "game/online/web/WebRequest.h"
#include "services/analytics/AnalyticsService.h"

namespace zuli {

namespace {

services::AnalyticsService*& TheService() {
    static services::AnalyticsService* service = nullptr;
    return service;
}

}  // namespace

void AnalyticsManager::SetService(services::AnalyticsService* service) { TheService() = service; }

void AnalyticsManager::SetUserId(std::string_view uid) {
    if (services::AnalyticsService* service = TheService()) service->SetUserId(std::string(uid));
}

void AnalyticsManager::Log(std::string_view key) { Log(key, std::span<const AnalyticsParameter>()); }

void AnalyticsManager::Log(std::string_view key, std::string_view param, int64_t value) {
    const AnalyticsParameter parameters[] = {{param, value}};
    Log(key, parameters);
}

void AnalyticsManager::Log(std::string_view key, std::span<const AnalyticsParameter> parameters) {
    if (services::AnalyticsService* service = TheService()) service->LogEvent(key, parameters);
}

void AnalyticsManager::Update() {
    services::AnalyticsService* service = TheService();
    if (!service) return;
    // Unscaled time keeps the interval running while the game's time scale is 0.
    sinceSend_ += engine().time().unscaledDeltaTime();
    const bool held = RequestHold::Held();
    if (wasHeld_ && !held) sinceSend_ = kSendSeconds;  // the run is over: its events go now
    wasHeld_ = held;
    const size_t pending = service->pending();
    // Not held, 12 events after 3 s wait, while 20 events or 5 s let the send go ahead. Held, time
    // doesn't count: 249 wait, 250 go.
    if (held ? pending < kHeldSendCount : sinceSend_ < kSendSeconds && pending < kSendCount) return;
    // Restarted even when nothing is pending, so an idle queue is looked at again only after
    // another interval or at a full batch.
    sinceSend_ = 0;
    if (pending == 0) return;
    // Read here, on the game thread, where the login writes it.
    service->SetSessionKey(WebRequest::Instance().sessionKey);
    service->Send();
}

}  // namespace zuli
