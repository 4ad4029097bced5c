#include "game/online/config/RemoteConfigUpdate.h"

#include "engine/core/Engine.h"
#include "game/online/RequestHold.h"
#include "game/online/config/RemoteConfig.h"

namespace zuli {

namespace {
constexpr int kMinInterval = 1;  // a value of 0 or less would fetch every frame
}

void RemoteConfigUpdate::Start() { UpdateFetchConfigs(); }

void RemoteConfigUpdate::OnDestroy() { StopRoutine(coNext_); }

void RemoteConfigUpdate::UpdateFetchConfigs() {
    engine().log().Info("UpdateFetchConfigs");
    RemoteConfig::Instance().FetchConfigs();
    // The values known now: the fetch just asked for has not answered.
    interval_ = RemoteConfig::GetInt(RemoteConfigKey::RemoteConfig_UpdateTime_int, 60);
    if (interval_ < kMinInterval) interval_ = kMinInterval;
    StopRoutine(coNext_);
    coNext_ = StartRoutine(WaitAndFetch(interval_));
}

engine::Routine RemoteConfigUpdate::WaitAndFetch(int seconds) {
    co_await engine::WaitSecondsRealtime(static_cast<float>(seconds));
    // Not while a run is played: the refresh waits for its end.
    co_await engine::WaitUntil([] { return !RequestHold::Held(); });
    UpdateFetchConfigs();
}

}  // namespace zuli
