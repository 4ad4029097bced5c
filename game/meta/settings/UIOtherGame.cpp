/*
 * Runs a promotion button from remote configuration. Awake collects the icons and subscribes to
 * updates, OnEnable starts the bobbing and applies the current values, and each later update calls
 * UpdateIcon again. OnDisable ends the movement, while the subscription lasts until OnDestroy.
 */
#include "game/meta/settings/UIOtherGame.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/online/config/RemoteConfig.h"

namespace zuli {

// The icon list, the tween and the listener id stay behind: a copy gathers its own icons and
// subscribes for itself in Awake.
UIOtherGame::UIOtherGame(const UIOtherGame& other)
    : engine::Component(other), IconRoot(other.IconRoot), Body(other.Body), btnOpen(other.btnOpen) {}

void UIOtherGame::OnCloned(const engine::CloneMap& map) {
    if (IconRoot) IconRoot = map.Map(IconRoot);
    if (Body) Body = map.Map(Body);
    if (btnOpen) btnOpen = map.Map(btnOpen);
}

void UIOtherGame::Awake() {
    Icons.clear();
    if (IconRoot)
        for (engine::Transform* child : IconRoot->transform().children()) Icons.push_back(&child->gameObject());
    if (btnOpen) btnOpen->onClick.AddListener([this] { OnClick(); });
    remoteListener_ = RemoteConfig::Instance().ActionRemoteUpdate.AddListener([this] { UpdateIcon(); });
}

void UIOtherGame::OnDestroy() {
    // An id of -1 means there is no subscription. The existence check comes before Instance() is
    // used, as the configuration may be gone first.
    if (remoteListener_ >= 0 && RemoteConfig::IsInstanceExists())
        RemoteConfig::Instance().ActionRemoteUpdate.RemoveListener(remoteListener_);
    remoteListener_ = -1;
}

void UIOtherGame::OnEnable() {
    if (engine::GameObject* moving = Body ? Body : &gameObject())
        if (auto* rect = moving->GetComponent<engine::RectTransform>()) {
            // The resting place is read before the tween moves anything. With a rest of y = 40 the
            // icon swings between 40 and 50, while x is held at its captured value.
            const engine::Vector2 rest = rect->anchoredPosition();
            bob_ = engine().tweens()
                       .To([rect] { return rect->anchoredPosition().y; },
                           [rect, x = rest.x](float y) { rect->SetAnchoredPosition({x, y}); }, rest.y + kBob, 1)
                       .SetEase(engine::Ease::InOutQuad)
                       .SetLoops(-1, engine::LoopType::Yoyo)
                       .SetAutoKill(false)
                       .SetLink(*moving);
        }
    UpdateIcon();
}

void UIOtherGame::OnDisable() {
    // Back to its place, so the next showing bobs from there.
    if (bob_->IsActive()) {
        // Killing alone would leave the icon wherever it was in its swing, and the next OnEnable
        // would take that height as the resting place.
        bob_->Rewind();
        bob_->Kill();
    }
}

void UIOtherGame::UpdateIcon() {
    const bool shown = RemoteConfig::GetBool(RemoteConfigKey::ADGameLink_Show_bool, true);
    if (Body) Body->SetActive(shown);
    const int index = RemoteConfig::GetInt(RemoteConfigKey::ADGameLink_Icon_int, 0);
    // Exactly the icon at the configured index is on: with three icons and index 1, the second
    // shows. An index outside the list leaves them all hidden.
    for (size_t i = 0; i < Icons.size(); ++i)
        if (Icons[i]) Icons[i]->SetActive(static_cast<int>(i) == index);
}

void UIOtherGame::OnClick() {
    const std::string address =
        RemoteConfig::GetString(RemoteConfigKey::ADGameLink_Android_string, RemoteConfig::Addresses().otherGame);
    if (!engine().device().OpenURL(address)) engine().log().Warning("UIOtherGame: could not open ", address);
}

}  // namespace zuli
