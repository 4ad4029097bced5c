/*
 * Follows a skill slot from being filled to being emptied, with the slot taken from the real game
 * screen. A timed skill fills its mask with play time, while a coin party fills it by the share of
 * coins shown. In both cases a full mask empties the slot, which shows as a null Player, a zero
 * CoolTime or hidden images. Tests set the slot once and then step frames, so the progress comes
 * from the slot's own update.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/run/EnemyManager.h"
#include "game/run/SkillSlot.h"
#include "tests/game/hud/HudFixture.h"

namespace zuli::hudtest {
namespace {

class SkillSlotTest : public HudFixture {
protected:
    SkillSlot& Slot() {
        SkillSlot& slot = *Screen().SkillSlot_;
        // The slot gets the fixture's tables, so item 52 resolves to the Item_Dash row written
        // there.
        slot.Tables = &tables;
        return slot;
    }
    static float BgAlpha(const SkillSlot& s) { return s.ItemBG->color().a; }
};

TEST_F(SkillSlotTest, ATenSecondSkillFillsItsMaskOverTenSecondsOfPlay) {
    SkillSlot& slot = Slot();
    slot.SetSkillSlot(&player, 52, 10);
    EXPECT_TRUE(slot.ItemImg->gameObject().activeSelf());
    EXPECT_TRUE(slot.ItemMaskImg->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(slot.ItemMaskImg->fillAmount(), 0);
    EXPECT_FLOAT_EQ(BgAlpha(slot), 1);
    EXPECT_EQ(slot.ItemImg->spritePath(), "Art/Actors/Items/Item_Dash.svg");
    EXPECT_FLOAT_EQ(slot.CoolTime, 10);
    Seconds(5);
    EXPECT_NEAR(slot.ItemMaskImg->fillAmount(), 0.5f, 0.01f);

    // Paused, then escaping: the mask holds.
    engine.time().SetTimeScale(0);
    // These frames run with a time scale of 0, so a mask driven by unscaled time would move past
    // 0.5 here.
    Seconds(3);
    engine.time().SetTimeScale(1);
    player.available = false;
    Seconds(3);
    player.available = true;
    EXPECT_NEAR(slot.ItemMaskImg->fillAmount(), 0.5f, 0.01f);

    // 5 s and 4.9 s make 594 counted frames of the 600 that ten seconds need; the 9 frames after
    // that pass the end. The six held seconds do not count.
    Seconds(4.9f);
    EXPECT_EQ(slot.Player, &player) << "still running just before the end";
    Seconds(0.15f);
    EXPECT_EQ(slot.Player, nullptr) << "full: emptied";
    EXPECT_FLOAT_EQ(slot.CoolTime, 0);
    EXPECT_FALSE(slot.ItemImg->gameObject().activeSelf());
    EXPECT_FALSE(slot.ItemMaskImg->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(BgAlpha(slot), 0.7f);
}

TEST_F(SkillSlotTest, ACoinPartyFillsWithTheCoinsShownSoFar) {
    SkillSlot& slot = Slot();
    // This local hides the fixture's fake of the same name: the slot reads its coin counts from
    // the real EnemyManager.
    EnemyManager& enemies = EnemyManager::Instance();
    slot.Enemies = &enemies;
    // A maximum of 0 is the case where the share has no divisor; the mask has to read 0 then.
    enemies.icoinPartyMaxCnt = 0;
    enemies.icoinPartyCnt = 0;
    slot.SetCoinPartySlot(&player, SkillSlot::ItemCoinParty);
    EXPECT_TRUE(slot.bCoinParty);
    EXPECT_FLOAT_EQ(slot.CoolTime, 1);
    Frame();
    EXPECT_FLOAT_EQ(slot.ItemMaskImg->fillAmount(), 0) << "0 while none has been shown";
    enemies.icoinPartyMaxCnt = 40;
    // 10 of 40 coins give a fill of 0.25.
    enemies.icoinPartyCnt = 10;
    Frame();
    EXPECT_FLOAT_EQ(slot.ItemMaskImg->fillAmount(), 0.25f);
    Seconds(2);
    EXPECT_FLOAT_EQ(slot.ItemMaskImg->fillAmount(), 0.25f) << "time does not fill a coin party";
    // 40 of 40 fills the mask, and the next frame empties the slot.
    enemies.icoinPartyCnt = 40;
    Frame();
    EXPECT_FALSE(slot.bCoinParty);
    EXPECT_FALSE(slot.ItemMaskImg->gameObject().activeSelf());
}

TEST_F(SkillSlotTest, AnItemWithoutARowOrAnIconLeavesTheSlotEmpty) {
    Table(tables.itemlist, "60,,1\n");
    SkillSlot& slot = Slot();
    slot.SetSkillSlot(&player, 52, 10);
    struct Case {
        int index;
        bool logged;
    };
    // 999 has no row and is logged; 60 has a row with an empty icon name and empties the slot
    // without that line.
    const Case cases[] = {{999, true}, {60, false}};
    for (const Case& c : cases) {
        lines.clear();
        // A valid skill goes in first, so the empty slot checked below is the work of the second
        // call. The log is cleared before both, so a line from an earlier row cannot match.
        slot.SetSkillSlot(&player, 52, 10);
        slot.SetSkillSlot(&player, c.index, 5);
        EXPECT_EQ(slot.Player, nullptr) << c.index;
        EXPECT_FLOAT_EQ(slot.CoolTime, 0) << c.index;
        EXPECT_FALSE(slot.ItemImg->gameObject().activeSelf()) << c.index;
        EXPECT_EQ(Logged("SetSkillSlot Error !!   ======== " + std::to_string(c.index)), c.logged) << c.index;
    }
}

TEST_F(SkillSlotTest, ANewRunEmptiesTheSlot) {
    SkillSlot& slot = Slot();
    slot.SetSkillSlot(&player, 52, 10);
    // Screen() returns the same screen that holds the slot, so Initialize acts on the skill just
    // set.
    Screen().Initialize();
    EXPECT_EQ(slot.Player, nullptr);
    EXPECT_FALSE(slot.ItemImg->gameObject().activeSelf());
}

}  // namespace
}  // namespace zuli::hudtest
