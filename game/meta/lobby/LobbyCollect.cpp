// The lobby's collect flights: icons of granted currency fly into their counters.
#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/run/UICoinCollect.h"

namespace zuli {

namespace {

// The clamp works in 64 bits before the cast, so a grant of 5,000,000,000 becomes 2147483647
// instead of being cut to an unrelated number. A negative amount becomes 0, which Collect treats
// as nothing to fly.
int IconCount(int64_t amount) {
    return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

engine::Vector2 LobbyScreen::FlightStart(const UICoinCollect& collect, engine::Transform* from) const {
    // Without a source the flight starts at {0, 0}, which in the coordinates returned below is the
    // middle of the canvas.
    if (!from) return {0, 0};
    // A button or picture of the interface flies from its centre; anything else from where the
    // camera shows it.
    if (auto* rect = from->gameObject().GetComponent<engine::RectTransform>()) return collect.CentreOf(rect);
    // A default camera stands in when there is no render system, so a start point can still be
    // computed. It is a named local because the reference below may bind to it and must stay valid
    // until the return.
    const engine::Camera fallback;
    const engine::Camera& camera = engine().render() ? engine().render()->camera() : fallback;
    const engine::Vector3 vp = camera.WorldToViewportPoint(from->position());
    const engine::Vector2 size = Lobbycanvas ? Lobbycanvas->size() : UIMainRoot::ReferenceSize;
    // Viewport coordinates run from 0 to 1 from a corner, while the flight wants units from the
    // canvas centre. On a canvas 1000 wide, vp.x = 0.75 gives 750 - 500 = 250, right of the
    // centre.
    return {vp.x * size.x - size.x / 2, vp.y * size.y - size.y / 2};
}

void LobbyScreen::Collect(UICoinCollect* collect, engine::Transform* from, int amount,
                          std::function<void()> onCompleted) {
    // With no icon free nothing would land, and the counters must still be refreshed.
    if (!collect || amount <= 0 || collect->queuedCount() == 0) {
        if (onCompleted) onCompleted();
        return;
    }
    collect->AddCoins(FlightStart(*collect, from), amount, std::move(onCompleted));
}

// The target is passed as a pointer to member, so callers can name a counter before knowing
// whether a lobby exists; it is applied to the instance only after the null check. With no lobby
// the callback runs at once, so whatever waits on it goes on.
void LobbyScreen::CollectInto(UICoinCollect* LobbyScreen::*which, engine::Transform* from, int64_t amount,
                              std::function<void()> onCompleted) {
    LobbyScreen* lobby = Instance();
    if (!lobby) {
        if (onCompleted) onCompleted();
        return;
    }
    lobby->Collect(lobby->*which, from, IconCount(amount), std::move(onCompleted));
}

void LobbyScreen::ColliectCoin(engine::Transform* from, int64_t amount, std::function<void()> onCompleted) {
    CollectInto(&LobbyScreen::_coinCollect, from, amount, std::move(onCompleted));
}

void LobbyScreen::ColliectDiamond(engine::Transform* from, int64_t amount, std::function<void()> onCompleted) {
    CollectInto(&LobbyScreen::_diamondCollect, from, amount, std::move(onCompleted));
}

void LobbyScreen::ColliectBox(engine::Transform* from, int amount, std::function<void()> onCompleted) {
    CollectInto(&LobbyScreen::_boxCollect, from, amount, std::move(onCompleted));
}

}  // namespace zuli
