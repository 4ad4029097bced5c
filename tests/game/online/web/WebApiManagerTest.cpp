/*
 * Checks what the API operations do with an answer: what goes into the save, which screen
 * callbacks run and in which order, and what the log says. The stub server gives the same body and
 * status for each path, so a test sets these two, calls an operation and pumps until no request is
 * left. The screen callbacks draw nothing but add a word to one shared list, in which their order
 * can be compared.
 */
#include <algorithm>
#include <optional>

#include "game/online/web/WebApiManager.h"
#include "tests/game/online/web/ApiFixture.h"

namespace zuli::webtest {
namespace {

using namespace TavorneWebApi;

// The operations against a server of the tests' own that answers each path with a fixed body.
class WebApiManagerTest : public ApiFixture {
protected:
    void SetUp() override {
        ApiFixture::SetUp();
        api().BindUserSave(&save);
        api().SetLogger(&logger);
        WebApiScreens screens;
        screens.TopValueRefresh = [this] { events.push_back("refresh"); };
        // Calls done at once, so whatever waits for the coins to land follows without an
        // animation.
        screens.ColliectCoin = [this](engine::Transform*, int icons, std::function<void()> done) {
            events.push_back("coins x" + std::to_string(icons));
            done();
        };
        screens.ShowGetCostume = [this](int id) { events.push_back("costume " + std::to_string(id)); };
        screens.PlaySound = [this](const std::string& key) { events.push_back(key); };
        // No time passes: the wait is noted in whole seconds and the next step runs at once.
        screens.Delay = [this](float s, std::function<void()> f) {
            events.push_back("wait " + std::to_string(static_cast<int>(s)));
            f();
        };
        api().SetScreens(screens);
    }

    UserData_Response save;
    std::vector<std::string> events;
};

TEST_F(WebApiManagerTest, LoginStoresTheSessionKeyAndTheLoadReadsTheDataKey) {
    body = R"({"token":{"uid":"u1"},"session_key":"s-9","name":"n"})";
    bool logged = false;
    api().LoginAuth(Login_Request{"id"}, [&] { logged = true; }, {});
    ASSERT_TRUE(PumpIdle());
    EXPECT_TRUE(logged);
    EXPECT_EQ(web().sessionKey, "s-9");
    EXPECT_FALSE(Logged("s-9")) << "the key is never logged";

    // The uid stands at the top level and again inside data with another value, so reading "u1"
    // proves that the inner object was used.
    body = R"({"err_msg":"ok","uid":"top","data":{"uid":"u1","coin":77}})";
    std::optional<UserData_Response> loaded;
    api().UserData_Load([&](const UserData_Response& r) { loaded = r; }, {});
    ASSERT_TRUE(PumpIdle());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->uid, "u1");
    EXPECT_EQ(loaded->coin, 77);
    // The session key from the login goes out as the whole authorization header, with no prefix.
    EXPECT_EQ(stub.seen().back().authorization, "s-9");
}

TEST_F(WebApiManagerTest, AttendanceAppliesTotalsBeforeItsCallbackAndTheAdvertisementOneAfter) {
    body = R"({"err_code":0,"err_msg":"","coin":300,"fcash":0,"pcash":0})";
    api().Request_AttendanceReward([&](const Attendance_Response&) { events.push_back("callback"); }, {});
    ASSERT_TRUE(PumpIdle());
    api().Request_AttendanceAdReward([&](const Attendance_Response&) { events.push_back("callback"); }, {});
    ASSERT_TRUE(PumpIdle());
    // The same answer serves both calls. The first pair is the attendance reward, with the refresh
    // before the callback; the second is the advertisement, the other way round.
    EXPECT_EQ(events, (std::vector<std::string>{"refresh", "callback", "callback", "refresh"}));
    EXPECT_EQ(save.coin, 300);
}

TEST_F(WebApiManagerTest, CollectPointsFlyCoinsInByTheHundred) {
    struct Case {
        int64_t before, after;
        const char* shown;
    };
    // A gain of 250 holds two whole hundreds and flies two icons, and a gain of 50 still flies
    // one. With a loss or no change nothing flies and the values are only refreshed.
    const Case cases[] = {{1000, 1250, "coins x2"}, {1000, 1050, "coins x1"}, {1000, 900, "refresh"}, {5, 5, "refresh"}};
    for (const Case& c : cases) {
        save.coin = c.before;
        events.clear();
        body = R"({"err_code":0,"coin":)" + std::to_string(c.after) + R"(,"friend":{"friend_id":1,"friend_count":3}})";
        // The collect point is set for each case because one reward uses it up, even when no coins
        // fly. Null transforms are enough to set it.
        api().SetCollectPoint(nullptr, nullptr, nullptr);
        api().FriednReward(FriendReward_Request{1}, {}, {});
        ASSERT_TRUE(PumpIdle());
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), c.shown) << c.before << " -> " << c.after;
        EXPECT_EQ(save.coin, c.after);
        EXPECT_FALSE(api().hasCollectPoint);
    }
}

TEST_F(WebApiManagerTest, APurchaseShowsEachCostumeASecondApartAndAFailedOneReachesTheShop) {
    body = R"({"coin":10,"fcash":1,"pcash":2,"result":"ok","reward":[{"type":4,"reward_id":7,"count":1},
              {"type":1,"reward_id":0,"count":5},{"type":4,"reward_id":8,"count":1}]})";
    api().SetCollectPoint(nullptr, nullptr, nullptr);
    bool bought = false;
    api().Request_BuyItem(BuyItem_Request{3}, [&](const BuyStore_Response&) { bought = true; }, [] {});
    ASSERT_TRUE(PumpIdle());
    EXPECT_TRUE(bought);
    // The comparison starts at the first costume; what comes before it, the coins, is checked on
    // its own below.
    const auto first = std::find(events.begin(), events.end(), "costume 7");
    ASSERT_NE(first, events.end());
    EXPECT_EQ(std::vector<std::string>(first, events.end()),
              (std::vector<std::string>{"costume 7", "wait 1", "Eff_Sound_Shop", "costume 8", "Eff_Sound_Shop"}))
        << "the second costume a second later with the shop sound; the shop sound at the end";
    // The new total of 10 is a gain of less than a hundred, which still shows one icon.
    EXPECT_EQ(events.front(), "coins x1");
    // Three rewards came but two items are kept, the costumes 7 and 8: the reward of type 1 adds
    // none.
    EXPECT_EQ(save.item_data.size(), 2u);

    // The HTTP status is still 200 here; the err_code alone makes it a refusal. Its coin total of
    // 0 is not taken over, so the save stays at 10.
    body = R"({"err_code":3,"err_msg":"not enough","coin":0})";
    bool succeeded = false, refused = false;
    api().Request_BuyItem(BuyItem_Request{3}, [&](const BuyStore_Response&) { succeeded = true; }, [&] { refused = true; });
    ASSERT_TRUE(PumpIdle());
    EXPECT_FALSE(succeeded) << "a refused purchase changes nothing";
    EXPECT_TRUE(refused) << "the shop hears of a refused purchase";
    EXPECT_EQ(save.coin, 10);
    EXPECT_TRUE(Logged("에러가 발생했습니다.(3), not enough"));

    // Now the request itself fails, and the shop hears of it through the same callback as for a
    // refusal.
    status = 500;
    bool failed = false;
    api().Request_BuyItem(BuyItem_Request{3}, [](const BuyStore_Response&) {}, [&] { failed = true; });
    ASSERT_TRUE(PumpIdle());
    EXPECT_TRUE(failed) << "the shop hears of a failed purchase";
}

}  // namespace
}  // namespace zuli::webtest
