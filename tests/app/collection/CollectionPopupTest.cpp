/*
 * Opens the collection popup in a full session with an in-process server and checks its three
 * tabs: costumes to equip, friend rewards to claim and treasures to assemble. SetItem and
 * SetRescues change what the server holds, and Reload brings that into the local save. Writing to
 * save() directly makes the two disagree, which is how the refusals are provoked. The popup shows
 * the local save, so after a change a test updates it or selects a slot again before reading its
 * buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/ProgressionRows.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/meta/collection/CollectionBot.h"
#include "game/meta/collection/CollectionMenu.h"
#include "game/meta/collection/CollectionSlot.h"
#include "game/meta/collection/FriendInfo.h"
#include "game/meta/collection/SubMarineInfo.h"
#include "game/meta/collection/TreasureInfo.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/online/account/UserSave.h"
#include "game/run/RunWiring.h"
#include "tests/app/collection/CollectionSession.h"

namespace zuli::app::collectiontest {
namespace {

// The collection through the program's session and its in-process server, tapped as a player
// taps it: what the popup applies is what the server took.
class CollectionPopupTest : public CollectionSession {
protected:
    // Finds the visible slot that shows the given id on the popup's current tab. A missing id is
    // recorded as a failure and gives null. The id must not be 0, which is what a slot without
    // data for this tab counts as.
    CollectionSlot* SlotOf(const Popup_Collection& popup, int id) {
        engine::Transform& content = popup.Content->transform();
        for (int i = 0; i < content.childCount(); ++i) {
            auto* slot = content.GetChild(i).gameObject().GetComponent<CollectionSlot>();
            if (!slot || !slot->gameObject().activeSelf()) continue;
            // The tab decides which record is read, because slots are reused between tabs and one
            // may still carry a record from another.
            const int at = slot->costumeTableData && popup.CollectionType == eCollectionType::SubMarine ? slot->costumeTableData->id
                           : slot->friendTableData && popup.CollectionType == eCollectionType::Friend    ? slot->friendTableData->id
                           : slot->treasureTableData && popup.CollectionType == eCollectionType::Treasure ? slot->treasureTableData->id
                                                                                                          : 0;
            if (at == id) return slot;
        }
        ADD_FAILURE() << "no slot for " << id;
        return nullptr;
    }
    // The duplicate-call guard lets one call of a path through a second.
    void PastTheGuard() { Frames(70); }
};

TEST_F(CollectionPopupTest, AnOwnedCostumeIsEquippedOnTheServerAndAnUnownedOneNever) {
    Open();
    // Comes before the taps whose messages are looked up later with Logged.
    KeepLog();
    SetItem(3, 1);
    Reload();
    Popup_Collection* popup = OpenCollection();
    ASSERT_NE(popup, nullptr);
    SubMarineInfo& info = *popup->SubMarineInfo_;
    EXPECT_EQ(info.CostumeTableData->id, 1) << "the tab opens on the current costume";
    EXPECT_TRUE(SlotOf(*popup, 1)->_checkImage->activeSelf());

    Click(SlotOf(*popup, 3));
    ASSERT_EQ(info.CostumeTableData->id, 3);
    ASSERT_TRUE(info.ButtonEquip->interactable());
    Click(info.ButtonEquip);
    // The local save changes once the server has accepted the costume, and the button and the
    // check marks follow it.
    EXPECT_EQ(save().user_data.costume, 3);
    EXPECT_FALSE(info.ButtonEquip->interactable()) << "it is the current costume now";
    EXPECT_TRUE(SlotOf(*popup, 3)->_checkImage->activeSelf());
    EXPECT_FALSE(SlotOf(*popup, 1)->_checkImage->activeSelf());

    Click(SlotOf(*popup, 5));
    EXPECT_FALSE(info.ButtonEquip->interactable()) << "costume 5 is not owned";
    EXPECT_EQ(info.SkillText->text(), LocalString::Get("text_submarine_unidentified"));
    Click(info.ButtonEquip);
    // Calling the handler directly reaches its own check even if the disabled button lets no tap
    // through.
    info.ClickSubMarine();
    EXPECT_TRUE(Logged("변경할 장비가 없습니다."));

    // A save that believes it owns costume 5 while the server does not: the server refuses,
    // nothing is applied and the button stays for another try.
    PastTheGuard();
    save().item_data.push_back({5, 1});
    // Selecting the slot again makes the panel read the altered save, which is what enables the
    // button.
    popup->ClickSubMarineSlot(5);
    ASSERT_TRUE(info.ButtonEquip->interactable());
    Click(info.ButtonEquip);
    EXPECT_TRUE(Logged("장비 변경 실패했습니다."));
    EXPECT_EQ(save().user_data.costume, 3);
    EXPECT_TRUE(info.ButtonEquip->interactable());

    // Drops the made-up ownership and shows what the server really kept, costume 3.
    Reload();
    EXPECT_EQ(save().user_data.costume, 3) << "the server holds the equipped costume";

    // The next run plays in it, though the run's setup was made at the login.
    UIPopupManager::Instance().HidePopup(PopupType::Collection, true);
    ScreenManager::Instance().Set(ScreenState::Game);
    // The state alone is not enough: the switch to the run must also be over before its setup is
    // read.
    ASSERT_TRUE(Until([] {
        const ScreenManager& screens = ScreenManager::Instance();
        return screens.currentState() == ScreenState::Game && !screens.isSwitching();
    }, 900));
    EXPECT_EQ(CurrentRunSetup().costumeIdx, 3);
}

TEST_F(CollectionPopupTest, AFriendRewardIsPaidOnceTheRescuesReachItsCount) {
    Open();
    KeepLog();
    Popup_Collection* popup = OpenCollection();
    ASSERT_NE(popup, nullptr);
    Click(popup->FriendMenu);
    ASSERT_EQ(popup->CollectionType, eCollectionType::Friend);
    FriendInfo& info = *popup->FriendInfo_;

    // Friend 1 pays 500 coins for 10 rescues; a claim spends 10.
    struct Case {
        const char* what;
        // The server's count decides whether a claim is paid, and the save's count decides whether
        // the button is offered. The cases keep the two apart to show each role.
        int onServer;
        int inSave;
        bool offered;
        int64_t paid;
        // The rescues on the server after the tap. A paid claim gives the save the same number;
        // after a refusal the save keeps its own count until the next Reload.
        int left;
    };
    // With 13 rescues a claim pays 500 and leaves 13 - 10 = 3. In the stale case the save's 10
    // offers the button, but the server has 9 and refuses: no coins are paid, the save stays at 10
    // and the reload shows 9.
    const Case cases[] = {
        {"below its count", 9, 9, false, 0, 9},
        {"at its count", 10, 10, true, 500, 0},
        {"above its count", 13, 13, true, 500, 3},
        {"a stale save: the server has fewer", 9, 10, true, 0, 9},
    };
    for (const Case& c : cases) {
        SetRescues(1, c.onServer);
        Reload();
        // Has to follow Reload, which would overwrite the count set here.
        UserSave::SetFriendData(save(), 1, c.inSave);
        // Refreshes the alarms from the changed save; the tap on the slot below then refills the
        // friend's panel.
        popup->CollectionUpdate();
        Click(SlotOf(*popup, 1));
        ASSERT_EQ(info.FriendTableData->id, 1) << c.what;
        EXPECT_EQ(info.RewardButton->interactable(), c.offered) << c.what;
        EXPECT_EQ(info.AlarmImg->activeSelf(), c.offered) << c.what;
        EXPECT_EQ(popup->FriendMenu->Alarm->activeSelf(), c.offered) << c.what;
        // Taken anew in each case, because the coins paid in earlier cases stay on the account.
        const int64_t before = save().coin;
        // Tapped in the case below the count too, where it must change nothing.
        Click(info.RewardButton);
        EXPECT_EQ(save().coin, before + c.paid) << c.what;
        EXPECT_EQ(UserSave::GetFriendCnt(save(), 1), c.paid ? c.left : c.inSave) << c.what;
        // Checked for paid cases alone: after a refusal the button may stay enabled, since the
        // save still shows enough rescues.
        EXPECT_FALSE(info.RewardButton->interactable() && c.paid) << c.what << ": the level is paid";
        Reload();
        EXPECT_EQ(save().coin, before + c.paid) << c.what << ": the server's balance";
        EXPECT_EQ(UserSave::GetFriendCnt(save(), 1), c.left) << c.what << ": the server's rescues";
        // The next case claims through the same path, and the guard would hold that call back if
        // it came too soon.
        PastTheGuard();
    }
    // The last reload left 9 rescues, one short of the 10 needed, so the direct call finds nothing
    // to claim.
    info.ClickReward();
    EXPECT_TRUE(Logged("획득 가능한 친구 보상이 없습니다."));
    EXPECT_TRUE(Logged("친구 보상 획득 실패하였습니다.")) << "the stale save's refusal";
}

TEST_F(CollectionPopupTest, ATreasureIsAssembledOnlyWithAllItsPieces) {
    Open();
    KeepLog();
    SetItem(201, 4);  // 201 needs 5
    Reload();
    Popup_Collection* popup = OpenCollection();
    ASSERT_NE(popup, nullptr);
    Click(popup->TreasureMenu);
    TreasureInfo& info = *popup->TreasureInfo_;
    ASSERT_EQ(info.TreasureTableData->id, 201) << "the tab opens on the table's first treasure";
    EXPECT_EQ(info.BarText->text(), "4/5");
    EXPECT_FALSE(info.RewardButton->interactable());
    EXPECT_FALSE(popup->TreasureMenu->Alarm->activeSelf());
    // The button is disabled at 4 of 5, so the handler is called directly to show that it refuses
    // by itself.
    info.ClickReward();
    EXPECT_TRUE(Logged("획득 가능한 보물이 없습니다."));

    // The server gives the last piece (a run's box).
    SetItem(201, 5);
    Reload();
    // The popup does not show the new piece until it is updated, and the panel is then filled
    // again by selecting the slot.
    popup->CollectionUpdate();
    Click(SlotOf(*popup, 201));
    EXPECT_TRUE(popup->TreasureMenu->Alarm->activeSelf());
    EXPECT_TRUE(SlotOf(*popup, 201)->Alarm->activeSelf());
    ASSERT_TRUE(info.RewardButton->interactable());
    // Kept from before the assembly, so that the bonus can be seen as a rise without naming its
    // size.
    const float rate = UserSave::GetCostumeRate(save(), *AccountManager::Instance().tables());
    Click(info.RewardButton);
    EXPECT_TRUE(UserSave::GetTreasure(save(), 201));
    EXPECT_EQ(UserSave::GetTreasureCnt(save(), 201, *AccountManager::Instance().tables()), 0) << "the pieces went into it";
    EXPECT_FALSE(info.RewardButton->interactable());
    // The pieces are spent and their count is 0, yet a finished treasure shows a full bar and not
    // "0/5".
    EXPECT_EQ(info.BarText->text(), "5/5");
    EXPECT_EQ(info.TitleText->text().find(LocalString::Get("text_submarine_unidentified")), std::string::npos);
    EXPECT_FALSE(popup->TreasureMenu->Alarm->activeSelf());
    EXPECT_GT(UserSave::GetCostumeRate(save(), *AccountManager::Instance().tables()), rate) << "the treasure's bonus";
    EXPECT_NE(popup->CollectionBot_->RateText->text(), "x100%");

    Reload();
    EXPECT_TRUE(UserSave::GetTreasure(save(), 201)) << "the server holds it";
    // A second try on a stale save: the server answers that it is complete already.
    PastTheGuard();
    // Makes the save forget the treasure and hold five pieces again, while the server still has it
    // as complete.
    save().treasure.clear();
    save().item_data.push_back({201, 5});
    // Lets the panel read the altered save, so that the tap below can send the claim.
    info.SetData(info.TreasureTableData);
    Click(info.RewardButton);
    EXPECT_TRUE(Logged("보물 획득을 실패하였습니다."));
    EXPECT_TRUE(save().treasure.empty()) << "a refusal is not applied";
}

TEST_F(CollectionPopupTest, TheBottomBarAndTheTabsFollowTheSave) {
    Open();
    SetItem(3, 1);
    SetItem(7, 1);
    Reload();
    Popup_Collection* popup = OpenCollection();
    ASSERT_NE(popup, nullptr);
    const TableManager& tables = *AccountManager::Instance().tables();
    const float rate = UserSave::GetCostumeRate(save(), tables);
    EXPECT_EQ(popup->CollectionBot_->BarText->text(), "3/" + std::to_string(tables.costumelist.Data.size()))
        << "costumes 3 and 7, and the first one everybody has";
    // The small addition guards the cut to a whole number: a product of 114.99999 would become 114
    // without it and gives 115 with it.
    EXPECT_EQ(popup->CollectionBot_->RateText->text(), "x" + std::to_string(static_cast<int>(rate * 100 + 1e-4)) + "%");
    EXPECT_TRUE(popup->SubMarineMenu->On->activeSelf());
    EXPECT_FALSE(popup->FriendMenu->On->activeSelf());

    // The friend table is shorter: the list keeps its slots and hides the surplus.
    Click(popup->FriendMenu);
    engine::Transform& content = popup->Content->transform();
    int shown = 0;
    for (int i = 0; i < content.childCount(); ++i) shown += content.GetChild(i).gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(tables.friendlist.Data.size()));
    // The hidden slots remain as children, so the number of children still matches the longer
    // costume table. This is why SlotOf passes over inactive ones.
    EXPECT_EQ(content.childCount(), static_cast<int>(tables.costumelist.Data.size()));

    // Closing resets the tab, so the next opening starts again on the costumes, centred on the
    // current one.
    Click(popup->btnBack, 40);
    EXPECT_FALSE(UIPopupManager::Instance().IsShow(PopupType::Collection));
    SetItem(11, 1);
    Reload();
    // Set in the local save alone and after Reload, which would put the server's costume back. The
    // popup is opened next and reads it from there.
    save().user_data.costume = 11;
    popup = OpenCollection();
    EXPECT_EQ(popup->CollectionType, eCollectionType::SubMarine);
    EXPECT_TRUE(popup->SubMarineInfo_->gameObject().activeSelf());
    EXPECT_EQ(popup->SubMarineInfo_->CostumeTableData->id, 11);
    const engine::RectF view = popup->ScrollRect_->viewport()->worldRect();
    const engine::RectF slot = SlotOf(*popup, 11)->gameObject().GetComponent<engine::RectTransform>()->worldRect();
    EXPECT_GT(popup->Content->anchoredPosition().y, 0) << "scrolled down to it";
    // The slot must lie within the view at both its top and its bottom edge, with one unit of
    // slack for rounding.
    EXPECT_GE(slot.y, view.y - 1);
    EXPECT_LE(slot.y + slot.h, view.y + view.h + 1) << "the current costume stands in the view";

    // The back key reaches the popup's own back-key button, which closes it.
    session->Frame(GameLoop::kFixedFrameTime, [](engine::InputSystem& input) { engine::SyntheticInput(input).PressBack(); });
    // Gives the popup frames to finish closing before it is checked.
    Frames(40);
    EXPECT_FALSE(UIPopupManager::Instance().IsShow(PopupType::Collection));
}

}  // namespace
}  // namespace zuli::app::collectiontest
