/*
 * Grants the daily attendance reward and its advertisement variant through one function that
 * differs only by a flag. The rules judge the claim from the user's history and today's date, then
 * the claim row is inserted, and only then is the reward booked. Refusals by a rule or by the
 * insert still carry the user's totals.
 */
#include "game/wire/ResponseRecords.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/MetaCommon.h"
#include "server/rules/AttendanceRules.h"
#include "server/storage/AttendanceStore.h"

namespace zuli::server {

namespace {

// One reward per calendar day of the server's time zone: the claims table's key (user, day,
// kind) refuses a second one, also when two calls race.
Reply Claim(const RequestContext& ctx, Transaction& tx, bool advertisement) {
    const AttendanceRules rules(*ctx.tables);
    const int64_t today = CalendarOf(ctx).today;
    const AttendanceHistory history = AttendanceStore::Load(tx, ctx.uid);
    const auto claim = advertisement ? rules.ClaimAdvertisement(history, today) : rules.ClaimDay(history, today);

    TavorneWebApi::Attendance_Response answer;
    const auto refuse = [&](const Refusal& why) {
        FillTotals(tx, ctx.uid, answer);
        return RefuseWith(answer, why);
    };
    // The rules have the first word; nothing has been written when this refusal is sent.
    if (!claim.Ok()) return refuse(claim.Error());
    const AttendanceClaim& c = claim.Value();
    if (!AttendanceStore::Insert(tx, ctx.uid, today, advertisement, c.cycle, c.cycleDay, ctx.now))
        return refuse(Refuse(RuleError::AlreadyClaimed, "today's reward was already taken"));
    // The claim row is already in the transaction at this point, so a failed booking must not be
    // committed, or the day would be used up without a reward.
    if (!ApplyDelta(tx, ctx, c.delta, advertisement ? "attendance_ad" : "attendance"))
        return Reply::BadRequest("the reward would exceed the largest balance");
    // Read after the booking, so the totals include the reward.
    FillTotals(tx, ctx.uid, answer);
    answer.reward = {c.reward.type, c.reward.reward_id, c.reward.count};
    return Reply::Ok(answer);
}

}  // namespace

void RegisterAttendanceHandlers(HandlerRegistry& registry) {
    registry.Add({"zuli/attendance/reward", Auth::Session, TxKind::Write,
                  [](const RequestContext& ctx, Transaction& tx, const Json&) { return Claim(ctx, tx, false); }});
    registry.Add({"zuli/attendance/adreward", Auth::Session, TxKind::Write,
                  [](const RequestContext& ctx, Transaction& tx, const Json&) { return Claim(ctx, tx, true); }});
}

}  // namespace zuli::server
