#pragma once

#include <functional>

namespace zuli {

// What the touch control asks of the pause popup: the two ways out of the pause.
class IPausePopup {
public:
    virtual ~IPausePopup() = default;
    virtual void Set(std::function<void()> onContinue, std::function<void()> onStop) = 0;
};

}  // namespace zuli
