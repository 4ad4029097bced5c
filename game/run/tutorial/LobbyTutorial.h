#pragma once

#include "engine/core/Component.h"
#include "game/run/tutorial/TutorialSeams.h"

namespace zuli {

class TutorialObject;

// The lobby's half of the tutorial: the step panel the lobby stands under
// ("Prefab/UI/TutorialPanel"), given to the run controller as its lobby while this is enabled.
// The lobby calls TutoralOpen when it is entered.
class LobbyTutorial : public engine::Component, public ILobbyTutorial {
public:
    LobbyTutorial() = default;
    LobbyTutorial(const LobbyTutorial& other) : Component(other), panel(other.panel) {}

    TutorialObject* panel = nullptr;

    // Resumes the tutorial's lobby steps once the tutorial screen's half is done, unless the
    // whole tutorial is.
    void TutoralOpen();
    bool IsPanelShown() const;

    void SetLobbyTutorial(const TutorialData& data, std::function<void()> callback) override;
    void TutoralClose() override;
    void ReSetLobbyTutorial() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
