#pragma once

#include <cstdint>

#include "server/http/RequestContext.h"

namespace zuli::server {

// The server's calendar for a call: its time zone's offset, today's day, this week's season.
struct MetaCalendar {
    int32_t utcOffset = 0;
    int64_t today = 0;   // days since 1970-01-01 in the server's time zone
    int32_t season = 0;  // year * 100 + week
};
MetaCalendar CalendarOf(const RequestContext& ctx);
// The same at another instant (Unix seconds).
MetaCalendar CalendarAt(const RequestContext& ctx, int64_t now);

}  // namespace zuli::server
