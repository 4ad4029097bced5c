#include "server/rules/MetaCalendar.h"

#include "game/data/SeasonCalendar.h"
#include "server/core/ServerServices.h"
#include "server/rules/ServerTimeZone.h"

namespace zuli::server {

MetaCalendar CalendarOf(const RequestContext& ctx) {
    MetaCalendar c;
    // The start refuses a setting that is no time zone, so the fallback is never taken.
    c.utcOffset = ctx.services ? UtcOffsetOf(ctx.services->settings.timeZone).value_or(0) : 0;
    c.today = SeasonCalendar::LocalDay(ctx.now, c.utcOffset);
    c.season = SeasonCalendar::SeasonAt(ctx.now, c.utcOffset);
    return c;
}

}  // namespace zuli::server
