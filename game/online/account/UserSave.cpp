/*
 * Reads and edits the plain user record and ranking records in memory. Costumes and treasure
 * pieces share one item list, so the row tables decide which an id is, while finished treasures
 * are kept as bare ids in a separate list. A run's answer enters through SetResult, which replaces
 * the totals and passes friends and pieces on to the setters below. The two skill getters share
 * one summing pass over costumes and finished treasures.
 */
#include "game/online/account/UserSave.h"

#include <algorithm>
#include <cstdint>

#include "game/data/SkillType.h"
#include "game/data/TableManager.h"

namespace zuli::UserSave {

using namespace TavorneWebApi;

namespace {

// Returns a pointer into the friend list, good only until the list grows or shrinks; null when the
// id is not held.
UserFriend_Data* FindFriend(UserData_Response& s, int idx) {
    for (UserFriend_Data& f : s.friend_)
        if (f.friend_id == idx) return &f;
    return nullptr;
}

// Adds to `start` the skill of each item that has a costume row and of each finished treasure that
// has a treasure row. Quantity does not multiply: a costume held three times adds once. From 1.0,
// a costume giving 0.1 and a treasure giving 0.05 make 1.15.
float SkillSum(const UserData_Response& s, const TableManager& tables, SkillType type, float start) {
    float sum = start;
    for (const UserItem_Data& item : s.item_data)
        if (const costumeRow* row = tables.costumelist.GetRow(item.item_id))
            sum += row->GetCostumeSkillType(type, tables.skilllist);
    for (int id : s.treasure)
        if (const TreasureRow* row = tables.treasurelist.GetRow(id))
            sum += row->GetTreasureSkillType(type, tables.skilllist);
    return sum;
}

}  // namespace

bool GetCostume(const UserData_Response& s, int idx) {
    return std::any_of(s.item_data.begin(), s.item_data.end(), [idx](const UserItem_Data& i) { return i.item_id == idx; });
}

// Counts distinct costume entries, not copies; treasure pieces have no costume row and drop out.
int GetCostumeCount(const UserData_Response& s, const TableManager& tables) {
    int n = 0;
    for (const UserItem_Data& i : s.item_data)
        if (i.count > 0 && tables.costumelist.GetRow(i.item_id)) ++n;
    return n;
}

bool GetFriend(const UserData_Response& s, int idx) {
    return std::any_of(s.friend_.begin(), s.friend_.end(), [idx](const UserFriend_Data& f) { return f.friend_id == idx; });
}

int GetFriendCnt(const UserData_Response& s, int idx) {
    for (const UserFriend_Data& f : s.friend_)
        if (f.friend_id == idx) return f.friend_count;
    return 0;
}

// Overwrites the count rather than adding to it, and creates the entry for a friend not yet held.
void SetFriend(UserData_Response& s, int idx, int cnt) {
    if (UserFriend_Data* f = FindFriend(s, idx)) f->friend_count = cnt;
    else s.friend_.push_back(UserFriend_Data{idx, cnt});
}

// Unlike SetFriend, leaves the record unchanged when the friend is not held.
void SetFriendData(UserData_Response& s, int idx, int cnt) {
    if (UserFriend_Data* f = FindFriend(s, idx)) f->friend_count = cnt;
}

void UpdateFriendData(UserData_Response& s, const FriendReward_Response& r) {
    s.coin = r.coin;
    s.fcash = r.fcash;
    s.pcash = r.pcash;
    SetFriendData(s, r.friend_.friend_id, r.friend_.friend_count);
}

// The table check comes first because a costume with this id would sit in the same item list; its
// count must not pass for pieces.
int GetTreasureCnt(const UserData_Response& s, int idx, const TableManager& tables) {
    if (!tables.treasurelist.GetRow(idx)) return 0;
    for (const UserItem_Data& i : s.item_data)
        if (i.item_id == idx) return i.count;
    return 0;
}

// True only for a finished treasure; pieces in the item list do not count.
bool GetTreasure(const UserData_Response& s, int idx) {
    return std::find(s.treasure.begin(), s.treasure.end(), idx) != s.treasure.end();
}

// Adds to the pieces held, despite its name: 3 held and 2 sent make 5. An id not held yet gets a
// new entry.
void SetTreasure(UserData_Response& s, int idx, int cnt) {
    for (UserItem_Data& i : s.item_data)
        if (i.item_id == idx) {
            // Pieces the server sends are added; a sum past the count's range stops at its end.
            i.count = static_cast<int32_t>(std::clamp<int64_t>(int64_t{i.count} + cnt, INT32_MIN, INT32_MAX));
            return;
        }
    s.item_data.push_back(UserItem_Data{idx, cnt});
}

// Drops the whole item entry whatever its count, so no leftover pieces remain. The id is appended
// without a duplicate check; a second call would make SkillSum count the treasure twice.
void SetMakeTreasure(UserData_Response& s, int idx) {
    std::erase_if(s.item_data, [idx](const UserItem_Data& i) { return i.item_id == idx; });
    s.treasure.push_back(idx);
}

// Apply each answer once: totals, rank and friend counts are replaced, but treasure pieces are
// added and would double on a repeat.
void SetResult(UserData_Response& s, const StageResult_Response& r) {
    s.coin = r.coin;
    s.pcash = r.pcash;
    s.fcash = r.fcash;
    s.user_data.costume = r.rank.costume;
    s.user_data.season = r.rank.season;
    s.user_data.rank = r.rank.rank;
    s.user_data.score = r.rank.score;
    s.user_data.percent = r.rank.percent;
    for (const UserFriend_Data& f : r.friend_) SetFriend(s, f.friend_id, f.friend_count);
    for (const UserBox_Data& box : r.box_result)
        if (box.type == 6) SetTreasure(s, box.reward_id, box.count);
}

float GetCostumeRate(const UserData_Response& s, const TableManager& tables) {
    return SkillSum(s, tables, SkillType::Skill_ScoreRate, 1.0f);
}

float GetCostumeAddTime(const UserData_Response& s, const TableManager& tables) {
    return SkillSum(s, tables, SkillType::Skill_PlayTimeAdd, 0.0f);
}

void SetData(RankingLoad_Response& to, const RankingLoad_Response& src) {
    to.rank = src.rank;
    to.season = src.season;
    to.err_msg = src.err_msg;
    to.top_100 = src.top_100;
}

// The rank number alone identifies an entry, and the one already held wins. With ranks 1 to 50
// held, a source of 50 to 100 adds 51 to 100.
void AddData(RankingLoad_Response& to, const RankingLoad_Response& src) {
    for (const RankData& r : src.top_100) {
        const bool held =
            std::any_of(to.top_100.begin(), to.top_100.end(), [&](const RankData& h) { return h.rank == r.rank; });
        if (!held) to.top_100.push_back(r);
    }
}

int GetBuyCount(const ShopInfo_Response& shop, int64_t productID) {
    return static_cast<int>(std::count_if(shop.buy_info.begin(), shop.buy_info.end(),
                                          [productID](const BuyInfo& b) { return b.product_id == productID; }));
}

}  // namespace zuli::UserSave
