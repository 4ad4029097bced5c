#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/meta/lobby/LobbyTutorialHooks.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "game/run/BattleManager.h"
#include "game/run/BoosterSlot.h"
#include "game/run/tutorial/ClickObject.h"
#include "game/run/tutorial/LobbyTutorial.h"
#include "game/run/tutorial/TutorialObject.h"

namespace zuli {

namespace {

constexpr const char* kPanelPath = "Prefab/UI/TutorialPanel";
// Above the popups (100 and up), below the advertisement card.
constexpr int kPanelSortOrder = 900;

LobbyTutorial* Steps() {
    LobbyScreen* lobby = LobbyScreen::Instance();
    return lobby ? lobby->gameObject().GetComponent<zuli::LobbyTutorial>() : nullptr;
}

using C = ClickObject::eClickObject;

template <typename T>
engine::GameObject* ObjectOf(T* part) {
    return part ? &part->gameObject() : nullptr;
}

}  // namespace

void LobbyScreen::TutorialTargets(bool registered) {
    const std::pair<C, engine::GameObject*> targets[] = {
        {C::Btn_Shop, ObjectOf(BtnShop)},           {C::Btn_Collection, ObjectOf(BtnCollection)},
        {C::Btn_Start_Ready, ObjectOf(BtnBooster)}, {C::Btn_Start_Booster, ObjectOf(Slot1)},
        {C::Btn_Start, ObjectOf(BtnGameStart)},
    };
    for (const auto& [target, object] : targets) {
        if (!object) continue;
        if (registered) ClickObject::SetClickObject(target, ClickObject::eClickComponent::Btn, object, object);
        else ClickObject::ReleaseClickObject(target, object);
    }
}

void LobbyScreen::WireTutorial() {
    // The step panel stands over every lobby panel and popup: the template's place for it is
    // given a canvas of its own, last among the lobby's children.
    if (!TutorialObject) {
        TutorialObject = &engine().CreateGameObject("TutorialObject");
        TutorialObject->transform().SetParent(&gameObject().transform(), false);
        TutorialObject->AddComponent<engine::RectTransform>().StretchToParent();
    }
    TutorialObject->transform().SetAsLastSibling();
    if (!TutorialObject->GetComponent<engine::Canvas>()) {
        auto& canvas = TutorialObject->AddComponent<engine::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortOrder(kPanelSortOrder);
    }
    auto* steps = gameObject().GetComponent<zuli::LobbyTutorial>();
    if (!steps) {
        engine::GameObject* panel = InstanceManager::Instance().GetFromResources(kPanelPath);
        if (!panel) {
            engine().log().Error("tutorial panel template missing: ", kPanelPath);
            return;
        }
        panel->transform().SetParent(&TutorialObject->transform(), false);
        panel->SetActive(false);
        steps = &gameObject().AddComponent<zuli::LobbyTutorial>();
        steps->panel = panel->GetComponent<zuli::TutorialObject>();
    }
    TutorialObject->SetActive(true);

    // The seam looks the lobby up each time: a lobby that has gone leaves nothing to call.
    LobbyTutorial = {
        .open = [] { if (auto* s = Steps()) s->TutoralOpen(); },
        .reset = [] { if (auto* s = Steps()) s->ReSetLobbyTutorial(); },
        .close = [] { if (auto* s = Steps()) s->TutoralClose(); },
        .isShown = [] { auto* s = Steps(); return s && s->IsPanelShown(); },
    };
}

}  // namespace zuli

namespace zuli::lobbytutorial {

bool Shown() { return LobbyScreen::LobbyTutorial.isShown && LobbyScreen::LobbyTutorial.isShown(); }

bool CostumeAhead() {
    return AccountManager::IsInstanceExists() && !UserSave::GetCostume(AccountManager::Instance().UserData, kCostume);
}

void Target(ClickObject::eClickObject target, engine::GameObject* object, ClickObject::eClickComponent kind) {
    if (object && !ClickObject::dicObject().contains(target)) ClickObject::SetClickObject(target, kind, object, object);
}

void Reset() {
    // The step is loaded again, not only placed: a target registered after its step was shown
    // has not been hooked yet.
    if (Shown() && BattleManager::IsInstanceExists()) BattleManager::Instance().ResetLobbyTutorial();
}

void Hold(bool on) {
    LobbyTutorial* steps = Steps();
    // A release always lets go, also of a panel closed meanwhile: a hold left on it would keep
    // every later step from showing.
    if (!steps || !steps->panel || (on && !Shown())) return;
    steps->panel->SetDelayTutorial(on);
    if (on) steps->panel->HideAll();
}

void ContinueAfter(float seconds) {
    if (Shown() && BattleManager::IsInstanceExists()) BattleManager::Instance().TutorialDelay(seconds);
}

}  // namespace zuli::lobbytutorial
