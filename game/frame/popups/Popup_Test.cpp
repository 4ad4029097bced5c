/*
 * Logs its enter, exit and button events; Awake wires the two buttons, after OnCloned has pointed
 * a clone at its own parts.
 */
#include "game/frame/popups/Popup_Test.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

namespace zuli {

Popup_Test::Popup_Test(const Popup_Test& other)
    : UIPopupScale(other), btnSet(other.btnSet), btnSelect(other.btnSelect) {}

// The copy constructor leaves the pointers on the source's buttons. Mapping swaps them for the
// clone's; a null button stays null and is skipped in Awake.
void Popup_Test::OnCloned(const engine::CloneMap& map) {
    UIPopupScale::OnCloned(map);
    if (btnSet) btnSet = map.Map(btnSet);
    if (btnSelect) btnSelect = map.Map(btnSelect);
}

void Popup_Test::Awake() {
    UIPopupScale::Awake();
    if (btnSet) btnSet->onClick.AddListener([this] { Set(); });
    if (btnSelect) btnSelect->onClick.AddListener([this] { ButtonEvent_Select(); });
}

void Popup_Test::OnEnter() { engine().log().Info("Popup_Test::OnEnter"); }

void Popup_Test::OnExit() { engine().log().Info("Popup_Test::OnExit"); }

void Popup_Test::Set() { engine().log().Info("Popup_Test::Set"); }

void Popup_Test::ButtonEvent_Select() { engine().log().Info("Selected"); }

}  // namespace zuli
