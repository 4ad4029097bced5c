#pragma once

#include "engine/core/Component.h"

namespace zuli {

// Fetches the remote values when it starts and then every interval the values name
// (RemoteConfig_UpdateTime_int, 60 s by default), in real time, for as long as it exists; an
// interval that ends during a run (RequestHold) fetches at the run's end.
class RemoteConfigUpdate : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    // The interval it waits now, in seconds (for tests).
    int interval() const { return interval_; }

private:
    void UpdateFetchConfigs();
    engine::Routine WaitAndFetch(int seconds);

    engine::RoutineHandle coNext_;
    int interval_ = 0;
};

}  // namespace zuli
