#include "server/handlers/MetaCommon.h"

#include <algorithm>
#include <limits>

#include "game/data/SeasonCalendar.h"
#include "server/core/ServerServices.h"
#include "server/rules/ServerTimeZone.h"

namespace zuli::server {

int32_t UtcOffsetSetting(const RequestContext& ctx) {
    // The start refuses a setting that is no time zone, so this fallback is never taken.
    return ctx.services ? UtcOffsetOf(ctx.services->settings.timeZone).value_or(0) : 0;
}

MetaCalendar CalendarOf(const RequestContext& ctx) {
    MetaCalendar c;
    c.utcOffset = UtcOffsetSetting(ctx);
    c.today = SeasonCalendar::LocalDay(ctx.now, c.utcOffset);
    c.season = SeasonCalendar::SeasonAt(ctx.now, c.utcOffset);
    return c;
}

bool ApplyDelta(Transaction& tx, const RequestContext& ctx, const CurrencyDelta& delta, const std::string& reason) {
    const std::pair<Currency, int64_t> parts[] = {
        {Currency::Coin, delta.coin}, {Currency::FreeDiamond, delta.fcash}, {Currency::PaidDiamond, delta.pcash}};
    for (const auto& [kind, amount] : parts) {
        if (amount != 0 && !Wallet::Apply(tx, ctx.uid, kind, amount, reason, ctx.requestId, ctx.now)) return false;
    }
    return true;
}

Funds FundsOf(Transaction& tx, const std::string& uid) {
    const Balances b = Wallet::Read(tx, uid);
    return {b.coin, b.fcash, b.pcash};
}

int32_t Total32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace zuli::server
