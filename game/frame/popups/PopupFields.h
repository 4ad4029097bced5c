#pragma once

#include "engine/core/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/frame/popups/UIPopup.h"

namespace zuli {

// The template fields every popup has: its close button.
template <class T>
void PopupFields(engine::ComponentTypeBuilder<T>& type) {
    type.template Reference<engine::Button>("btnClose", &UIPopup::btnClose);
}

// And those of a popup that pops in by scale: each entry adds one part that grows.
template <class T>
void ScaleFields(engine::ComponentTypeBuilder<T>& type) {
    PopupFields(type);
    type.Object("tsmScaleList", [](T& popup, engine::GameObject* g) {
        if (g) popup.tsmScaleList.push_back(&g->transform());
    });
}

}  // namespace zuli
