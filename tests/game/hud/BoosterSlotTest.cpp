/*
 * Checks how a lobby slot turns a click into a stored choice, and how the run's HUD shows the
 * stored choices. A click weighs the coins from a static callback against the prices chosen so
 * far, so one slot's choice lowers what the next can afford. The outcome shows in bClickBtn, in
 * the preferences Slot1 to Slot3 and in a price text that moves and fades. The last test takes the
 * other end of that path: it writes the preferences itself and has the game screen turn them into
 * icons.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/run/BoosterSlot.h"
#include "game/run/InGameBoosterSlot.h"
#include "tests/game/hud/HudFixture.h"

namespace zuli::hudtest {
namespace {

// Two lobby booster buttons priced 60 (slots 1 and 2) and one priced 300.
class BoosterSlotTest : public HudFixture {
protected:
    BoosterSlotTest() {
        // The array index is one below the slot number: slots[0] is slot 1 and goes with the
        // preference Slot1.
        for (int i = 0; i < 3; ++i) slots[i] = &MakeSlot(i + 1);
        // Reads coins at the time of the call, so a test can change the purse after the slots are
        // made.
        BoosterSlot::UserCoins = [this] { return coins; };
    }
    ~BoosterSlotTest() override {
        // Both callbacks are static and outlive the fixture. The first holds this and the tutorial
        // one a reference to a test's local variable, so a later test would call into dead objects
        // if they stayed set.
        BoosterSlot::UserCoins = nullptr;
        BoosterSlot::IsTutorialPanelShown = nullptr;
    }

    BoosterSlot& MakeSlot(int idx) {
        engine::GameObject& root = engine.CreateGameObject("Slot" + std::to_string(idx));
        // The root stays inactive while the parts are wired, and is switched on only once the slot
        // has its texts, buttons, number and tables to work with.
        root.SetActive(false);
        auto part = [&](const char* name) -> engine::GameObject& { return engine.CreateGameObject(name, &root); };
        engine::GameObject& move = part("MoveText");
        // This offset is the resting place: the slot is expected to record it as BaseTextPos and
        // to return the text there after each animation.
        move.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, 20});
        BoosterSlot& slot = root.AddComponent<BoosterSlot>();
        slot.MoveText = &move.AddComponent<engine::Text>();
        // The rect belongs to the same object as MoveText, so the animation moves the signed
        // price, not the Gold text.
        slot.priceTextRect = move.GetComponent<engine::RectTransform>();
        slot.ItemGoldText = &part("Gold").AddComponent<engine::Text>();
        slot.ItemInfo = &part("Info").AddComponent<engine::Text>();
        slot.ButtonOn = &part("On");
        slot.ButtonOff = &part("Off");
        slot.ItemSBg = &part("Bg");
        slot.SlotIdx = idx;
        slot.Tables = &tables;
        root.SetActive(true);
        return slot;
    }
    // The default of -1 keeps a key that was never written apart from a stored 0.
    int Pref(const char* key) { return engine.prefs().GetInt(key, -1); }
    bool MsgBoxShown() { return UIPopupManager::Instance().IsShow(PopupType::MsgBox); }

    int64_t coins = 100;
    BoosterSlot* slots[3] = {};
};

TEST_F(BoosterSlotTest, OpeningThePanelShowsPricesAndClearsEarlierChoices) {
    engine.prefs().SetInt("Slot2", 1);
    BoosterSlot& s = *slots[1];
    // The slot is hidden and shown again with a frame after each step, because reopening is what
    // must reset the stored 1 to 0.
    s.gameObject().SetActive(false);
    Frame();
    s.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(Pref("Slot2"), 0);
    EXPECT_EQ(s.ItemGoldText->text(), "60");
    EXPECT_EQ(s.strText, "60");
    EXPECT_EQ(s.ItemInfo->text(), "text_boost_desc02");
    EXPECT_EQ(slots[2]->ItemInfo->text(), "text_boost_desc03");
    EXPECT_FALSE(s.bClickBtn);
    EXPECT_FALSE(s.ButtonOn->activeSelf());
    EXPECT_TRUE(s.ButtonOff->activeSelf());
    EXPECT_FALSE(s.ItemSBg->activeSelf());
    EXPECT_FALSE(s.MoveText->gameObject().activeSelf());
    EXPECT_EQ(s.BaseTextPos, engine::Vector2(0, 20));
}

TEST_F(BoosterSlotTest, WithAHundredCoinsTheSecondBoosterOfSixtyIsRefused) {
    // 100 - 60 leaves 40, so the first choice goes through; the second 60 would take that to -20.
    slots[0]->ButtonClick();
    EXPECT_TRUE(slots[0]->bClickBtn);
    EXPECT_EQ(Pref("Slot1"), 1);
    EXPECT_EQ(slots[0]->GetSlotCoin(1), 60);
    EXPECT_TRUE(slots[0]->ButtonOn->activeSelf());
    EXPECT_EQ(slots[0]->MoveText->text(), "-60");
    EXPECT_FALSE(MsgBoxShown());

    slots[1]->ButtonClick();
    Frames(2);
    EXPECT_FALSE(slots[1]->bClickBtn) << "100 - 60 - 60 is below 0";
    EXPECT_EQ(Pref("Slot2"), 0);
    // A slot that is not chosen counts as 0, not as its price.
    EXPECT_EQ(slots[1]->GetSlotCoin(2), 0);
    EXPECT_FALSE(slots[1]->MoveText->gameObject().activeSelf());
    EXPECT_TRUE(MsgBoxShown()) << "msg_not_enough";
}

TEST_F(BoosterSlotTest, UnchoosingNeverAsksForCoinsAndShowsThePriceRisingInGreen) {
    slots[0]->ButtonClick();
    // With an empty purse a coin check on this click would bring up the message box, so its
    // absence shows that unchoosing skips the check.
    coins = 0;
    // Lets the animation of the first click run out, so that the next one starts from the resting
    // place.
    Seconds(1.2f);
    BoosterSlot& s = *slots[0];
    s.ButtonClick();
    EXPECT_FALSE(s.bClickBtn);
    EXPECT_EQ(Pref("Slot1"), 0);
    EXPECT_FALSE(MsgBoxShown());
    EXPECT_EQ(s.MoveText->text(), "+60");
    EXPECT_GT(s.MoveText->color().g, s.MoveText->color().r + 0.3f);
    EXPECT_EQ(s.priceTextRect->anchoredPosition(), s.BaseTextPos) << "starts at its resting place";
    Seconds(0.5f);
    EXPECT_GT(s.priceTextRect->anchoredPosition().y, s.BaseTextPos.y + 5) << "rises";
    EXPECT_LT(s.MoveText->color().a, 0.8f) << "fades";
    Seconds(0.6f);
    EXPECT_FALSE(s.MoveText->gameObject().activeSelf());
    EXPECT_EQ(s.priceTextRect->anchoredPosition(), s.BaseTextPos);
}

TEST_F(BoosterSlotTest, TheChosenPriceSinks) {
    BoosterSlot& s = *slots[0];
    s.ButtonClick();
    Seconds(0.5f);
    EXPECT_LT(s.priceTextRect->anchoredPosition().y, s.BaseTextPos.y - 5);
}

TEST_F(BoosterSlotTest, TheLobbyTutorialGivesTheFirstBoosterWithoutCoins) {
    // With no coins at all, only the tutorial callback can let a choice through.
    coins = 0;
    bool tutorial = true;
    BoosterSlot::IsTutorialPanelShown = [&tutorial] { return tutorial; };
    slots[0]->ButtonClick();
    EXPECT_TRUE(slots[0]->bClickBtn);
    EXPECT_EQ(Pref("SlotTutorial"), 1);
    EXPECT_EQ(Pref("Slot1"), 1);
    slots[1]->ButtonClick();
    EXPECT_FALSE(slots[1]->bClickBtn) << "only slot 1 is free in the tutorial";
    EXPECT_TRUE(MsgBoxShown());
}

TEST_F(BoosterSlotTest, TheRunShowsTheIconsOfTheChosenSlots) {
    GameScreen& screen = Screen();
    InGameBoosterSlot& hud = *screen.BoosterSlot_;
    struct Case {
        int s1, s2, s3;
    };
    // The order covers icons going off as well as on: from {1, 1, 1} to {0, 1, 0} the first and
    // third must be hidden again.
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}};
    for (const Case& c : cases) {
        engine.prefs().SetInt("Slot1", c.s1);
        engine.prefs().SetInt("Slot2", c.s2);
        engine.prefs().SetInt("Slot3", c.s3);
        // Dimmed before each Initialize, so the alpha of 1 checked below has to come from the
        // reset and not from the starting state.
        hud.Item1Translucency(0.4f);
        screen.Initialize();
        EXPECT_EQ(hud.ItemImg1->gameObject().activeSelf(), c.s1 == 1);
        EXPECT_EQ(hud.ItemImg2->gameObject().activeSelf(), c.s2 == 1);
        EXPECT_EQ(hud.ItemImg3->gameObject().activeSelf(), c.s3 == 1);
        EXPECT_FLOAT_EQ(hud.ItemImg1->color().a, 1) << "fully opaque again";
    }
    hud.Item1Translucency(0.4f);
    EXPECT_FLOAT_EQ(hud.ItemImg1->color().a, 0.4f);
}

}  // namespace
}  // namespace zuli::hudtest
