#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace zuli {

// One parameter of an analytics event: a name and a text, a 64-bit whole number or a number.
struct AnalyticsParameter {
    std::string_view name;
    std::variant<std::string_view, int64_t, double> value;
};

}  // namespace zuli
