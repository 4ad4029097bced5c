#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zuli::server {

// The `time_zone` setting as seconds east of UTC: "UTC" (or "GMT", "Z"), or a fixed offset
// such as "UTC+09:00", "+0900", "UTC-5". Named zones with summer time are not read (their
// days and weeks would change length); nothing for a text that is not one of these forms.
std::optional<int32_t> UtcOffsetOf(std::string_view setting);

}  // namespace zuli::server
