/*
 * Brings a database's schema up to date by running the migrations it has not recorded yet, in
 * number order, each committed together with its record.
 */
#include "server/storage/Migrations.h"

#include <algorithm>
#include <set>

namespace zuli::server {

std::vector<int> ApplyMigrations(Database& db, const std::vector<Migration>& migrations) {
    std::vector<const Migration*> ordered;
    std::set<int> numbers;
    for (const auto& m : migrations) {
        // Repeated numbers are found before the database is touched.
        if (!numbers.insert(m.number).second)
            throw StorageError("two migrations share the number " + std::to_string(m.number));
        ordered.push_back(&m);
    }
    std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->number < b->number; });

    {
        auto tx = db.Begin(TxKind::Write);
        tx->Execute(
            "CREATE TABLE IF NOT EXISTS schema_migrations ("
            "number INTEGER PRIMARY KEY, name TEXT NOT NULL, applied_at BIGINT NOT NULL)");
        tx->Commit();
    }

    std::vector<int> applied;
    for (const Migration* m : ordered) {
        auto tx = db.Begin(TxKind::Write);
        // Each number is checked by itself, not against the highest applied: a new 1003 still runs
        // where 2001 is already recorded. Leaving here drops the transaction uncommitted.
        if (tx->QueryOne("SELECT number FROM schema_migrations WHERE number = ?", {int64_t{m->number}})) continue;
        try {
            tx->ExecuteScript(m->sql);
        } catch (const StorageError& e) {
            throw StorageError("migration " + m->name + " failed: " + e.what());
        }
        // The record shares the script's transaction, so a failed step leaves no record and the
        // next start tries it again; steps committed before it stay.
        tx->Execute("INSERT INTO schema_migrations (number, name, applied_at) VALUES (?, ?, 0)",
                    {int64_t{m->number}, m->name});
        tx->Commit();
        applied.push_back(m->number);
    }
    return applied;
}

}  // namespace zuli::server
