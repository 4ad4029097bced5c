#include "game/online/analytics/AnalyticsManager.h"

#include <string>

#include "game/online/web/WebRequest.h"
#include "services/analytics/AnalyticsService.h"

namespace zuli {

namespace {

services::AnalyticsService*& TheService() {
    static services::AnalyticsService* service = nullptr;
    return service;
}

bool& Held() {
    static bool held = false;
    return held;
}

}  // namespace

void AnalyticsManager::SetService(services::AnalyticsService* service) {
    TheService() = service;
    Held() = false;
}

void AnalyticsManager::SetUserId(std::string_view uid) {
    if (services::AnalyticsService* service = TheService()) service->SetUserId(std::string(uid));
}

void AnalyticsManager::Log(std::string_view key) { Log(key, std::span<const AnalyticsParameter>()); }

void AnalyticsManager::Log(std::string_view key, std::string_view param, int64_t value) {
    const AnalyticsParameter parameters[] = {{param, value}};
    Log(key, parameters);
}

void AnalyticsManager::HoldSends(bool hold) {
    if (Held() && !hold && IsInstanceExists()) Instance().sinceSend_ = kSendSeconds;
    Held() = hold;
}

void AnalyticsManager::Log(std::string_view key, std::span<const AnalyticsParameter> parameters) {
    if (services::AnalyticsService* service = TheService()) service->LogEvent(key, parameters);
}

void AnalyticsManager::Update() {
    services::AnalyticsService* service = TheService();
    if (!service) return;
    sinceSend_ += engine().time().unscaledDeltaTime();
    const size_t pending = service->pending();
    if (Held() ? pending < kHeldSendCount : sinceSend_ < kSendSeconds && pending < kSendCount) return;
    sinceSend_ = 0;
    if (pending == 0) return;
    // Read here, on the game thread, where the login writes it.
    service->SetSessionKey(WebRequest::Instance().sessionKey);
    service->Send();
}

}  // namespace zuli
