/*
 * Checks the shop's advertisement wheel end to end: the slot that offers the advertisement, the
 * turn it buys, the prize and the wait that follows. Tests open a session and show the shop first,
 * since the helpers reach the slot and the wheel through the shop page. They then step frames and
 * compare what the player sees with the client's account, the shared UIShopPage::ShopInfo and the
 * server's own answers. One test skips the server's numbers and feeds the slot its own shop info.
 */
#include "tests/app/shop/ShopSession.h"

#include <cmath>

#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/SB.h"
#include "game/meta/shop/UIShopSlot_RewardAD.h"
#include "game/meta/shop/UIShop_WheelSpinner.h"
#include "game/online/ads/MobileAds_Rewarded.h"
#include "game/online/ads/UIAdCard.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "game/run/RunWiring.h"

namespace zuli::app::shoptest {
namespace {

class ShopWheelTest : public ShopSession {
protected:
    // Looked up through page on each call and never kept, so a test that reopens its session gets
    // the slot of the page then current.
    UIShopSlot_RewardAD& slot() { return *page->_moneyPage->GetComponentInChildren<UIShopSlot_RewardAD>(true); }
    UIShop_WheelSpinner& wheel() { return *page->_wheelSpinner; }
    bool AdOffered() { return slot()._rewarderAD->gameObject().activeInHierarchy(); }

    // Taps the advertisement button and watches the card to its end.
    void WatchAd() {
        // The fatal assertions here end only this helper, not the calling test, so the test goes
        // on to its own checks after a failure.
        UIButton_RewarderAD& button = *slot()._rewarderAD;
        ASSERT_TRUE(Until([&] { return button.rewardedAD() && button.rewardedAD()->IsLoaded(); }, 600)) << "loaded";
        Tap(&button);
        UIAdCard* card = nullptr;
        // The card is searched for again each frame because it may not exist yet just after the
        // tap; once this passes, card is not null.
        ASSERT_TRUE(Until([&] {
            card = session->loop.engine().FindObjectOfType<UIAdCard>();
            return card && card->isOpen();
        }, 120)) << "the advertisement shows";
        ASSERT_TRUE(Until([&] { return card->remaining() <= 0; }, 60 * 10));
        card->Close();
        Frames(5);
    }
    std::string CountText(int left) {
        return SB::FormatStr("{0} : {1}/{2}", LocalString::Get("text_shop_countdown"), left, 5);
    }
    // Asks the server itself, so a test can tell the server's count from the client's copy in
    // ShopInfo. Without an answer in 120 frames the test is marked failed and a default response
    // comes back; a fatal assertion cannot be used in a function that returns a value.
    TavorneWebApi::AD_Data_Response ServerAdData() {
        TavorneWebApi::AD_Data_Response ad;
        bool got = false;
        Frames(70);
        WebApiManager::Instance().Request_ShopInfo(
            [&](const TavorneWebApi::ShopInfo_Response& info) {
                ad = info.ad_data;
                got = true;
            },
            [](const std::string&) {});
        EXPECT_TRUE(Until([&] { return got; }, 120)) << "the server's shop state";
        return ad;
    }
};

// An advertisement watched to its reward turns the wheel once, to the pie the server chose;
// the prize is in the save as the server has it, and the turns left are the server's.
TEST_F(ShopWheelTest, AnAdvertisementWatchedToTheEndTurnsTheWheelOnceAndThePrizeLandsInTheSave) {
    Open();
    ShowShop(false);
    ASSERT_TRUE(AdOffered());
    EXPECT_EQ(slot()._count->text(), CountText(5));
    // Both balances are noted because the server may pay in either currency.
    const int64_t coins = Account().Coin(), diamonds = Account().Cash();

    WatchAd();
    ASSERT_TRUE(Until([&] { return wheel().spinning(); }, 120)) << "the wheel turns";
    EXPECT_FALSE(AdOffered()) << "one turn at a time";
    Frames(40);
    EXPECT_EQ(wheel().litPies(), wheel().pieCount() / 2) << "every other pie lit while it turns";
    ASSERT_TRUE(Until([&] { return !wheel().spinning(); }, 60 * 6)) << "the wheel stops";

    const int64_t wonCoins = Account().Coin() - coins, wonDiamonds = Account().Cash() - diamonds;
    // Exactly one balance may have grown: a prize in both, or in neither, fails.
    EXPECT_TRUE((wonCoins > 0) != (wonDiamonds > 0)) << wonCoins << " coins, " << wonDiamonds << " diamonds";
    // The pie under the pointer pays what was won.
    const float turned = std::fmod(wheel().angle(), 360.0f) / wheel().pieAngle();
    // Turns the resting angle into a pie index. With pies of 45 degrees, an angle of 765 leaves
    // 45, which is 1.0 pies and so pie 1. The remainder matters near a full circle: 7.9 pies round
    // to 8, which is pie 0 again.
    const int pie = static_cast<int>(std::lround(turned)) % wheel().pieCount();
    EXPECT_LE(std::fabs(turned - std::round(turned)), 0.25f + 1e-3f) << "within a quarter pie of its centre";
    // Table rows count from 1 and pies from 0, so pie 0 is paid by row 1.
    const gacha_table_dailyRow* row = CurrentRunSetup().tables->gacha_table_dailyList.GetRow(pie + 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->itemId == 1001 ? wonCoins : wonDiamonds, row->mincount) << "pie " << pie + 1;

    const TavorneWebApi::UserData_Response server = ServerSave();
    EXPECT_EQ(server.coin, Account().Coin());
    // The client holds one diamond balance where the server keeps two; widening the first makes
    // the sum 64-bit.
    EXPECT_EQ(int64_t{server.fcash} + server.pcash, Account().Cash());
    EXPECT_EQ(UIShopPage::ShopInfo.ad_data.view_count, 1);
    EXPECT_EQ(slot()._count->text(), CountText(4));
    // The counters on the page get 90 frames to reach the new balances.
    Frames(90);
    EXPECT_EQ(page->_coinValue->text(), SB::NumberStr(Account().Coin())) << "the counters follow";
    EXPECT_EQ(page->_diamondValue->text(), SB::NumberStr(Account().Cash()));
}

// An advertisement closed without its reward turns nothing and costs no turn.
TEST_F(ShopWheelTest, AnAdvertisementWithoutRewardTurnsNothing) {
    options.adsNoReward = true;
    Open();
    ShowShop(false);
    const int64_t coins = Account().Coin();
    WatchAd();
    // As long as the rewarded test allows the wheel to start, so a turn wrongly granted would show
    // by now.
    Frames(120);
    EXPECT_FALSE(wheel().gameObject().activeInHierarchy());
    EXPECT_EQ(Account().Coin(), coins);
    EXPECT_EQ(UIShopPage::ShopInfo.ad_data.view_count, 0);
    EXPECT_TRUE(AdOffered());
    EXPECT_EQ(ServerAdData().view_count, 0);
}

// After a turn the wait holds: the button stays away and the timer counts down, the server
// refuses another turn, and a later session shows the server's count.
TEST_F(ShopWheelTest, TheCooldownHoldsAndTheCountIsTheServers) {
    Open();
    ShowShop(false);
    // Starts the turn directly, without an advertisement, as only what follows the turn matters
    // here.
    slot().TurnWheel();
    ASSERT_TRUE(Until([&] { return wheel().spinning(); }, 120));
    wheel().Close();  // leaving during the turn still pays
    EXPECT_FALSE(wheel().spinning());
    EXPECT_FALSE(AdOffered());
    EXPECT_TRUE(slot()._disable->activeSelf());
    ASSERT_TRUE(slot()._timer->gameObject().activeSelf());
    EXPECT_EQ(slot()._timer->text(), "00:10:00") << "the server's ten minutes";
    // Just over one second at sixty frames a second, enough for the text to step once.
    Frames(61);
    EXPECT_EQ(slot()._timer->text(), "00:09:59") << "the timer counts down";

    // Read after the closed wheel has paid, so the comparisons below show that the refused request
    // adds nothing.
    const int64_t coins = Account().Coin(), diamonds = Account().Cash();
    bool turned = false;
    Frames(70);
    // The callback runs only for a granted reward, so a refusal leaves turned false.
    WebApiManager::Instance().Request_DailyReward([&](const TavorneWebApi::DailyReward_Response&) { turned = true; });
    Frames(120);
    EXPECT_FALSE(turned) << "no second turn within the wait";
    const TavorneWebApi::AD_Data_Response server = ServerAdData();
    EXPECT_EQ(server.view_count, 1);
    EXPECT_GT(server.at, 0);
    EXPECT_EQ(ServerSave().coin, coins);
    EXPECT_EQ(Account().Cash(), diamonds);

    // The old session is destroyed before the next opens, so the count below cannot come from its
    // objects.
    session.reset();
    Open();
    ShowShop(false);
    EXPECT_EQ(slot()._count->text(), CountText(4)) << "the count from the server";
    EXPECT_FALSE(AdOffered());
}

// The slot shows the turns and the wait it is given: the button only with turns left and no
// wait, and it comes back when the wait runs out.
TEST_F(ShopWheelTest, TheSlotFollowsTheTurnsLeftAndTheWait) {
    Open();
    ShowShop(false);
    // views is the number of turns already used out of 5, and at is the wait left in seconds.
    struct Case {
        int32_t views;
        int64_t at;
        bool offered;
        bool timer;
    };
    // A wait hides the button even with turns left (1 used, 600 seconds), and no turns left hides
    // it even without a wait (5 used, 0 seconds). The timer depends on the wait alone.
    const Case cases[] = {{0, 0, true, false}, {4, 0, true, false}, {5, 0, false, false}, {1, 600, false, true},
                          {5, 600, false, true}};
    for (const Case& c : cases) {
        // The response takes the wait first and the count second, the reverse of Case.
        UIShopPage::SetShopInfo({"ok", {}, {c.at, c.views}});
        slot().Refresh();
        Frames(1);
        EXPECT_EQ(AdOffered(), c.offered) << c.views << "/" << c.at;
        EXPECT_EQ(slot()._disable->activeSelf(), !c.offered) << c.views << "/" << c.at;
        EXPECT_EQ(slot()._timer->gameObject().activeSelf(), c.timer) << c.views << "/" << c.at;
        EXPECT_EQ(slot()._count->text(), CountText(5 - c.views));
    }
    UIShopPage::SetShopInfo({"ok", {}, {2, 1}});
    slot().Refresh();
    EXPECT_EQ(slot()._timer->text(), "00:00:02");
    // 62 frames pass the first second of two; the 70 after them make 132, about 2.2 seconds, which
    // is past the end. Refresh() is not called again, so the slot must bring the button back by
    // itself.
    Frames(62);
    EXPECT_EQ(slot()._timer->text(), "00:00:01");
    EXPECT_FALSE(AdOffered());
    Frames(70);
    EXPECT_TRUE(AdOffered()) << "back when the wait has run out";
    EXPECT_FALSE(slot()._timer->gameObject().activeSelf());
}

}  // namespace
}  // namespace zuli::app::shoptest
