/*
 * Tells the component registry which component types templates may name and which of their members
 * a template can fill. Types that share fields go through PopupFields or ScaleFields, then bind
 * what is their own. The result is used by whatever builds templates, so it has to be run before
 * screens or popups are loaded.
 */
#include "game/frame/screens/RegisterScreenComponents.h"

#include "engine/core/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/popups/PopupFields.h"
#include "game/frame/popups/Popup_Test.h"
#include "game/frame/screens/ScreenBase.h"
#include "game/frame/screens/ScreenStatePlaceholder.h"
#include "game/frame/screens/TestUIScene.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/popups/UIPopupScale.h"

namespace zuli {

// Each string is the name paired with a member pointer. Renaming a C++ member leaves the string
// alone, but changing the string breaks templates that use it.
void RegisterScreenComponents(engine::ComponentRegistry& r) {
    r.Register<ScreenBase>("ScreenBase");
    r.Register<ScreenStatePlaceholder>("ScreenStatePlaceholder")
        .Reference<engine::Text>("labelName", &ScreenStatePlaceholder::labelName)
        .Reference<engine::Button>("btnBack", &ScreenStatePlaceholder::btnBack);

    auto popup = r.Register<UIPopup>("UIPopup");
    PopupFields(popup);
    auto scale = r.Register<UIPopupScale>("UIPopupScale");
    ScaleFields(scale);

    // UIMsgBox gets the same PopupFields as UIPopup, then its own: Object binds game objects and
    // Reference binds a component of the given type.
    auto box = r.Register<UIMsgBox>("UIMsgBox");
    PopupFields(box);
    box.Object("goTitle", &UIMsgBox::goTitle)
        .Object("goBtnOK", &UIMsgBox::goBtnOK)
        .Object("goBtnYesno", &UIMsgBox::goBtnYesno)
        .Object("goBtnApply", &UIMsgBox::goBtnApply)
        .Reference<engine::Text>("labelTitle", &UIMsgBox::labelTitle)
        .Reference<engine::Text>("labelContents", &UIMsgBox::labelContents)
        .Reference<engine::Text>("labelOK", &UIMsgBox::labelOK)
        .Reference<engine::Text>("labelYes", &UIMsgBox::labelYes)
        .Reference<engine::Text>("labelNo", &UIMsgBox::labelNo)
        .Reference<engine::Text>("labelApply", &UIMsgBox::labelApply)
        .Reference<engine::Button>("btnOK", &UIMsgBox::btnOK)
        .Reference<engine::Button>("btnYes", &UIMsgBox::btnYes)
        .Reference<engine::Button>("btnNo", &UIMsgBox::btnNo)
        .Reference<engine::Button>("btnApply", &UIMsgBox::btnApply);

    // Popup_Test shares ScaleFields with UIPopupScale, so a field added there reaches both.
    auto test = r.Register<Popup_Test>("Popup_Test");
    ScaleFields(test);
    test.Reference<engine::Button>("btnSet", &Popup_Test::btnSet)
        .Reference<engine::Button>("btnSelect", &Popup_Test::btnSelect);

    r.Register<TestUIScene>("TestUIScene")
        .Reference<engine::Button>("btnPopup", &TestUIScene::btnPopup)
        .Reference<engine::Button>("btnPopup2", &TestUIScene::btnPopup2)
        .Reference<engine::Button>("btnCustomPopup", &TestUIScene::btnCustomPopup);
}

}  // namespace zuli
