#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NotCopied.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace zuli {

// The cross-promotion button: a small bobbing icon that opens another game's store page. The
// remote configuration decides whether it shows, which icon and where it leads.
class UIOtherGame : public engine::Component {
public:
    static constexpr float kBob = 10;  // interface units up and back, a second each way

    UIOtherGame() = default;
    UIOtherGame(const UIOtherGame& other);

    void UpdateIcon();
    void OnClick();

    // One picture per promoted game's icon: the children of IconRoot, in order.
    engine::GameObject* IconRoot = nullptr;
    std::vector<engine::GameObject*> Icons;
    // What shows or hides: the button's picture and its click (the object itself keeps
    // listening for new remote values).
    engine::GameObject* Body = nullptr;
    engine::Button* btnOpen = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::NotCopied<engine::Tween> bob_;
    int remoteListener_ = -1;
};

}  // namespace zuli
