#pragma once

#include "game/run/GameScreen.h"
#include "game/run/tutorial/TutorialSeams.h"

namespace zuli {

class TutorialObject;

// The tutorial run's own screen: the game screen's course and gauges with the step panel over
// them; the run controller plays the script on it, and its end leads to the title.
class TutorialScreen : public GameScreen, public ITutorialScreen {
public:
    static constexpr const char* kTemplatePath = "Prefab/Screen/TutorialScreen";

    TutorialScreen() = default;
    TutorialScreen(const TutorialScreen& other) : GameScreen(other), TutorialObject_(other.TutorialObject_) {}

    TutorialObject* TutorialObject_ = nullptr;

    engine::Routine OnLoading() override;
    void Initialize();
    void OnEnter() override;
    void OnExit() override;
    // Off to the title screen.
    void OnGameStart();

    // ITutorialScreen.
    void SetTutorial(const TutorialData& data, std::function<void()> callback) override;
    void ScreenMove() override;
    void UpdateDistance(float fDis) override;
    void ChangeBg() override;

    // Task events, counted while the step panel is shown.
    void TutorialAddGetCoin() override;
    void TutorialAddFriend() override;
    void TutorialAddFever() override;
    void TutorialAddGoal() override;
    void TutorialAddMagnet() override;

    void OnCloned(const engine::CloneMap& map) override;

private:
    void TutorialCntAdd(eTutorialType kind);
    bool StepPanelShown() const;
    // The tutorial run ends: the controller lets go, the player, the boss and the world go.
    void EndRun();

    bool runWired_ = false;
};

}  // namespace zuli
