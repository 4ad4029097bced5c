#pragma once

#include "engine/core/Component.h"

namespace engine {
class CloneMap;
class Image;
}  // namespace engine

namespace zuli {

// The booster icons of the heads-up display: one per booster slot taken for this run.
class InGameBoosterSlot : public engine::Component {
public:
    engine::Image* ItemImg1 = nullptr;
    engine::Image* ItemImg2 = nullptr;
    engine::Image* ItemImg3 = nullptr;

    // Shows the icon of each slot chosen in the preferences ("Slot1".."Slot3"), fully opaque.
    void InitSlot();
    // The first icon's opacity (0.4 once the start dash is over).
    void Item1Translucency(float alpha);

    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
