/*
 * Sets a popup's animation scale on its listed transforms, or on its root, and keeps that list
 * correct when the popup is cloned.
 */
#include "game/frame/popups/UIPopupScale.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace zuli {

// Copies the pointers as they are, still aimed at the source's parts, until OnCloned maps them to
// the clone's.
UIPopupScale::UIPopupScale(const UIPopupScale& other) : UIPopup(other), tsmScaleList(other.tsmScaleList) {}

void UIPopupScale::OnCloned(const engine::CloneMap& map) {
    UIPopup::OnCloned(map);
    for (engine::Transform*& t : tsmScaleList)
        if (t) t = &map.Map(&t->gameObject())->transform();
}

void UIPopupScale::SetPopupScale(float scale) {
    if (tsmScaleList.empty()) {
        transform().SetLocalScale({scale, scale, 1});
        return;
    }
    for (engine::Transform* t : tsmScaleList)
        if (t) t->SetLocalScale({scale, scale, 1});
}

}  // namespace zuli
