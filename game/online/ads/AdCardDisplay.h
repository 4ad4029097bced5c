#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "services/ads/AdDisplay.h"

namespace engine {
class GameObject;
}

namespace zuli {

class UIAdCard;

// Puts each advertisement on screen as the in-game card (template Prefab/UI/AdCard) on the
// interface root's top layer, above popups and overlays, and reports how it ended.
class AdCardDisplay final : public services::AdDisplay {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/AdCard";

    AdCardDisplay();
    ~AdCardDisplay() override;

    // Any thread: the card opens on the game thread at its next frame.
    void Present(services::AdKind kind, std::string_view slotId, std::function<void(services::AdOutcome)> done) override;
    // The open card, if any (game thread).
    UIAdCard* current() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace zuli
