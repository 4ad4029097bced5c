/*
 * Binds the members of LobbyScreen to the names they are registered under, in one chained
 * expression on the registry it is given. Components go in with their type, objects without one,
 * and the last two entries are plain values. Nothing is read from or written to a lobby screen
 * here; the chain passes just names and member pointers.
 */
#include "game/meta/lobby/RegisterLobbyComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/run/BoosterSlot.h"
#include "game/run/UICoinCollect.h"
#include "game/run/UIEffectText_CoinCash.h"

namespace zuli {

// Works on the registry passed in and keeps no state of its own. The alias L shortens the member
// pointers below.
void RegisterLobbyComponents(engine::ComponentRegistry& r) {
    using L = LobbyScreen;
    // Name and member pointer are separate arguments, so renaming a member in C++ changes the
    // pointer while the string has to stay as the registered key. The three booster texts are
    // registered as objects, not as Text components, unlike PlayerGold and PlayerDia.
    r.Register<LobbyScreen>("LobbyScreen")
        .Reference<engine::Text>("PlayerGold", &L::PlayerGold)
        .Reference<engine::Text>("PlayerDia", &L::PlayerDia)
        .Object("BoosterObj", &L::BoosterObj)
        .Object("BoosterKorText", &L::BoosterKorText)
        .Object("BoosterText", &L::BoosterText)
        .Object("BoosterJpText", &L::BoosterJpText)
        .Reference<BoosterSlot>("Slot1", &L::Slot1)
        .Reference<BoosterSlot>("Slot2", &L::Slot2)
        .Reference<BoosterSlot>("Slot3", &L::Slot3)
        .Reference<engine::RectTransform>("StartImg", &L::StartImg)
        .Object("_wait", &L::_wait)
        .Object("_shopPage", &L::_shopPage)
        .Reference<UICoinCollect>("_coinCollect", &L::_coinCollect)
        .Reference<UICoinCollect>("_diamondCollect", &L::_diamondCollect)
        .Reference<UICoinCollect>("_boxCollect", &L::_boxCollect)
        .Reference<UIEffectText_CoinCash>("_coinEffect", &L::_coinEffect)
        .Reference<UIEffectText_CoinCash>("_cashEffect", &L::_cashEffect)
        .Object("_collectionAlarm", &L::_collectionAlarm)
        .Object("_attendanceAlarm", &L::_attendanceAlarm)
        .Object("TutorialObject", &L::TutorialObject)
        .Reference<engine::RectTransform>("Lobbycanvas", &L::Lobbycanvas)
        .Reference<engine::Button>("BtnShop", &L::BtnShop)
        .Reference<engine::Button>("BtnCollection", &L::BtnCollection)
        .Reference<engine::Button>("BtnRanking", &L::BtnRanking)
        .Reference<engine::Button>("BtnWeeklyPass", &L::BtnWeeklyPass)
        .Reference<engine::Button>("BtnOption", &L::BtnOption)
        .Reference<engine::Button>("BtnAddGold", &L::BtnAddGold)
        .Reference<engine::Button>("BtnAddDia", &L::BtnAddDia)
        .Reference<engine::Button>("BtnBooster", &L::BtnBooster)
        .Reference<engine::Button>("BtnGameStart", &L::BtnGameStart)
        .Reference<engine::Button>("BtnBoosterBack", &L::BtnBoosterBack)
        .Field("CharacterPos", &L::CharacterPos)
        .Field("CharacterScale", &L::CharacterScale);
}

}  // namespace zuli
