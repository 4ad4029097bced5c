/*
 * Fills and opens one shared panel for either a costume or a treasure that has just been obtained.
 * Show and ShowTreasure each look up a table row first and, only with a row in hand, write the
 * widgets, record the id in shown_ and activate the object; an unknown id leaves the panel as it
 * was. Both use the same icon, name and number widgets, so each one also resets what the other may
 * have left behind. Close, wired to the confirm button in Awake, clears shown_ and hides the
 * panel.
 */
#include "game/meta/shop/UIShop_GetCostume.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/SB.h"
#include "game/meta/lobby/LobbyTutorialHooks.h"
#include "game/meta/shop/ShopSlotCommon.h"
#include "game/meta/shop/UIShopPage.h"

namespace zuli {

void UIShop_GetCostume::OnCloned(const engine::CloneMap& map) {
    _normal = map.Map(_normal);
    _rare = map.Map(_rare);
    _epic = map.Map(_epic);
    _treasure = map.Map(_treasure);
    _no = map.Map(_no);
    _name = map.Map(_name);
    _iconImage = map.Map(_iconImage);
    _confirmButton = map.Map(_confirmButton);
}

void UIShop_GetCostume::Awake() {
    if (_confirmButton) _confirmButton->onClick.AddListener([this] { Close(); });
}

// Grades 1 to 3 light one badge; another value, such as the 0 passed for treasures, turns all
// three off.
void UIShop_GetCostume::ShowGrade(int grade) {
    if (_normal) _normal->SetActive(grade == 1);
    if (_rare) _rare->SetActive(grade == 2);
    if (_epic) _epic->SetActive(grade == 3);
}

void UIShop_GetCostume::Show(int costumeID) {
    const TableManager* tables = UIShopPage::Tables();
    const costumeRow* costume = tables ? tables->costumelist.GetRow(costumeID) : nullptr;
    if (!costume) return;
    if (_treasure) _treasure->SetActive(false);
    if (_iconImage) {
        _iconImage->SetSpritePath(CostumeIconPath(*costume));
        // ShowTreasure leaves the icon at 0.8, so a costume shown after it needs the full scale
        // back.
        _iconImage->transform().SetLocalScale({1, 1, 1});
    }
    if (_name) _name->SetText(LocalString::Get(costume->name_string));
    if (_no) _no->SetText(SB::FormatStr("No.{0}", costume->costume_id));
    ShowGrade(costume->grade);
    shown_ = costumeID;
    gameObject().SetActive(true);
    if (costumeID == lobbytutorial::kCostume && _confirmButton) {
        lobbytutorial::Target(ClickObject::eClickObject::Btn_Shop_SubMarine_Buy_Ok, &_confirmButton->gameObject());
        lobbytutorial::ContinueAfter(0.6f);
    }
}

void UIShop_GetCostume::ShowTreasure(int treasureID) {
    const TableManager* tables = UIShopPage::Tables();
    const TreasureRow* treasure = tables ? tables->treasurelist.GetRow(treasureID) : nullptr;
    if (!treasure) return;
    if (_treasure) _treasure->SetActive(true);
    ShowGrade(0);
    if (_iconImage) {
        _iconImage->SetSpritePath("Art/Actors/Treasures/" + treasure->treasure_res + ".svg");
        _iconImage->transform().SetLocalScale({0.8f, 0.8f, 1});
    }
    if (_name) _name->SetText(LocalString::Get(treasure->skill_desc));
    if (_no) _no->SetText(SB::FormatStr("No.{0}", treasure->treasure_id));
    shown_ = treasureID;
    gameObject().SetActive(true);
}

void UIShop_GetCostume::Close() {
    shown_ = 0;
    gameObject().SetActive(false);
}

}  // namespace zuli
