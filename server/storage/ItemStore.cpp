#include "server/storage/ItemStore.h"

namespace zuli::server::ItemStore {

namespace {

ItemStore::Counts ReadCounts(Transaction& tx, const char* sql, const std::string& uid) {
    Counts out;
    for (const auto& row : tx.Query(sql, {uid})) out.emplace_back(static_cast<int32_t>(row.Int(0)), row.Int(1));
    return out;
}

// Adds to a count by (uid, id) with one upsert that answers the count after. Taking away is
// an update of the row that is there: an insert's values meet the count's check before the
// conflict is seen, so a negative one fails even when the sum would not.
int64_t AddCount(Transaction& tx, const char* upsert, const char* take, const std::string& uid, int32_t id,
                 int64_t delta) {
    if (delta >= 0) return tx.QueryOne(upsert, {uid, int64_t{id}, delta})->Int(0);
    const auto row = tx.QueryOne(take, {delta, uid, int64_t{id}});
    return row ? row->Int(0) : 0;
}

}  // namespace

Counts Items(Transaction& tx, const std::string& uid) {
    return ReadCounts(tx, "SELECT item_id, count FROM user_items WHERE uid = ? ORDER BY item_id", uid);
}

int64_t AddItem(Transaction& tx, const std::string& uid, int32_t itemId, int64_t delta) {
    return AddCount(tx,
                    "INSERT INTO user_items (uid, item_id, count) VALUES (?, ?, ?) ON CONFLICT (uid, item_id) "
                    "DO UPDATE SET count = user_items.count + excluded.count RETURNING count",
                    "UPDATE user_items SET count = count + ? WHERE uid = ? AND item_id = ? RETURNING count", uid, itemId,
                    delta);
}

void RemoveItem(Transaction& tx, const std::string& uid, int32_t itemId) {
    tx.Execute("DELETE FROM user_items WHERE uid = ? AND item_id = ?", {uid, int64_t{itemId}});
}

Counts Friends(Transaction& tx, const std::string& uid) {
    return ReadCounts(tx, "SELECT friend_id, count FROM user_friends WHERE uid = ? ORDER BY friend_id", uid);
}

int64_t AddFriend(Transaction& tx, const std::string& uid, int32_t friendId, int64_t delta) {
    return AddCount(tx,
                    "INSERT INTO user_friends (uid, friend_id, count) VALUES (?, ?, ?) ON CONFLICT (uid, friend_id) "
                    "DO UPDATE SET count = user_friends.count + excluded.count RETURNING count",
                    "UPDATE user_friends SET count = count + ? WHERE uid = ? AND friend_id = ? RETURNING count", uid,
                    friendId, delta);
}

}  // namespace zuli::server::ItemStore
