#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game/frame/utilities/MonoSingleton.h"
#include "game/online/analytics/AnalyticsParameter.h"

namespace zuli::services {
class AnalyticsService;
}

namespace zuli {

// The single entry for analytics events. Events go to the service's queue at once, without
// allocating; the service sends them in batches on its own thread every few seconds, or sooner
// when many wait. While a run holds requests (RequestHold) they wait for its end, unless so
// many wait that the queue would soon drop some.
class AnalyticsManager : public MonoSingletonDontDestroyed<AnalyticsManager> {
public:
    static constexpr float kSendSeconds = 5;
    static constexpr size_t kSendCount = 20;
    static constexpr size_t kHeldSendCount = 250;

    // The app binds its service at start and unbinds it (null) at the end.
    static void SetService(services::AnalyticsService* service);
    static void SetUserId(std::string_view uid);

    static void Log(std::string_view key);
    static void Log(std::string_view key, std::string_view param, int64_t value);
    static void Log(std::string_view key, std::span<const AnalyticsParameter> parameters);

    void Update() override;

private:
    float sinceSend_ = 0;
    bool wasHeld_ = false;
};

}  // namespace zuli
