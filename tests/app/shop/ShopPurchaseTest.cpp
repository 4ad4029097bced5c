#include "tests/app/shop/ShopSession.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/data/TableManager.h"
#include "game/meta/shop/UIShopPage_Costume.h"
#include "game/meta/shop/UIShopSlot_Costume.h"
#include "game/meta/shop/UIShopSlot_Money.h"
#include "game/meta/shop/UIShop_BuyMessageBox.h"
#include "game/meta/shop/UIShop_GetCostume.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/SB.h"

namespace zuli::app::shoptest {
namespace {

class ShopPurchaseTest : public ShopSession {
protected:
    UIShopSlot_Costume* Slot(int product) {
        auto* tab = page->_costumePage->GetComponent<UIShopPage_Costume>();
        for (UIShopSlot_Costume* s : tab->slots())
            if (s->data() && s->data()->id == product) return s;
        return nullptr;
    }
    // Drags the list until the slot stands inside it, then taps its price; true when the buy
    // dialog opened.
    bool TapPrice(UIShopSlot_Costume& slot) {
        const engine::GameObject& list = *page->_costumePage;
        // How far the slot stands out of the list: below 0 to the left, above 0 to the right.
        const auto outside = [&] {
            const engine::RectF view = list.GetComponent<engine::RectTransform>()->worldRect();
            const engine::RectF r = slot.gameObject().GetComponent<engine::RectTransform>()->worldRect();
            if (r.x < view.x) return r.x - view.x;
            return std::max(0.0f, r.x + r.w - (view.x + view.w));
        };
        const auto inside = [&] { return outside() == 0; };
        for (int i = 0; i < 10 && !inside(); ++i) Drag(list, outside() > 0 ? -400 : 400);
        EXPECT_TRUE(inside()) << "the slot came into the list";
        engine::Button* price = slot._coinButton->gameObject().activeSelf() ? slot._coinButton : slot._diamondButton;
        if (!price->gameObject().activeSelf()) price = slot._coinButton;  // sold out: where the price was
        Tap(price);
        return page->_buyMessageBox->gameObject().activeInHierarchy();
    }
    UIShop_BuyMessageBox& box() { return *page->_buyMessageBox; }
};

// A costume bought for coins or for diamonds: the price goes, the costume comes, as the
// server has it; the acquisition panel names it and the slot shows it sold out.
TEST_F(ShopPurchaseTest, ACostumeIsBoughtForCoinsOrDiamonds) {
    struct Case {
        const char* what;
        int product;
        int costume;
        int diamondsFirst;  // a diamond bundle bought with money beforehand, or 0
        int64_t coinsSpent;
        int64_t diamondsSpent;
    };
    const Case cases[] = {
        {"coins", 1000, 2, 0, 300, 0},
        {"diamonds", 1006, 8, 3002, 0, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        if (c.diamondsFirst) BuyDirect(c.diamondsFirst);
        ShowShop();
        const int64_t coins = Account().Coin(), diamonds = Account().Cash();
        UIShopSlot_Costume* slot = Slot(c.product);
        ASSERT_NE(slot, nullptr);
        EXPECT_FALSE(slot->_soldout->activeSelf());
        ASSERT_TRUE(TapPrice(*slot)) << "the buy dialog";
        ASSERT_TRUE(box()._confirm->activeSelf()) << box()._text_notEnough->text();
        EXPECT_NE(box()._text_value->text().find(c.coinsSpent ? "300" : "150"), std::string::npos) << box()._text_value->text();
        Tap(box()._BuyButton);
        ASSERT_TRUE(Until([&] { return page->_getCostume->gameObject().activeInHierarchy(); }, 120)) << "the acquisition panel";
        EXPECT_EQ(page->_getCostume->shownId(), c.costume);
        EXPECT_EQ(page->_getCostume->_no->text(), "No." + std::to_string(c.costume));
        EXPECT_FALSE(box().gameObject().activeInHierarchy());
        EXPECT_TRUE(slot->_soldout->activeSelf()) << "sold out at once";
        EXPECT_EQ(Account().Coin(), coins - c.coinsSpent);
        EXPECT_EQ(Account().Cash(), diamonds - c.diamondsSpent);
        EXPECT_TRUE(Owns(Account().UserData, c.costume));
        Frames(90);  // the fly-ins land
        EXPECT_EQ(page->_coinValue->text(), SB::NumberStr(Account().Coin()));
        const TavorneWebApi::UserData_Response server = ServerSave();
        EXPECT_EQ(server.coin, Account().Coin());
        EXPECT_EQ(int64_t{server.fcash} + server.pcash, Account().Cash());
        EXPECT_TRUE(Owns(server, c.costume));
        Tap(page->_getCostume->_confirmButton);
        EXPECT_FALSE(page->_getCostume->gameObject().activeInHierarchy());
        session.reset();
    }
}

// A costume is sold once: its slot stays sold out and opens no dialog, and the server refuses a
// second purchase without taking anything.
TEST_F(ShopPurchaseTest, ACostumeIsSoldOnce) {
    Open();
    ShowShop();
    UIShopSlot_Costume* slot = Slot(1000);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(TapPrice(*slot));
    Tap(box()._BuyButton);
    ASSERT_TRUE(Until([&] { return slot->_soldout->activeSelf(); }, 120));
    Tap(page->_getCostume->_confirmButton);
    const int64_t coins = Account().Coin();

    EXPECT_FALSE(TapPrice(*slot)) << "the sold-out mark covers the price";
    ShowShop();
    EXPECT_TRUE(slot->_soldout->activeSelf()) << "the server's shop state lists it";

    bool refused = false;
    WebApiManager::Instance().Request_BuyItem(
        TavorneWebApi::BuyItem_Request{1000}, [](const TavorneWebApi::BuyStore_Response&) {}, [&] { refused = true; });
    ASSERT_TRUE(Until([&] { return refused; }, 120));
    EXPECT_EQ(Account().Coin(), coins);
    EXPECT_EQ(ServerSave().coin, coins);

    // A suit the save holds from elsewhere (a reward) is not offered either.
    UIShopSlot_Costume* other = Slot(1001);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->_soldout->activeSelf());
    Account().UserData.item_data.push_back({3, 1});
    UIShopPage::RefreshUI.Invoke();
    EXPECT_TRUE(other->_soldout->activeSelf());
}

// Without enough coins or diamonds the dialog says so, offers no confirm and sends nothing.
TEST_F(ShopPurchaseTest, WithoutEnoughTheDialogSaysSo) {
    Open();
    const int64_t coins = Account().Coin();  // a new user's, with the day's attendance
    ShowShop();
    struct Case {
        int product;
        const char* key;
    };
    const Case cases[] = {{1011, "msg_not_enough"}, {1006, "msg_not_enough_dia"}};
    for (const Case& c : cases) {
        UIShopSlot_Costume* slot = Slot(c.product);
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(TapPrice(*slot)) << c.product;
        EXPECT_FALSE(box()._confirm->activeSelf()) << c.product;
        EXPECT_TRUE(box()._text_notEnough->gameObject().activeSelf()) << c.product;
        EXPECT_EQ(box()._text_notEnough->text(), LocalString::Get(c.key));
        Tap(box()._closeButton);
        EXPECT_FALSE(box().gameObject().activeInHierarchy());
    }
    const TavorneWebApi::UserData_Response server = ServerSave();
    EXPECT_EQ(server.coin, coins);
    EXPECT_FALSE(Owns(server, 13));
    EXPECT_FALSE(Owns(server, 8));
}

// A purchase the server does not complete (gone, or refusing a state it knows better) loses
// nothing: the shop says so, the coins stay, the costume stays for sale, and the shop takes
// the server's state again once it answers.
TEST_F(ShopPurchaseTest, APurchaseTheServerDoesNotCompleteLosesNothing) {
    struct Case {
        const char* what;
        bool stopServer;
    };
    const Case cases[] = {{"the server stops", true}, {"the server refuses", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        ShowShop();
        const int64_t coins = Account().Coin();
        if (!c.stopServer) {
            // Bought from elsewhere behind this shop's back: the server has it, the shop not yet.
            BuyDirect(1000);
            UIShopPage::ShopInfo.buy_info.clear();
            Account().UserData.coin = coins;
            Account().UserData.item_data.clear();
            UIShopPage::RefreshUI.Invoke();
            Frames(70);  // past the request layer's window for the same path
        }
        UIShopSlot_Costume* slot = Slot(1000);
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(TapPrice(*slot));
        if (c.stopServer) session->online->StopServer();
        Tap(box()._BuyButton);
        EXPECT_TRUE(box().waiting() || !MessageShown().empty()) << "the purchase went out";
        ASSERT_TRUE(Until([&] { return !box().waiting(); }, 60 * 40)) << "the purchase came back";
        ASSERT_TRUE(Until([&] { return !MessageShown().empty(); }, 60)) << "the shop says so";
        EXPECT_EQ(MessageShown(), LocalString::Get("text_shop_buy_failed"));
        EXPECT_FALSE(page->_getCostume->gameObject().activeInHierarchy());
        EXPECT_FALSE(box().gameObject().activeInHierarchy());
        if (c.stopServer) {
            EXPECT_EQ(Account().Coin(), coins) << "nothing taken";
            EXPECT_FALSE(Owns(Account().UserData, 2));
            EXPECT_FALSE(slot->_soldout->activeSelf()) << "still for sale";
            EXPECT_FALSE(WebApiManager::Instance().hasCollectPoint);
        } else {
            ASSERT_TRUE(Until([&] { return slot->_soldout->activeSelf(); }, 120)) << "the server's shop state again";
            ASSERT_TRUE(Until([&] { return Account().Coin() == coins - 300; }, 120)) << "the server's balance again";
            EXPECT_EQ(ServerSave().coin, coins - 300) << "paid once";
        }
        session.reset();
    }
}

// A coin bundle is sold for diamonds as often as wanted; the coins fly to the counter.
TEST_F(ShopPurchaseTest, ACoinBundleIsBoughtForDiamondsAgainAndAgain) {
    Open();
    BuyDirect(3001);  // 100 diamonds from the store's stand-in
    ShowShop(false);
    auto* bundle = page->_moneyPage->FindChild("Row/Grid/Money1")->GetComponent<UIShopSlot_Money>();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->_count->text(), "x1,000");
    EXPECT_EQ(bundle->_diamondCount->text(), "10");
    for (int i = 1; i <= 2; ++i) {
        const int64_t coins = Account().Coin(), diamonds = Account().Cash();
        Tap(bundle->_diamondButton);
        ASSERT_TRUE(box().gameObject().activeInHierarchy()) << "purchase " << i;
        Tap(box()._BuyButton);
        ASSERT_TRUE(Until([&] { return Account().Coin() == coins + 1000; }, 120)) << "purchase " << i;
        EXPECT_EQ(Account().Cash(), diamonds - 10);
        EXPECT_FALSE(page->_getCostume->gameObject().activeInHierarchy()) << "coins are no suit";
        Frames(70);
    }
    const TavorneWebApi::UserData_Response server = ServerSave();
    EXPECT_EQ(server.coin, Account().Coin());
    EXPECT_EQ(int64_t{server.fcash} + server.pcash, 80);
    EXPECT_EQ(page->_coinValue->text(), SB::NumberStr(Account().Coin())) << "the fly-ins landed on the counter";
}

// The remote configuration can take a single offer out of the shop.
TEST_F(ShopPurchaseTest, TheRemoteHideListTakesAnOfferOut) {
    std::filesystem::create_directories(options.userData + "/server");
    std::ofstream(options.userData + "/server/remote_config.json")
        << R"({"version": 2, "values": {"HideObjectList_string": "ShopCostume1002"}})";
    Open();
    ShowShop();
    EXPECT_FALSE(Slot(1002)->gameObject().activeSelf()) << "hidden";
    EXPECT_TRUE(Slot(1001)->gameObject().activeSelf());
    EXPECT_TRUE(Slot(1003)->gameObject().activeSelf());
}

// The back key closes what stands on top: the dialog, then the page; hidden, it leaves the key
// to the lobby.
TEST_F(ShopPurchaseTest, TheBackKeyClosesTheTopmostFirst) {
    Open();
    ShowShop();
    UIShopSlot_Costume* slot = Slot(1000);
    ASSERT_TRUE(TapPrice(*slot));
    EXPECT_TRUE(page->OnBack());
    EXPECT_FALSE(box().gameObject().activeInHierarchy());
    EXPECT_TRUE(page->IsShown());
    EXPECT_TRUE(page->OnBack());
    EXPECT_FALSE(page->IsShown());
    EXPECT_FALSE(page->OnBack());
}

}  // namespace
}  // namespace zuli::app::shoptest
