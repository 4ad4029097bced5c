/*
 * Wires three optional buttons to UIPopupManager: Awake adds a listener for each button that is
 * set, and each listener calls the handler that opens its popup.
 */
#include "game/frame/screens/TestUIScene.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/frame/popups/UIPopupManager.h"

namespace zuli {

TestUIScene::TestUIScene(const TestUIScene& other)
    : engine::Component(other), btnPopup(other.btnPopup), btnPopup2(other.btnPopup2),
      btnCustomPopup(other.btnCustomPopup) {}

void TestUIScene::OnCloned(const engine::CloneMap& map) {
    // Walks the addresses of the members, so each assignment replaces the copied pointer in this
    // object; unset buttons stay null.
    for (engine::Button** b : {&btnPopup, &btnPopup2, &btnCustomPopup})
        if (*b) *b = map.Map(*b);
}

void TestUIScene::Awake() {
    if (btnPopup) btnPopup->onClick.AddListener([this] { OnClickPopup(); });
    if (btnPopup2) btnPopup2->onClick.AddListener([this] { OnClickPopup2(); });
    if (btnCustomPopup) btnCustomPopup->onClick.AddListener([this] { OnClickCustomPopup(); });
}

void TestUIScene::OnClickPopup() { UIPopupManager::Instance().ShowMsgBox("Test Popup"); }

void TestUIScene::OnClickPopup2() {
    // The answers capture the engine rather than this page, so logging one does not depend on the
    // page still existing.
    engine::Engine* e = &engine();
    UIPopupManager::Instance().ShowMsgBox(
        "Select Popup", [e] { e->log().Info("YES"); }, [e] { e->log().Info("NO"); }, false);
}

void TestUIScene::OnClickCustomPopup() { UIPopupManager::Instance().ShowPopup(PopupType::Test, true); }

}  // namespace zuli
