/*
 * Shows a state's name and an optional way back: Show stores both states and sets up the widgets,
 * and the button's listener passes the stored target to ScreenManager.
 */
#include "game/frame/screens/ScreenStatePlaceholder.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/screens/ScreenManager.h"

namespace zuli {

ScreenStatePlaceholder::ScreenStatePlaceholder(const ScreenStatePlaceholder& other)
    : ScreenBase(other), labelName(other.labelName), btnBack(other.btnBack) {}

void ScreenStatePlaceholder::OnCloned(const engine::CloneMap& map) {
    // The copy constructor took the original's pointers; here they are exchanged for the clone's
    // own widgets.
    if (labelName) labelName = map.Map(labelName);
    if (btnBack) btnBack = map.Map(btnBack);
}

void ScreenStatePlaceholder::Awake() {
    if (btnBack) listener_ = btnBack->onClick.AddListener([this] { ButtonEvent_Back(); });
}

void ScreenStatePlaceholder::Show(ScreenState shown, std::optional<ScreenState> backTo) {
    state_ = shown;
    // A target equal to the shown screen leads nowhere, so it counts as none and the button is
    // hidden.
    backTo_ = backTo == shown ? std::nullopt : backTo;
    if (labelName) labelName->SetText(std::string(ScreenStateName(shown)) + " screen (placeholder)");
    if (btnBack) btnBack->gameObject().SetActive(backTo_.has_value());
}

void ScreenStatePlaceholder::ButtonEvent_Back() {
    if (backTo_) ScreenManager::Instance().Set(*backTo_);
}

}  // namespace zuli
