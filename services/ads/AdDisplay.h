#pragma once

#include <functional>
#include <string_view>

#include "services/ads/AdService.h"

namespace zuli::services {

// How a presented advertisement ended.
enum class AdOutcome {
    Watched,      // seen to the end
    ClosedEarly,  // the viewer left before the end
    Failed,       // it could not be put on screen
};

// Where an advertisement service puts its advertisement on screen. Present is called on the
// service's thread; an implementation hands the work to its own thread and calls done exactly
// once, from any thread, when the advertisement is gone.
class AdDisplay {
public:
    virtual ~AdDisplay() = default;
    virtual void Present(AdKind kind, std::string_view slotId, std::function<void(AdOutcome)> done) = 0;
};

}  // namespace zuli::services
