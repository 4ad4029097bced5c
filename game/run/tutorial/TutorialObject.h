#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/run/tutorial/TutorialData.h"

namespace engine {
class Transform;
}

namespace zuli {

class Step_Click;
class Step_GetCoin;
class Step_Talk;
class Step_UpDown;

// The step panel on the tutorial screen and on the lobby: shows the one view a step needs.
class TutorialObject : public engine::Component {
public:
    TutorialObject() = default;
    TutorialObject(const TutorialObject& other)
        : Component(other), TalkObject(other.TalkObject), UpDownObject(other.UpDownObject),
          GetCoinObject(other.GetCoinObject), ClickObject_(other.ClickObject_) {}

    Step_Talk* TalkObject = nullptr;
    Step_UpDown* UpDownObject = nullptr;
    Step_GetCoin* GetCoinObject = nullptr;
    Step_Click* ClickObject_ = nullptr;
    // While set, lobby steps wait (a panel is still moving); ResetLobbyTutorial shows them.
    bool bDelayTutorial = false;
    bool DelayTutorial() const { return bDelayTutorial; }
    void SetDelayTutorial(bool on) { bDelayTutorial = on; }

    // The tutorial screen's steps; player is the swimmer the up-and-down step watches.
    void SetTutorialObject(const TutorialData& data, std::function<void()> callback, const engine::Transform* player);
    // The lobby's steps.
    void SetLobbyTutorialObject(const TutorialData& data, std::function<void()> callback);
    // One task event, counted while the task view is shown.
    void TutorialCntAdd(eTutorialType kind);
    void ResetLobbyTutorial();
    void HideAll();

    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
