/*
 * Shows up to three booster icons according to the preferences and lets the first one be dimmed
 * later in the run.
 */
#include "game/run/InGameBoosterSlot.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/frame/utilities/PrefKeys.h"

namespace zuli {

void InGameBoosterSlot::InitSlot() {
    const std::pair<engine::Image*, const char*> slots[] = {
        {ItemImg1, PrefKeys::Slot1}, {ItemImg2, PrefKeys::Slot2}, {ItemImg3, PrefKeys::Slot3}};
    for (const auto& [image, key] : slots) {
        if (!image) continue;
        // A missing key reads as 0 and hides the icon.
        const bool chosen = engine().prefs().GetInt(key, 0) > 0;
        image->gameObject().SetActive(chosen);
        engine::Color c = image->color();
        // Undoes an earlier Item1Translucency; the colour's other channels stay as they were.
        c.a = 1;
        image->SetColor(c);
    }
}

void InGameBoosterSlot::Item1Translucency(float alpha) {
    if (!ItemImg1) return;
    engine::Color c = ItemImg1->color();
    c.a = alpha;
    ItemImg1->SetColor(c);
}

// The copied pointers still name the template's images until they are mapped.
void InGameBoosterSlot::OnCloned(const engine::CloneMap& map) {
    ItemImg1 = map.Map(ItemImg1);
    ItemImg2 = map.Map(ItemImg2);
    ItemImg3 = map.Map(ItemImg3);
}

}  // namespace zuli
