/*
 * Links the lobby's step panel to BattleManager while this component is enabled. TutoralOpen asks
 * the manager to set up the current tutorial slot, and the ILobbyTutorial calls show, reset or
 * hide the panel. Each of those calls does nothing without a panel.
 */
#include "game/run/tutorial/LobbyTutorial.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/run/BattleManager.h"
#include "game/run/BoosterSlot.h"
#include "game/run/tutorial/TutorialObject.h"

namespace zuli {

void LobbyTutorial::OnCloned(const engine::CloneMap& map) { panel = map.Map(panel); }

void LobbyTutorial::OnEnable() {
    BattleManager::Instance().SetLobbyTutorialHook(this);
    // The lambda holds this, so OnDisable has to clear it before the component goes away.
    BoosterSlot::IsTutorialPanelShown = [this] { return IsPanelShown(); };
}

void LobbyTutorial::OnDisable() {
    // The manager is reached only if it exists, while the BoosterSlot hook is cleared either way.
    if (BattleManager::IsInstanceExists()) BattleManager::Instance().SetLobbyTutorialHook(nullptr);
    BoosterSlot::IsTutorialPanelShown = nullptr;
    if (panel) panel->gameObject().SetActive(false);
}

bool LobbyTutorial::IsPanelShown() const { return panel && panel->gameObject().activeInHierarchy(); }

void LobbyTutorial::TutoralOpen() {
    BattleManager& battle = BattleManager::Instance();
    // The run's half belongs to the tutorial screen: played here it would bring the boss into
    // the lobby and wait for ever on steps nothing shows.
    if (battle.GetTutorialComplete() || !battle.GetTutorialScreenComplete()) return;
    battle.SetTutorialSlot();
}

void LobbyTutorial::SetLobbyTutorial(const TutorialData& data, std::function<void()> callback) {
    // Without a panel the callback is dropped uncalled.
    if (!panel) return;
    panel->gameObject().SetActive(true);
    panel->SetLobbyTutorialObject(data, std::move(callback));
}

void LobbyTutorial::TutoralClose() {
    if (panel) panel->gameObject().SetActive(false);
}

void LobbyTutorial::ReSetLobbyTutorial() {
    if (panel) panel->ResetLobbyTutorial();
}

}  // namespace zuli
