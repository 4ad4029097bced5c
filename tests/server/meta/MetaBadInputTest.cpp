#include <gtest/gtest.h>

#include "tests/server/meta/MetaServerFixture.h"

namespace zuli::server::test {
namespace {

// Every meta path refuses a call without a live session, a body that is not a JSON object
// and a field of the wrong type, and changes nothing.
TEST(MetaBadInputTest, EveryPathRefusesBadCallsAndChangesNothing) {
    MetaServer s(At({2027, 1, 4}, 12));
    const Player u = s.SignIn();
    const Json before = s.Load(u);
    struct Path {
        const char* path;
        Json wrongType;  // null: the path reads no field
    };
    const Path paths[] = {
        {"zuli/collect/costume/equip", {{"costume", "1"}}},
        {"zuli/collect/friend/reward", {{"friend_id", 1.5}}},
        {"zuli/collect/treasure/complete", {{"treasure_id", Json::array()}}},
        {"zuli/rank/get", {{"start", 1}, {"end", "20"}}},
        {"zuli/rank/history", nullptr},
        {"zuli/attendance/reward", nullptr},
        {"zuli/attendance/adreward", nullptr},
        {"zuli/shop/info", nullptr},
        {"zuli/shop/buy/item", {{"product_id", Json::object()}}},
        {"zuli/shop/adview", nullptr},
    };
    for (const auto& p : paths) {
        EXPECT_EQ(s.Post(p.path, Json::object()).status, 401) << p.path << " without a session";
        EXPECT_EQ(s.Post(p.path, Json::object(), "0123456789abcdef0123456789abcdef").status, 401)
            << p.path << " with an unknown session";
        EXPECT_EQ(s.client->Post(p.path, std::string("{not json"), u.session).status, 400) << p.path;
        EXPECT_EQ(s.client->Post(p.path, std::string("[1]"), u.session).status, 400) << p.path;
        if (!p.wrongType.is_null()) {
            const Answer a = s.Post(u, p.path, p.wrongType);
            EXPECT_EQ(a.status, 400) << p.path << " " << p.wrongType;
            EXPECT_FALSE(a.body.value("err_msg", "").empty()) << p.path;
        }
    }
    EXPECT_EQ(s.Load(u), before);
}

}  // namespace
}  // namespace zuli::server::test
