/*
 * Registers the attendance popup and its day slots under string names, each with the setters that
 * fill its pointers. The template side works by these names, and the C++ members are reached
 * through the setters given here. The popup gets its slots through a setter of its own, which
 * collects them from a parent object; the other fields go straight into a member.
 */
#include "game/meta/attendance/RegisterAttendanceComponents.h"

#include "engine/core/Transform.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/popups/PopupFields.h"
#include "game/frame/widgets/UIIndicators.h"
#include "game/meta/attendance/AttendanceSlot.h"
#include "game/meta/attendance/Popup_Attendance.h"
#include "game/online/ads/UIButton_RewarderAD.h"

namespace zuli {

// Writes into the registry it is given. The slotData setter captures nothing, so it does not
// depend on this call's locals after the return.
void RegisterAttendanceComponents(engine::ComponentRegistry& r) {
    auto popup = r.Register<Popup_Attendance>("Popup_Attendance");
    ScaleFields(popup);
    // The calendar's days: the slots among the children of the named object, in order.
    popup.Object("slotData", [](Popup_Attendance& p, engine::GameObject* days) {
        // Without a days object slotData stays as it is, empty on a fresh popup.
        if (!days) return;
        // Looks at direct children, not deeper ones, and passes over a child without an
        // AttendanceSlot. Their order becomes the calendar order, so moving a child moves its day.
        for (engine::Transform* child : days->transform().children())
            if (AttendanceSlot* slot = child->gameObject().GetComponent<AttendanceSlot>()) p.slotData.push_back(slot);
    });
    // The quoted names are keys of their own: renaming a member does not rename its key.
    popup.Object("TitleKor", &Popup_Attendance::TitleKor)
        .Object("TitleEng", &Popup_Attendance::TitleEng)
        .Object("TitleJp", &Popup_Attendance::TitleJp)
        .Reference<engine::Button>("btnOption", &Popup_Attendance::btnOption);

    // Object binds a game object, Reference a component of the type in brackets, which has to
    // match the member.
    r.Register<AttendanceSlot>("AttendanceSlot")
        .Object("normalBGObj", &AttendanceSlot::normalBGObj)
        .Object("selectedBGObj", &AttendanceSlot::selectedBGObj)
        .Reference<engine::Text>("titleText", &AttendanceSlot::titleText)
        .Reference<StateToggle>("upperItem", &AttendanceSlot::upperItem)
        .Reference<StateToggle>("bottomItem", &AttendanceSlot::bottomItem)
        .Reference<engine::Text>("upperCount", &AttendanceSlot::upperCount)
        .Reference<engine::Text>("bottomCount", &AttendanceSlot::bottomCount)
        .Object("upperCheckMarkObj", &AttendanceSlot::upperCheckMarkObj)
        .Object("bottomCheckMarkObj", &AttendanceSlot::bottomCheckMarkObj)
        .Object("disableAdButtonObj", &AttendanceSlot::disableAdButtonObj)
        .Reference<engine::Text>("disableAdButtonText", &AttendanceSlot::disableAdButtonText)
        .Reference<engine::Button>("disableAdButton", &AttendanceSlot::disableAdButton)
        .Object("enableAdButtonObj", &AttendanceSlot::enableAdButtonObj)
        .Reference<UIButton_RewarderAD>("rewardAdButton", &AttendanceSlot::rewardAdButton);
}

}  // namespace zuli
