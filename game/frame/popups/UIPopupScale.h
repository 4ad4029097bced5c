#pragma once

#include <vector>

#include "game/frame/popups/UIPopup.h"

namespace engine {
class Transform;
}

namespace zuli {

// A popup that pops in by growing its listed parts (its own root when none are listed).
class UIPopupScale : public UIPopup {
public:
    UIPopupScale() = default;
    UIPopupScale(const UIPopupScale& other);

    PopupAnimateType animType() const override { return PopupAnimateType::Scale; }
    void SetPopupScale(float scale) override;

    std::vector<engine::Transform*> tsmScaleList;

    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
