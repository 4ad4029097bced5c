/*
 * Races one user's once-only claims and purchases and checks that one call wins. Race opens the
 * connections, releases the threads together through a shared flag and counts the answers with
 * err_code 0. The test runs four such races in turn on one player, then compares the save, the
 * ledger and the stored rows with a single grant per path.
 */
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/server/LedgerInvariants.h"
#include "tests/server/meta/MetaServerFixture.h"

namespace zuli::server::test {
namespace {

// Many threads send the same once-only call for one user at the same moment, each on a
// connection opened beforehand (one after the other), so the calls meet in the server rather
// than in the listening socket's queue.
int Race(const MetaServer& s, const Player& u, const std::string& path, const Json& body, int threads) {
    // Every open connection holds a server worker, so threads has to stay below the fixture's 32:
    // 24 here plus the fixture's own client.
    std::vector<std::unique_ptr<ApiClient>> clients;
    for (int i = 0; i < threads; ++i) {
        clients.push_back(std::make_unique<ApiClient>(s.server->Port()));
        EXPECT_EQ(clients.back()->Post("zuli/shop/info", Json::object(), u.session).status, 200);
    }
    std::atomic<int> granted{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        pool.emplace_back([&, client = clients[i].get()] {
            while (!go) std::this_thread::yield();
            const Answer a{client->Post(path, body, u.session)};
            // A losing call still answers 200 and carries a non-zero err_code, so any other status
            // is a failure, not a lost race.
            if (a.status != 200) ADD_FAILURE() << path << ": " << a.status << " " << a.body.dump();
            else if (a.ErrCode() == 0) ++granted;
        });
    }
    go = true;
    for (auto& t : pool) t.join();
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
    // 200 for the day, 200 for its advertisement and 300 spent on the costume; the rest came from
    // the wheel, and is 0 if it gave diamonds.
    const int64_t wheelCoins = save["coin"].get<int64_t>() - (start + 200 + 200 - 300);
    EXPECT_GE(wheelCoins, 0);
    EXPECT_EQ(save["buy_data"].size(), 1u);
    EXPECT_EQ(servertest::CheckLedger(s.db()).at(u.uid), save["coin"].get<int64_t>());
    auto tx = s.db().Begin(TxKind::Read);
    // One row for the plain claim and one for the advertisement.
    EXPECT_EQ(tx->QueryOne("SELECT COUNT(*) FROM attendance_claims WHERE uid = ?", {u.uid})->Int(0), 2);
    EXPECT_EQ(tx->QueryOne("SELECT COUNT(*) FROM user_items WHERE uid = ? AND item_id = 2 AND count = 1", {u.uid})
                  ->Int(0),
              1);
}

}  // namespace
}  // namespace zuli::server::test
