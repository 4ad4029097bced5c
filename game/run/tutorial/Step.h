#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/run/tutorial/TutorialData.h"

namespace zuli {

// The base of the tutorial's step views: one step shown, and the call when it is done.
class Step : public engine::Component {
public:
    std::function<void()> callbackAction;

    virtual void Load(const TutorialData& data, std::function<void()> callback) {
        Data = data;
        callbackAction = std::move(callback);
    }
    // The step is done. A step goes on once: a second tap or count must not skip the next.
    virtual void Complete() {
        std::function<void()> done = std::move(callbackAction);
        callbackAction = nullptr;
        if (done) done();
    }

protected:
    TutorialData Data;
};

}  // namespace zuli
