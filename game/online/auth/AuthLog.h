#pragma once

#include <string_view>

namespace zuli {

// Sign-in's log lines; safe from any thread, silent without an engine.
void AuthLog(std::string_view a, std::string_view b = {});
void AuthLogError(std::string_view a, std::string_view b = {});

}  // namespace zuli
