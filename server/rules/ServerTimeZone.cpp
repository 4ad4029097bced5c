/*
 * Strips an optional UTC or GMT, reads a sign and up to four digits with an optional colon, and
 * turns them into signed seconds.
 */
#include "server/rules/ServerTimeZone.h"

#include <cctype>

namespace zuli::server {

std::optional<int32_t> UtcOffsetOf(std::string_view s) {
    for (std::string_view prefix : {"UTC", "GMT"}) {
        if (s.substr(0, prefix.size()) == prefix) {
            s.remove_prefix(prefix.size());
            break;
        }
    }
    // An empty setting, or a bare prefix, counts as UTC itself.
    if (s.empty() || s == "Z") return 0;
    if (s[0] != '+' && s[0] != '-') return std::nullopt;
    const int sign = s[0] == '-' ? -1 : 1;
    s.remove_prefix(1);
    int digits[4] = {0, 0, 0, 0};
    int n = 0;
    bool colon = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ':' && n == 2 && !colon) {
            colon = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(s[i])) || n == 4) return std::nullopt;
        digits[n++] = s[i] - '0';
    }
    int hours = 0, minutes = 0;
    // The number of digits picks the reading: "-5" is 5 hours (-18000), "+0530" is 5 hours 30
    // minutes (19800); three digits, or none after the sign, are refused.
    if (n == 1) hours = digits[0];
    else if (n == 2) hours = digits[0] * 10 + digits[1];
    else if (n == 4) {
        hours = digits[0] * 10 + digits[1];
        minutes = digits[2] * 10 + digits[3];
    } else return std::nullopt;
    // A colon promises minutes, so "+09:" is refused.
    if (colon && n != 4) return std::nullopt;
    if (hours > 14 || minutes > 59) return std::nullopt;
    return sign * (hours * 3600 + minutes * 60);
}

}  // namespace zuli::server
