/*
 * Records which treasures a user has completed and lists them in order of completion, with the id
 * deciding between equal times.
 */
#include "server/storage/TreasureStore.h"

namespace zuli::server::TreasureStore {

std::vector<int32_t> Completed(Transaction& tx, const std::string& uid) {
    std::vector<int32_t> ids;
    for (const auto& row : tx.Query("SELECT treasure_id FROM user_treasures WHERE uid = ? ORDER BY completed_at, "
                                    "treasure_id",
                                    {uid}))
        ids.push_back(static_cast<int32_t>(row.Int(0)));
    return ids;
}

bool Complete(Transaction& tx, const std::string& uid, int32_t treasureId, int64_t now) {
    // A repeated completion hits the conflict clause and changes zero rows, so the first
    // completed_at stays as it was.
    return tx.Execute("INSERT INTO user_treasures (uid, treasure_id, completed_at) VALUES (?, ?, ?) "
                      "ON CONFLICT DO NOTHING",
                      {uid, int64_t{treasureId}, now}) == 1;
}

}  // namespace zuli::server::TreasureStore
