#include "game/online/analytics/AnalyticsManager.h"

#include <string>
#include <variant>

#include <nlohmann/json.hpp>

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
    services::AnalyticsService* service = TheService();
    if (!service) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters) {
        std::visit([&](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::string_view>) {
                params[std::string(p.name)] = std::string(value);
            } else {
                params[std::string(p.name)] = value;
            }
        }, p.value);
    }
    service->LogEvent(std::string(key), std::move(params));
}

void AnalyticsManager::Update() {
    services::AnalyticsService* service = TheService();
    if (!service) return;
    sinceSend_ += engine().time().unscaledDeltaTime();
    if (sinceSend_ < kSendSeconds && service->pending() < kSendCount) return;
    sinceSend_ = 0;
    if (service->pending() == 0) return;
    // Read here, on the game thread, where the login writes it.
    service->SetSessionKey(WebRequest::Instance().sessionKey);
    service->Send();
}

}  // namespace zuli
