#pragma once

#include <cstdint>
#include <string>

#include "game/wire/WireRecord.h"
#include "server/http/Reply.h"
#include "server/http/RequestContext.h"
#include "server/rules/CollectionRules.h"
#include "server/rules/MetaCalendar.h"
#include "server/rules/RuleOutcome.h"
#include "server/storage/Storage.h"
#include "server/storage/Wallet.h"

namespace zuli::server {

// Books a rule's currency change in the ledger, one row per currency; false (the call must
// then not commit) when a balance would leave its range.
bool ApplyDelta(Transaction& tx, const RequestContext& ctx, const CurrencyDelta& delta, const std::string& reason);
Funds FundsOf(Transaction& tx, const std::string& uid);
// Owned items, rescued friends and completed treasures.
CollectionState LoadCollection(Transaction& tx, const std::string& uid);

// The user's totals into an answer's coin, fcash and pcash.
template <class R>
void FillTotals(Transaction& tx, const std::string& uid, R& answer) {
    const Funds f = FundsOf(tx, uid);
    answer.coin = Clamp32(f.coin);
    answer.fcash = Clamp32(f.fcash);
    answer.pcash = Clamp32(f.pcash);
}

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
