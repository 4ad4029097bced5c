#include "server/rules/MetaCalendar.h"

#include "game/data/SeasonCalendar.h"
#include "server/core/ServerServices.h"
#include "server/rules/ServerTimeZone.h"

namespace zuli::server {

MetaCalendar CalendarOf(const RequestContext& ctx) { return CalendarAt(ctx, ctx.now); }

MetaCalendar CalendarAt(const RequestContext& ctx, int64_t now) {
    MetaCalendar c;
    // The start refuses a setting that is no time zone, so the fallback is never taken.
    c.utcOffset = ctx.services ? UtcOffsetOf(ctx.services->settings.timeZone).value_or(0) : 0;
    c.today = SeasonCalendar::LocalDay(now, c.utcOffset);
    c.season = SeasonCalendar::SeasonAt(now, c.utcOffset);
    return c;
}

}  // namespace zuli::server
