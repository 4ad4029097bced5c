#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/server/LedgerInvariants.h"
#include "tests/server/meta/MetaServerFixture.h"

namespace zuli::server::test {
namespace {

// Many threads send the same once-only call for one user at the same moment.
int Race(const MetaServer& s, const Player& u, const std::string& path, const Json& body, int threads) {
    std::atomic<int> granted{0}, failed{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        pool.emplace_back([&] {
            while (!go) std::this_thread::yield();
            ApiClient client(s.server->Port());
            const Answer a{client.Post(path, body, u.session)};
            if (a.status != 200) ++failed;
            else if (a.ErrCode() == 0) ++granted;
        });
    }
    go = true;
    for (auto& t : pool) t.join();
    EXPECT_EQ(failed, 0) << path;
    return granted;
}

TEST(MetaConcurrencyTest, DoubleClaimsAndPurchasesGrantOnce) {
    MetaServer s(At({2027, 1, 4}, 12));
    const Player u = s.SignIn();
    const int64_t start = s.Load(u)["coin"];
    EXPECT_EQ(Race(s, u, "zuli/attendance/reward", Json::object(), 24), 1);
    EXPECT_EQ(Race(s, u, "zuli/attendance/adreward", Json::object(), 24), 1);
    EXPECT_EQ(Race(s, u, "zuli/shop/buy/item", {{"product_id", 1000}}, 24), 1);
    EXPECT_EQ(Race(s, u, "zuli/shop/adview", Json::object(), 24), 1);
    const Json save = s.Load(u);
    const int64_t wheelCoins = save["coin"].get<int64_t>() - (start + 200 + 200 - 300);
    EXPECT_GE(wheelCoins, 0);
    EXPECT_EQ(save["buy_data"].size(), 1u);
    EXPECT_EQ(servertest::CheckLedger(s.db()).at(u.uid), save["coin"].get<int64_t>());
    auto tx = s.db().Begin(TxKind::Read);
    EXPECT_EQ(tx->QueryOne("SELECT COUNT(*) FROM attendance_claims WHERE uid = ?", {u.uid})->Int(0), 2);
    EXPECT_EQ(tx->QueryOne("SELECT COUNT(*) FROM user_items WHERE uid = ? AND item_id = 2 AND count = 1", {u.uid})
                  ->Int(0),
              1);
}

}  // namespace
}  // namespace zuli::server::test
