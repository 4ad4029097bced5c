/*
 * Builds the costume tab's slots once, when the tab wakes, from the shop table's costume rows, and
 * redraws them together afterwards. The slots here do not join the refresh event themselves: the
 * tab joins it on enable, leaves it on disable, and passes each raise on to its list.
 */
#include "game/meta/shop/UIShopPage_Costume.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/DataTypes.h"
#include "game/data/TableManager.h"
#include "game/frame/widgets/UIPool.h"
#include "game/meta/lobby/LobbyTutorialHooks.h"
#include "game/meta/shop/ShopSlotCommon.h"
#include "game/meta/shop/UIShopPage.h"
#include "game/meta/shop/UIShopSlot_Costume.h"

namespace zuli {

void UIShopPage_Costume::OnCloned(const engine::CloneMap& map) {
    CostumeScroll = map.Map(CostumeScroll);
    CostumeScrollContent = map.Map(CostumeScrollContent);
}

void UIShopPage_Costume::Awake() {
    const TableManager* tables = UIShopPage::Tables();
    // Without the tables, the content object or the pool the list stays empty, and later refreshes
    // then have no slot to draw.
    if (!tables || !CostumeScrollContent || !UIPool::IsInstanceExists()) return;
    for (const auto& [id, row] : tables->shopList.Data) {
        if (row.type != static_cast<int32_t>(DataTypes::ShopType::Costume)) continue;
        engine::GameObject* object = UIPool::Instance().GetPooledObject(_slotPath, CostumeScrollContent);
        UIShopSlot_Costume* slot = object ? object->GetComponent<UIShopSlot_Costume>() : nullptr;
        if (!slot) continue;
        _lstSlots.push_back(slot);
        // The slot stores this pointer, so the row is bound by reference above: a copy made by the
        // loop would be gone after the pass.
        slot->SetData(&row);
    }
}

void UIShopPage_Costume::OnEnable() {
    refresh_.Join([this] { RefreshAll(); });
    RefreshAll();
    // The tab holds still under the step that points at its first costume.
    const bool leading = lobbytutorial::Shown() && lobbytutorial::CostumeAhead();
    if (CostumeScroll) CostumeScroll->SetHorizontal(!leading);
    if (leading) lobbytutorial::ContinueAfter(0.1f);
}

void UIShopPage_Costume::OnDisable() {
    refresh_.Leave();
}

void UIShopPage_Costume::RefreshAll() {
    for (UIShopSlot_Costume* slot : _lstSlots) slot->Refresh();
}

}  // namespace zuli
