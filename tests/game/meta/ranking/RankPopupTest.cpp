/*
 * Fills a server with runs and checks what the ranking popup makes of its weekly ranking: pages,
 * podium, own row, week texts and the return of its rows. The account holds the ranks received so
 * far, and the popup builds its rows from them. OpenRanking therefore loads the first page before
 * it opens the popup, and scrolling to the end asks for the next one. Runs have to be booked
 * before the ranking is opened, since the page loaded there is what the popup shows.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/meta/ranking/Popup_Rank.h"
#include "game/meta/ranking/Popup_RankMyInfo.h"
#include "game/meta/ranking/Popup_RankSlot.h"
#include "game/meta/ranking/Popup_RankWorld.h"
#include "tests/game/meta/MetaOnlineFixture.h"

namespace zuli::metatest {
namespace {

using nlohmann::json;

// The ranking popup over the server's weekly ranking, opened as the lobby opens it.
class RankPopupTest : public MetaOnlineFixture {
protected:
    // Players who each booked one run this week, the first with the best score.
    void AddPlayers(int count, int best) {
        for (int i = 0; i < count; ++i) {
            // Each player is a fresh anonymous identity: its id_token buys a login, whose
            // session_key signs the run. The client under test is not involved, so its own session
            // stays as it is.
            const json id = Post("identity/anonymous", json::object());
            const json login = Post("zuli/auth/login", {{"idtoken", id.value("id_token", "")}});
            // Scores fall by 10 for each player: AddPlayers(130, 90000) books 90000, 89990 and so
            // on down to 88710, which makes each place known in advance.
            const json run = {{"score", best - 10 * i}, {"costume", 1}, {"result_coin", 0}, {"consume_coin", 0},
                              {"box_count", 0}, {"rescue", json::array()}};
            ASSERT_TRUE(Post("zuli/stage/result", run, login.value("session_key", "")).is_object());
        }
    }
    // This user's own run.
    void Play(int score) {
        // Booked with the client's own session key, so SignIn has to come first for the run to
        // count as this user's.
        const json run = {{"score", score}, {"costume", 1}, {"result_coin", 0}, {"consume_coin", 0},
                          {"box_count", 0}, {"rescue", json::array()}};
        ASSERT_TRUE(Post("zuli/stage/result", run, WebRequest::Instance().sessionKey).is_object());
    }
    Popup_Rank* OpenRanking() {
        bool loaded = false;
        // Ranks 1 to 20 are loaded before the popup exists, so SetWorldRankData finds a page to
        // build its rows from.
        account->RankDatatoServer(1, 20, [&] { loaded = true; }, {});
        EXPECT_TRUE(PumpUntil([&] { return loaded; }));
        auto* popup = Open<Popup_Rank>(PopupType::Rank);
        if (popup) popup->SetWorldRankData();
        return popup;
    }
    // Scrolls the list to its end, as a player's drag does, and waits for any page it asks for.
    void ScrollToEnd(Popup_RankWorld* world) {
        // Going to the top first makes the move to the end a real change of position even when the
        // list already rests there.
        world->ScrollRT->SetNormalizedPosition({0, 1});
        Frame();
        world->ScrollRT->SetNormalizedPosition({0, 0});
        Frame();
        // When this fails it leaves the helper alone; the caller goes on to its own checks.
        ASSERT_TRUE(PumpIdle());
        Frames(2);
    }
    // Reads the rank texts in child order, so comparing the result checks the order of the rows as
    // well as their number. Inactive children are passed over.
    static std::vector<std::string> RowRanks(Popup_RankWorld* world) {
        std::vector<std::string> ranks;
        for (engine::Transform* row : world->Content->transform().children())
            if (row->gameObject().activeSelf())
                ranks.push_back(row->gameObject().GetComponent<Popup_RankSlot>()->Rank->text());
        return ranks;
    }
    int PageCalls() const { return CountLogged("RankingLoad"); }
};

TEST_F(RankPopupTest, PagesOfTwentyMergeWithoutRepeatsUpToOneHundredRows) {
    AddPlayers(130, 90000);
    SignIn();
    // The 50th player has 90000 - 490 = 89510 and the 51st 89500, so 89505 takes place 51 and
    // pushes the rest down by one.
    Play(89505);  // between the 50th and the 51st
    Popup_Rank* popup = OpenRanking();
    ASSERT_NE(popup, nullptr);
    Popup_RankWorld* world = popup->WorldRank;
    EXPECT_EQ(RowRanks(world).size(), 20u);
    // False leaves paging open; in the short lists of the tests below the flag ends up true.
    EXPECT_FALSE(world->GetServerData) << "a full first page allows paging";
    EXPECT_EQ(world->MySlot->Rank->text(), "51");
    EXPECT_TRUE(world->MySlot->Mask->activeSelf());

    // Four pulls, giving 40, 60, 80 and 100 rows.
    for (size_t rows = 40; rows <= 100; rows += 20) {
        ScrollToEnd(world);
        ASSERT_EQ(RowRanks(world).size(), rows);
        EXPECT_TRUE(world->ScrollRT->vertical()) << "scrolling comes back with the page";
    }
    // The server holds 131 runs, so it is the cap that stops the list here and not a lack of
    // players.
    const int calls = PageCalls();
    ScrollToEnd(world);
    EXPECT_EQ(PageCalls(), calls) << "no page past the hundredth row";
    std::vector<std::string> expected;
    for (int r = 1; r <= 100; ++r) expected.push_back(std::to_string(r));
    EXPECT_EQ(RowRanks(world), expected);
    // Child 3 is rank 4, another player's row, and does not carry the mask that the user's own row
    // shows.
    EXPECT_FALSE(world->Content->transform().GetChild(3).gameObject().GetComponent<Popup_RankSlot>()->Mask->activeSelf());

    // A page that repeats ranks already held adds none of them.
    bool again = false;
    account->RankDatatoServer(41, 60, [&] { again = true; }, {});
    ASSERT_TRUE(PumpUntil([&] { return again; }));
    std::set<int> ranks;
    // insert() reports false in second when the rank was already in the set, so a repeated rank is
    // named in the failure.
    for (const auto& e : account->RankData.top_100) EXPECT_TRUE(ranks.insert(e.rank).second) << "rank " << e.rank;
    EXPECT_EQ(ranks.size(), 100u);
    // Counted again after the direct request above, so that a difference can come from the tab
    // switches alone.
    const int held = PageCalls();

    // The record tab and back: the world tab is rebuilt from the ranks held, with no request.
    popup->ClickMyRank();
    ASSERT_TRUE(PumpIdle());
    Frames(2);
    EXPECT_TRUE(popup->MyRank->gameObject().activeSelf());
    // Leaving the world tab gives up its rows, which is why coming back has to rebuild all
    // hundred.
    EXPECT_TRUE(RowRanks(world).empty());
    popup->ClickWorldRank();
    EXPECT_EQ(PageCalls(), held);
    EXPECT_EQ(RowRanks(world).size(), 100u);
    popup->OnClose();
    Frames(30);
    EXPECT_TRUE(RowRanks(world).empty()) << "rows go back to the pool on close";
}

// Two other players have runs and the user has none, so the third podium place stays empty and the
// user's own rank reads 0.
TEST_F(RankPopupTest, AShortListFillsThePodiumItHasAndAsksForNoMore) {
    AddPlayers(2, 5000);
    SignIn();
    Popup_Rank* popup = OpenRanking();
    ASSERT_NE(popup, nullptr);
    Popup_RankWorld* world = popup->WorldRank;
    EXPECT_EQ(RowRanks(world), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(world->RankScore1->text(), "5,000");
    EXPECT_EQ(world->RankScore2->text(), "4,990");
    EXPECT_TRUE(world->_Rank2->gameObject().activeSelf());
    // The empty place is hidden and its texts are reset as well, to no name and a score of 0.
    EXPECT_FALSE(world->_Rank3->gameObject().activeSelf());
    EXPECT_EQ(world->RankName3->text(), "");
    EXPECT_EQ(world->RankScore3->text(), "0");
    // Two rows are fewer than the twenty asked for, which marks the list as complete and makes the
    // pull below send nothing.
    EXPECT_TRUE(world->GetServerData);
    const int calls = PageCalls();
    ScrollToEnd(world);
    EXPECT_EQ(PageCalls(), calls);
    EXPECT_EQ(world->MySlot->Rank->text(), "0") << "no run this week";
}

TEST_F(RankPopupTest, AFailedPageGivesTheListBackItsScrollingAndTheNextPullAsksAgain) {
    // 25 players make one full page and a second one of five, so there is a page left to fail and
    // then to succeed.
    AddPlayers(25, 8000);
    SignIn();
    Popup_Rank* popup = OpenRanking();
    ASSERT_NE(popup, nullptr);
    Popup_RankWorld* world = popup->WorldRank;
    ASSERT_EQ(RowRanks(world).size(), 20u);
    // Stopped after the first page has arrived, so the pull for the second finds no server.
    server->Stop();
    ScrollToEnd(world);
    EXPECT_EQ(RowRanks(world).size(), 20u);
    EXPECT_TRUE(world->ScrollRT->vertical());
    EXPECT_FALSE(world->GetServerData);
    // Any message box raised by the failed request is removed before the list is pulled again.
    UIPopupManager::Instance().HidePopupForce(PopupType::MsgBox);
    // The server starts again on the same data, so the five remaining runs are still there to
    // fetch.
    StartServer();
    ScrollToEnd(world);
    EXPECT_EQ(RowRanks(world).size(), 25u);
    EXPECT_TRUE(world->GetServerData) << "a short page ends the list";
}

TEST_F(RankPopupTest, RanksShowMedalsForThePodiumAndCapAtNinetyNineThousand) {
    struct Case {
        int rank;
        const char* shown;
        int medal;  // 0: none
    };
    // The values stand on both sides of each change: 3 and 4 for the medals, 99999 and 100000 for
    // the cap. All cases use the same row, so going from 3 to 4 also checks that the earlier medal
    // is taken away.
    const Case cases[] = {{1, "1", 1}, {3, "3", 3}, {4, "4", 0}, {1234, "1,234", 0}, {99999, "99,999", 0},
                          {100000, "99,999+", 0}, {2500000, "99,999+", 0}};
    SignIn();
    Popup_Rank* popup = OpenRanking();
    ASSERT_NE(popup, nullptr);
    Popup_RankSlot* row = popup->WorldRank->MySlot;
    for (const Case& c : cases) {
        row->SetRankImage(c.rank);
        EXPECT_EQ(row->Rank->text(), c.shown) << c.rank;
        EXPECT_EQ(row->Rank1->activeSelf(), c.medal == 1) << c.rank;
        EXPECT_EQ(row->Rank2->activeSelf(), c.medal == 2) << c.rank;
        EXPECT_EQ(row->Rank3->activeSelf(), c.medal == 3) << c.rank;
    }
}

// The week the popup shows for a season is the week the server counts it in: a run booked on
// the day holds the day's season, whose title and dates hold that day.
TEST_F(RankPopupTest, TheSeasonsTitleAndDatesAreTheServersWeek) {
    struct Case {
        CivilDate day;
        const char* title;
        const char* dates;
        const char* record;  // the record tab's week text
    };
    // 1 January 2021 is a Friday in the week from Monday 12/28/2020 to Sunday 1/3/2021. The title
    // calls it week 1 of 2021, after the year in which it ends, while the record tab calls it week
    // 5 of 12/2020, after the month of its Monday.
    const Case cases[] = {
        {{2020, 12, 27}, "2020, week 52", "12/21/2020 - 12/27/2020", "Week 4 of 12/2020"},
        {{2021, 1, 1}, "2021, week 1", "12/28/2020 - 1/3/2021", "Week 5 of 12/2020"},
        {{2021, 1, 4}, "2021, week 2", "1/4/2021 - 1/10/2021", "Week 2 of 1/2021"},
        {{2022, 1, 1}, "2022, week 1", "12/27/2021 - 1/2/2022", "Week 5 of 12/2021"},
        {{2022, 1, 3}, "2022, week 2", "1/3/2022 - 1/9/2022", "Week 2 of 1/2022"},
        {{2026, 12, 27}, "2026, week 52", "12/21/2026 - 12/27/2026", "Week 4 of 12/2026"},
        {{2026, 12, 31}, "2027, week 1", "12/28/2026 - 1/3/2027", "Week 5 of 12/2026"},
    };
    SignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The clock is set before the run, because the run is booked in the week the server's
        // clock shows at that moment.
        clock.Set(At(c.day));
        Play(1000);
        Popup_Rank* popup = OpenRanking();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->TitleText->text(), c.title);
        EXPECT_EQ(popup->WorldRank->WeekInfo->text(), c.dates);
        popup->ClickMyRank();
        ASSERT_TRUE(PumpIdle());
        Frames(2);
        EXPECT_EQ(popup->MyRank->CurrentWeekText->text(), c.record);
        // Each case falls in a week of its own and nobody else plays, so a single run of 1000 is
        // enough for first place.
        EXPECT_EQ(popup->MyRank->CurrentRank->text(), "Rank 1");
        EXPECT_EQ(popup->MyRank->CurrentScore->text(), "1,000");
        // The popup is closed before the next case opens it again with another week's ranking.
        popup->OnClose();
        Frames(30);
    }
}

}  // namespace
}  // namespace zuli::metatest
