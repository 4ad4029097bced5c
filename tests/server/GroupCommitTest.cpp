/*
 * Drives SqliteDatabase with overlapping transactions and checks what each one leaves behind. One
 * test lets many threads write through a shared database, with some calls given up and some
 * containing a failed statement, then reopens the file and compares the rows. The other opens a
 * read while a write is still pending. A transaction takes effect only through Commit; letting it
 * go out of scope drops its changes.
 */
#include <thread>

#include "server/storage/SqliteDatabase.h"
#include "tests/server/ServerFixture.h"

namespace zuli::servertest {
namespace {

// Writes that share a commit keep their own outcome: a call that does not commit takes back
// only its own changes, and every committed one is there after a reopen.
TEST(GroupCommitTest, EachCallOfAGroupKeepsItsOwnOutcome) {
    TempFolder folder;
    // For c from 0 to 49, 17 calls give up (0, 3 ... 48), 17 commit after a failed duplicate (1, 4
    // ... 49) and 16 commit plainly, so 33 rows per thread must survive.
    constexpr int kThreads = 16, kCalls = 50;
    {
        server::SqliteDatabase db(folder.path() / "g.db");
        {
            auto tx = db.Begin(server::TxKind::Write);
            tx->Execute("CREATE TABLE t (thread INTEGER, call INTEGER, PRIMARY KEY (thread, call))");
            tx->Commit();
        }
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&db, t] {
                for (int c = 0; c < kCalls; ++c) {
                    auto tx = db.Begin(server::TxKind::Write);
                    tx->Execute("INSERT INTO t (thread, call) VALUES (?, ?)", {int64_t{t}, int64_t{c}});
                    if (c % 3 == 0) continue;  // given up: rolled back
                    if (c % 3 == 1) {
                        // A failing statement leaves the call's earlier change to its own choice.
                        EXPECT_THROW(tx->Execute("INSERT INTO t (thread, call) VALUES (?, ?)", {int64_t{t}, int64_t{c}}),
                                     server::StorageError);
                    }
                    tx->Commit();
                }
            });
        }
        // The threads hold db by reference, so they must end before the block closes it.
        for (auto& th : threads) th.join();
    }
    server::SqliteDatabase reopened(folder.path() / "g.db");
    auto tx = reopened.Begin(server::TxKind::Read);
    for (int t = 0; t < kThreads; ++t) {
        auto rows = tx->Query("SELECT call FROM t WHERE thread = ? ORDER BY call", {int64_t{t}});
        std::vector<int64_t> calls;
        for (const auto& r : rows) calls.push_back(r.Int(0));
        std::vector<int64_t> expected;
        for (int c = 0; c < kCalls; ++c)
            if (c % 3 != 0) expected.push_back(c);
        EXPECT_EQ(calls, expected) << "thread " << t;
    }
}

TEST(GroupCommitTest, ReadsSeeOnlyCommittedWrites) {
    TempFolder folder;
    server::SqliteDatabase db(folder.path() / "g.db");
    {
        auto tx = db.Begin(server::TxKind::Write);
        tx->Execute("CREATE TABLE t (v INTEGER)");
        tx->Commit();
    }
    std::thread writer([&] {
        auto tx = db.Begin(server::TxKind::Write);
        tx->Execute("INSERT INTO t (v) VALUES (1)");
        // Both transactions belong to one thread, so the read surely runs between the insert and
        // its commit.
        auto read = db.Begin(server::TxKind::Read);
        EXPECT_FALSE(read->QueryOne("SELECT v FROM t")) << "not yet committed";
        read.reset();
        tx->Commit();
    });
    writer.join();
    auto read = db.Begin(server::TxKind::Read);
    EXPECT_TRUE(read->QueryOne("SELECT v FROM t"));
}

}  // namespace
}  // namespace zuli::servertest
