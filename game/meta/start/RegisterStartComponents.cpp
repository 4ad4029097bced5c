/*
 * Ties the names used on templates to C++ classes and their members, so that the start screens can
 * be built from template data. Register names a type, and the calls on its builder each bind one
 * name to a member: Object for a game object, Reference for a component, Field for a plain value.
 * Array members go through Indexed, which numbers the names. The strings are what templates go by,
 * so changing one here means changing the templates too.
 */
#include "game/meta/start/RegisterStartComponents.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/popups/PopupFields.h"
#include "game/meta/start/Age13Screen.h"
#include "game/meta/start/LogoScreen.h"
#include "game/meta/start/TitleScreen.h"
#include "game/meta/start/UIChildLock.h"
#include "game/meta/start/UIPopup_AgeVerification.h"

namespace zuli {

namespace {

using engine::Button;
using engine::GameObject;
using engine::Text;

// name0, name1, ... for the entries of an array field.
template <class T, class Entry, size_t N>
void Indexed(engine::ComponentTypeBuilder<T>& type, const std::string& name, std::array<Entry*, N> T::*member) {
    // For zuliRuvo, an array of two, this registers zuliRuvo0 and zuliRuvo1. N comes from the
    // member's type, so a longer array gets its further names without a change here.
    for (size_t i = 0; i < N; ++i) {
        if constexpr (std::is_same_v<Entry, GameObject>) {
            // The member pointer and the index are captured by value, so the setter stays valid
            // after the loop has ended.
            type.Object(name + std::to_string(i), [member, i](T& c, GameObject* g) { (c.*member)[i] = g; });
        } else {
            // The builder's type depends on T, so the word template is needed for the compiler to
            // read Reference<Entry> as a template call.
            type.template Reference<Entry>(name + std::to_string(i), [member, i](T& c, Entry* e) { (c.*member)[i] = e; });
        }
    }
}

}  // namespace

void RegisterStartComponents(engine::ComponentRegistry& r) {
    // The builder is kept in a variable because Indexed takes it by reference; types without array
    // fields chain straight from Register.
    auto logo = r.Register<LogoScreen>("LogoScreen");
    Indexed(logo, "zuliRuvo", &LogoScreen::zuliRuvo);
    logo.Object("tavorne", &LogoScreen::tavorne);

    auto age = r.Register<UIPopup_AgeVerification>("UIPopup_AgeVerification");
    PopupFields(age);
    age.Object("_popup", &UIPopup_AgeVerification::_popup)
        .Field("_duration", &UIPopup_AgeVerification::_duration)
        .Field("_endPosY", &UIPopup_AgeVerification::_endPosY)
        .Reference<Button>("btnRemove", &UIPopup_AgeVerification::btnRemove)
        .Reference<Button>("btnCheck", &UIPopup_AgeVerification::btnCheck)
        .Reference<Button>("btnCancel", &UIPopup_AgeVerification::btnCancel);
    Indexed(age, "_textYear", &UIPopup_AgeVerification::_textYear);
    Indexed(age, "btnNumber", &UIPopup_AgeVerification::btnNumber);

    r.Register<Age13Screen>("Age13Screen")
        .Reference<UIPopup_AgeVerification>("_popupAgeVerification", &Age13Screen::_popupAgeVerification)
        .Object("_popupTermsPrivacy", &Age13Screen::_popupTermsPrivacy)
        .Object("_popupWarningSave", &Age13Screen::_popupWarningSave)
        .Object("_popupWarningClose", &Age13Screen::_popupWarningClose)
        .Reference<Button>("btnTerms", &Age13Screen::btnTerms)
        .Reference<Button>("btnPrivacy", &Age13Screen::btnPrivacy)
        .Reference<Button>("btnAgree", &Age13Screen::btnAgree)
        .Reference<Button>("btnTermsClose", &Age13Screen::btnTermsClose)
        .Reference<Button>("btnWarningSaveOk", &Age13Screen::btnWarningSaveOk)
        .Reference<Button>("btnQuit", &Age13Screen::btnQuit)
        .Reference<Button>("btnQuitCancel", &Age13Screen::btnQuitCancel);

    auto title = r.Register<TitleScreen>("TitleScreen");
    Indexed(title, "logoObj", &TitleScreen::logoObj);
    title.Object("logoRoot", &TitleScreen::logoRoot)
        .Object("startRoot", &TitleScreen::startRoot)
        .Object("connectingRoot", &TitleScreen::connectingRoot)
        .Object("ResetObject", &TitleScreen::ResetObject)
        .Object("SaveObject", &TitleScreen::SaveObject)
        .Reference<Button>("btnStart", &TitleScreen::btnStart);

    // OnClickButton is a button field of the class, not a handler.
    r.Register<UIChildLock>("UIChildLock")
        .Field("Timer", &UIChildLock::Timer)
        .Reference<Button>("OnClickButton", &UIChildLock::OnClickButton);
}

}  // namespace zuli
