/*
 * Runs one booster slot of a panel: it shows the price and description, toggles the choice on a
 * click and plays a short note with the price moving and fading. The choice is kept in the player
 * preferences, which lets a slot add up what the others cost without knowing them, and which
 * BattleManager::ApplyBoosters reads when the run starts. Enabling the slot resets it, and each
 * click first stops the animation of the click before. Prices come from the slot's own tables or,
 * without them, from the BattleManager's.
 */
#include "game/run/BoosterSlot.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/frame/utilities/SB.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/run/BattleManager.h"

namespace zuli {
namespace {
const engine::Color kChosen{1.0f, 0.27f, 0.22f, 1};
const engine::Color kUnchosen{0.36f, 1.0f, 0.42f, 1};
}  // namespace

// The fade and move handles are left out of the list, so a clone does not take over an animation
// running on its source.
BoosterSlot::BoosterSlot(const BoosterSlot& other)
    : engine::Component(other), priceTextRect(other.priceTextRect), ItemSBg(other.ItemSBg),
      ItemGoldText(other.ItemGoldText), ItemInfo(other.ItemInfo), ButtonOn(other.ButtonOn),
      ButtonOff(other.ButtonOff), MoveText(other.MoveText), bClickBtn(other.bClickBtn), SlotIdx(other.SlotIdx),
      strText(other.strText), BaseTextPos(other.BaseTextPos), MoveTime(other.MoveTime), MoveDis(other.MoveDis),
      Tables(other.Tables) {}

const char* BoosterSlot::PrefKey(int Idx) {
    return Idx == 1 ? PrefKeys::Slot1 : Idx == 2 ? PrefKeys::Slot2 : PrefKeys::Slot3;
}

const TableManager* BoosterSlot::tables() const {
    if (Tables) return Tables;
    return BattleManager::IsInstanceExists() ? BattleManager::Instance().Tables() : nullptr;
}

int64_t BoosterSlot::SlotPrice(int Idx) const {
    const TableManager* t = tables();
    if (!t) return 0;
    const defineList::DefineType type = Idx == 1   ? defineList::DefineType::BoosterSlotValue_1
                                        : Idx == 2 ? defineList::DefineType::BoosterSlotValue_2
                                                   : defineList::DefineType::BoosterSlotValue_3;
    return t->definelist.GetValue(type);
}

// An unchosen slot costs 0, so ButtonClick can subtract the result for the other slots without
// testing them first.
int64_t BoosterSlot::GetSlotCoin(int Idx) const {
    return engine().prefs().GetInt(PrefKey(Idx), 0) > 0 ? SlotPrice(Idx) : 0;
}

engine::RectTransform* BoosterSlot::moveRect() const {
    if (priceTextRect) return priceTextRect;
    return MoveText ? MoveText->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

void BoosterSlot::OnEnable() { SetboosterSlot(SlotIdx); }

void BoosterSlot::SetboosterSlot(int boosterSlotId) {
    if (*moveRoutine) StopRoutine(*moveRoutine);
    seFade->Kill();
    if (MoveText) MoveText->gameObject().SetActive(false);
    bClickBtn = false;
    SlotIdx = boosterSlotId;
    const char* desc = SlotIdx == 1 ? "text_boost_desc01" : SlotIdx == 2 ? "text_boost_desc02" : "text_boost_desc03";
    const int64_t price = SlotPrice(SlotIdx);
    if (ItemGoldText) ItemGoldText->SetText(SB::NumberStr(price));
    // Kept for ButtonClick, which puts the sign in front of it.
    strText = SB::Str(price);
    if (ItemInfo) ItemInfo->SetText(LocalString::Get(desc));
    // Opening the panel clears every earlier choice.
    engine().prefs().SetInt(PrefKey(SlotIdx), 0);
    BtnImg(false);
    if (engine::RectTransform* r = moveRect()) BaseTextPos = r->anchoredPosition();
}

void BoosterSlot::BtnImg(bool b) {
    if (ButtonOn) ButtonOn->SetActive(b);
    if (ButtonOff) ButtonOff->SetActive(!b);
    if (ItemSBg) ItemSBg->SetActive(b);
}

void BoosterSlot::ButtonClick() {
    const bool tutorial = IsTutorialPanelShown && IsTutorialPanelShown();
    // In the tutorial, slot 1 skips the coin test and sets the flag that makes ApplyBoosters give
    // its item without charging.
    if (tutorial && SlotIdx == 1) {
        engine().prefs().SetInt(PrefKeys::SlotTutorial, 1);
    } else if (!bClickBtn) {
        // Coins are not taken here; the click tests whether they cover this slot plus those
        // already chosen. With 500 coins and 200 and 250 chosen, a third slot at 100 leaves -50
        // and is refused. Dropping a choice needs no test. Without a UserCoins source the balance
        // counts as 0, so a slot with a price is refused.
        int64_t left = UserCoins ? UserCoins() : 0;
        left -= SlotPrice(SlotIdx);
        for (int other = 1; other <= 3; ++other)
            if (other != SlotIdx) left -= GetSlotCoin(other);
        if (left < 0) {
            UIPopupManager::Instance().ShowMsgBox(LocalString::Get("msg_not_enough"));
            return;
        }
    }
    bClickBtn = !bClickBtn;
    if (*moveRoutine) StopRoutine(*moveRoutine);
    seFade->Kill();
    if (MoveText) {
        engine::RectTransform* r = moveRect();
        // An interrupted move leaves the note off its place, and the shifts of quick clicks would
        // add up without this.
        if (r) r->SetAnchoredPosition(BaseTextPos);
        MoveText->gameObject().SetActive(true);
        scratch_ = SB::Str(bClickBtn ? "-" : "+", strText);
        MoveText->SetText(scratch_);
        MoveText->SetColor(bClickBtn ? kChosen : kUnchosen);
        engine::Text* text = MoveText;
        // The target is the current colour with alpha 0, so the fade changes opacity and keeps the
        // hue. The colour must therefore be set first.
        engine::Color clear = text->color();
        clear.a = 0;
        *seFade = engine().tweens()
                      .To([text] { return text->color(); }, [text](engine::Color c) { text->SetColor(c); }, clear,
                          MoveTime)
                      .SetLink(text->gameObject());
        moveRoutine = StartRoutine(MoveProcess(bClickBtn));
    }
    BtnImg(bClickBtn);
    engine().prefs().SetInt(PrefKey(SlotIdx), bClickBtn ? 1 : 0);
}

// Each frame adds to the current position, by a share of MoveDis that grows with t, so the note
// starts slowly and speeds up. A chosen slot moves it opposite to an unchosen one. With MoveTime 0
// the loop is never entered, so nothing is divided by zero, and the note is put back and hidden at
// once.
engine::Routine BoosterSlot::MoveProcess(bool chosen) {
    float t = 0;
    while (t < MoveTime) {
        if (engine::RectTransform* r = moveRect()) {
            const engine::Vector2 p = r->anchoredPosition();
            r->SetAnchoredPosition({p.x, p.y + t / MoveTime * MoveDis * (chosen ? -1.0f : 1.0f)});
        }
        t += engine().time().deltaTime();
        co_await engine::NextFrame();
    }
    if (engine::RectTransform* r = moveRect()) r->SetAnchoredPosition(BaseTextPos);
    if (MoveText) MoveText->gameObject().SetActive(false);
}

void BoosterSlot::OnDestroy() { seFade->Kill(); }

// The copied pointers still refer to the source's objects; mapping them makes the clone work on
// its own texts and buttons.
void BoosterSlot::OnCloned(const engine::CloneMap& map) {
    priceTextRect = map.Map(priceTextRect);
    ItemSBg = map.Map(ItemSBg);
    ItemGoldText = map.Map(ItemGoldText);
    ItemInfo = map.Map(ItemInfo);
    ButtonOn = map.Map(ButtonOn);
    ButtonOff = map.Map(ButtonOff);
    MoveText = map.Map(MoveText);
}

}  // namespace zuli
