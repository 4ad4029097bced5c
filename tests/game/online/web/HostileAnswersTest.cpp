#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "game/online/web/WebApiManager.h"
#include "tests/game/online/web/ApiFixture.h"
#include "tests/server/rules/ContentTables.h"

namespace zuli::webtest {
namespace {

using namespace TavorneWebApi;

// Answers a server that is wrong or hostile may send, at the ends of their fields' ranges, each
// through the operation and what its caller does with it, into the account's save.
class HostileAnswersTest : public ApiFixture {
protected:
    void SetUp() override {
        ApiFixture::SetUp();
        account = &AccountManager::Instance();
        account->SetTables(tables.get());
        engine.Step(1.0f / 60);  // the account binds its save to the answers
        WebApiScreens screens;
        screens.ColliectCoin = [this](engine::Transform*, int icons, std::function<void()> done) {
            coinIcons.push_back(icons);
            done();
        };
        api().SetScreens(screens);
    }
    UserData_Response& save() { return account->UserData; }

    // Sends `call` with the server answering `answer`, and runs the answer on the game thread.
    void Answer(const std::string& answer, const std::function<void()>& call) {
        body = answer;
        call();
        ASSERT_TRUE(PumpUntil([this] { return web().InFlight() == 0; }));
        engine.Step(1.0f / 60);
    }
    void Load(const std::string& data) {
        Answer(R"({"err_msg":"","data":)" + data + "}", [this] { account->LoadUserDataToServer({}, {}); });
    }
    void BookRun(const std::string& answer) {
        Answer(answer, [this] {
            api().StageResult(StageResult_Request{}, [this](const StageResult_Response& r) { UserSave::SetResult(save(), r); },
                              {});
        });
    }

    engine::Engine engine;
    std::unique_ptr<TableManager> tables = server::test::LoadContentTables();
    AccountManager* account = nullptr;
    engine::Transform* point = &engine.CreateGameObject("collect point").transform();
    std::vector<int> coinIcons;
};

TEST_F(HostileAnswersTest, AnAttendanceDayOfTheLeastIntIsNoDayToday) {
    Load(R"({"attendance":{"day_count":-2147483648,"reward":[false],"ad_reward":[]}})");
    ASSERT_EQ(save().attendance.day_count, INT32_MIN);
    EXPECT_FALSE(account->IsTodayAttendance());
}

TEST_F(HostileAnswersTest, TreasurePiecesPastTheCountsRangeStopAtItsEnd) {
    const std::string run = R"({"coin":1,"box_result":[{"type":6,"reward_id":201,"count":2147483647}]})";
    BookRun(run);
    BookRun(run);
    EXPECT_EQ(UserSave::GetTreasureCnt(save(), 201, *tables), INT32_MAX);
    EXPECT_TRUE(account->hasTreasureReward());
}

TEST_F(HostileAnswersTest, CoinTotalsAtTheEndsOfTheRangeFlyInAsTheLargestGain) {
    struct Case {
        const char* saved;   // the loaded save's coins
        const char* answer;  // an attendance answer's total
        std::vector<int> icons;
    };
    const Case cases[] = {
        {"0", "250", {2}},
        {"0", "1000000000000", {INT_MAX}},                  // ten billion icons
        {"-9223372036854775808", "2147483647", {INT_MAX}},  // the difference is past 64 bits
        {"9223372036854775807", "-9223372036854775808", {}},
    };
    for (const Case& c : cases) {
        coinIcons.clear();
        Load(std::string(R"({"coin":)") + c.saved + "}");
        api().SetCollectPoint(point, point, point);
        Answer(std::string(R"({"err_code":0,"coin":)") + c.answer + "}",
               [this] { api().Request_AttendanceReward({}, {}); });
        EXPECT_EQ(coinIcons, c.icons) << c.saved << " to " << c.answer;
        EXPECT_EQ(std::to_string(save().coin), c.answer) << "the save takes the server's total";
    }
}

}  // namespace
}  // namespace zuli::webtest
