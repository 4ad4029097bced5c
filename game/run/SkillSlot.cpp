/*
 * Shows the running skill's icon under a mask whose fill measures progress. The two setters share
 * Show, which looks up the item row and dresses the slot, and then choose what drives the mask:
 * time or the coin party's counts. Update raises the fill and empties the slot once it reaches 1.
 * A null Player marks an empty slot, which makes Update return at once.
 */
#include "game/run/SkillSlot.h"

#include "engine/core/AssetSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/IRunPlayer.h"
#include "game/data/TableManager.h"
#include "game/run/BattleManager.h"
#include "game/run/EnemyManager.h"

namespace zuli {

const TableManager* SkillSlot::tables() const {
    if (Tables) return Tables;
    return BattleManager::IsInstanceExists() ? BattleManager::Instance().Tables() : nullptr;
}

// Tries the bare name, then ".svg", then ".png", and the first that can be read wins. Without an
// asset source it goes straight to the badge path, which is returned unchecked.
std::string SkillSlot::IconPath(const std::string& res) const {
    const std::string base = "Texture/Item/" + res;
    if (const engine::AssetSource* assets = engine().assets())
        for (const char* ext : {"", ".svg", ".png"})
            if (assets->Read(base + ext)) return base + ext;
    return "Art/Actors/Items/" + res + ".svg";
}

// Returns false with the slot emptied when the row is missing or has no art, so a failed call also
// clears the skill shown before. The callers set CoolTime and bCoinParty only after true.
bool SkillSlot::Show(IRunPlayer* player, int index, const char* error) {
    const TableManager* t = tables();
    const itemRow* row = t ? t->itemlist.GetRow(index) : nullptr;
    if (!row) {
        engine().log().Error(error, index);
        EmptyItemSlot();
        return false;
    }
    if (row->res.empty()) {
        EmptyItemSlot();
        return false;
    }
    Player = player;
    if (ItemImg) ItemImg->gameObject().SetActive(true);
    if (ItemMaskImg) {
        ItemMaskImg->gameObject().SetActive(true);
        // The mask starts from zero, since Update adds to whatever fill it finds.
        ItemMaskImg->SetFillAmount(0);
    }
    if (ItemBG) {
        engine::Color c = ItemBG->color();
        c.a = 1;
        ItemBG->SetColor(c);
    }
    if (ItemImg) {
        // Skills repeat within a run; the art is looked up once per icon.
        if (row->res != res_) {
            // res_ remembers the icon shown last, so a repeat of the same skill skips even the map
            // lookup.
            res_ = row->res;
            auto known = iconPaths_.find(res_);
            if (known == iconPaths_.end()) known = iconPaths_.emplace(res_, IconPath(res_)).first;
            path_ = known->second;
        }
        if (ItemImg->spritePath() != path_) ItemImg->SetSpritePath(path_);
        engine::Vector2 size{kDefaultIconPixels, kDefaultIconPixels};
        if (engine::RenderSystem* render = engine().render()) {
            engine::SpriteCache& sprites = render->sprites();
            if (auto native = sprites.NativeSize(sprites.Find(path_)))
                size = {static_cast<float>(native->width), static_cast<float>(native->height)};
        }
        // Half the art's pixel size: 128 by 96 gives 64 by 48, and the default of 100 gives 50 by
        // 50.
        ItemImg->rectTransform().SetSizeDelta({size.x * 0.5f, size.y * 0.5f});
    }
    return true;
}

void SkillSlot::SetSkillSlot(IRunPlayer* player, int index, float value) {
    if (!Show(player, index, "SetSkillSlot Error !!   ======== ")) return;
    CoolTime = value;
    // Show leaves this flag alone on success, so it is cleared here in case a timed skill replaces
    // a coin party.
    bCoinParty = false;
}

void SkillSlot::SetCoinPartySlot(IRunPlayer* player, int index) {
    if (!Show(player, index, "SetSkillSlot Error !!   ======== ")) return;
    CoolTime = 1;
    bCoinParty = true;
}

void SkillSlot::EmptyItemSlot() {
    Player = nullptr;
    CoolTime = 0;
    if (ItemBG) {
        engine::Color c = ItemBG->color();
        c.a = kEmptyAlpha;
        ItemBG->SetColor(c);
    }
    if (ItemImg) ItemImg->gameObject().SetActive(false);
    if (ItemMaskImg) ItemMaskImg->gameObject().SetActive(false);
    bCoinParty = false;
}

void SkillSlot::Update() {
    if (!Player || !Player->IsAvailable()) return;
    if (!(CoolTime > 0 || bCoinParty)) return;
    if (!ItemMaskImg) return;
    if (bCoinParty) {
        EnemyManager* enemies = Enemies;
        if (!enemies && EnemyManager::IsInstanceExists()) enemies = &EnemyManager::Instance();
        float fill = 0;
        // A maximum of zero leaves the fill at 0, which avoids the division and keeps the slot
        // showing. With 30 of 40 coins the fill is 0.75.
        if (enemies && enemies->icoinPartyMaxCnt > 0)
            fill = static_cast<float>(enemies->icoinPartyCnt) / static_cast<float>(enemies->icoinPartyMaxCnt);
        ItemMaskImg->SetFillAmount(fill);
    } else {
        // CoolTime is above zero here, because the check at the top lets a zero through for a coin
        // party only. With a CoolTime of 2, a frame of 0.5 seconds adds 0.25, so the mask is full
        // after 2 seconds.
        ItemMaskImg->SetFillAmount(ItemMaskImg->fillAmount() + engine().time().deltaTime() / CoolTime);
    }
    if (ItemMaskImg->fillAmount() >= 1) EmptyItemSlot();
}

void SkillSlot::OnCloned(const engine::CloneMap& map) {
    ItemBG = map.Map(ItemBG);
    ItemImg = map.Map(ItemImg);
    ItemMaskImg = map.Map(ItemMaskImg);
}

}  // namespace zuli
