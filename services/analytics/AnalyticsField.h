#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

namespace zuli::services {

// One parameter of an analytics event: a name and a text, a 64-bit whole number or a number.
struct AnalyticsField {
    std::string_view name;
    std::variant<std::string_view, int64_t, double> value;
};

}  // namespace zuli::services
