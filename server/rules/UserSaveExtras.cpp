/*
 * Adds attendance, purchases, treasures and ranking to a user save, reading them through the given
 * transaction. The uid must already be in the save, as each lookup goes by it.
 */
#include "server/rules/UserSaveExtras.h"

#include "server/rules/MetaCalendar.h"
#include "server/rules/AttendanceRules.h"
#include "server/rules/SeasonStanding.h"
#include "server/storage/AttendanceStore.h"
#include "server/storage/PurchaseStore.h"
#include "server/storage/TreasureStore.h"

namespace zuli::server {

void FillMetaSave(const RequestContext& ctx, Transaction& tx, TavorneWebApi::UserData_Response& save) {
    // One calendar serves both the attendance day and the season, so the two parts of the answer
    // rest on the same reading of it.
    const MetaCalendar cal = CalendarOf(ctx);
    const AttendanceView today = AttendanceRules(*ctx.tables).View(AttendanceStore::Load(tx, save.uid), cal.today);
    save.attendance = {today.day_count, today.reward, today.ad_reward};
    for (const PurchaseRecord& p : PurchaseStore::List(tx, save.uid)) save.buy_data.push_back({p.productId});
    save.treasure = TreasureStore::Completed(tx, save.uid);
    const TavorneWebApi::RankData standing = SeasonStanding(tx, cal.season, save.uid);
    save.user_data.season = cal.season;
    save.user_data.rank = standing.rank;
    save.user_data.percent = standing.percent;
}

}  // namespace zuli::server
