#pragma once

#include <cstdint>
#include <string>

#include "game/wire/WireRecord.h"
#include "server/http/Reply.h"
#include "server/http/RequestContext.h"
#include "server/rules/RuleOutcome.h"
#include "server/storage/Storage.h"
#include "server/storage/Wallet.h"

namespace zuli::server {

// The server's calendar for a call: its time zone's offset, today's day, this week's season.
struct MetaCalendar {
    int32_t utcOffset = 0;
    int64_t today = 0;   // days since 1970-01-01 in the server's time zone
    int32_t season = 0;  // year * 100 + week
};
MetaCalendar CalendarOf(const RequestContext& ctx);
int32_t UtcOffsetSetting(const RequestContext& ctx);

// Books a rule's currency change in the ledger, one row per currency; false (the call must
// then not commit) when a balance would leave its range.
bool ApplyDelta(Transaction& tx, const RequestContext& ctx, const CurrencyDelta& delta, const std::string& reason);
Funds FundsOf(Transaction& tx, const std::string& uid);
int32_t Total32(int64_t value);

// A refusal answered with the path's record (so the client, which reads every answer as a
// success on most paths, sees the unchanged totals) plus err_code and err_msg. Bad input
// (an unknown id) answers 400.
template <TavorneWebApi::WireRecord R>
Reply RefuseWith(const R& record, const Refusal& refusal) {
    if (refusal.IsBadInput()) return Reply::BadRequest(refusal.message);
    Json body = wire::ToJson(record);
    body["err_code"] = static_cast<int32_t>(refusal.code);
    body["err_msg"] = refusal.message;
    return Reply{200, std::move(body), false};
}

}  // namespace zuli::server
