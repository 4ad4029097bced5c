#pragma once

#include "game/run/tutorial/ClickObject.h"

namespace engine {
class GameObject;
}

namespace zuli::lobbytutorial {

// The lobby's step panel is up (a lobby step is being shown).
bool Shown();
// The tutorial's costume (the shop's first costume offer) is still to be bought.
bool CostumeAhead();
// Names object's button as the click step's target while the lobby's steps run.
void Target(ClickObject::eClickObject target, engine::GameObject* object,
            ClickObject::eClickComponent kind = ClickObject::eClickComponent::Btn);
// Shows the current step again now that its target stands where it will be pressed.
void Reset();
// Shows the current step again after seconds, once a panel has opened or moved into place.
void ContinueAfter(float seconds);
// Holds the lobby's steps and hides the one on show while a panel pops in (its controls are not
// where they will be pressed yet); released, ContinueAfter shows it again.
void Hold(bool on);

// The shop row and costume the lobby's steps buy and wear.
inline constexpr int kShopProduct = 1000;
inline constexpr int kCostume = 2;

}  // namespace zuli::lobbytutorial
