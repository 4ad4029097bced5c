#pragma once

#include <string_view>
#include <vector>

namespace zuli::server {

// The meta game's tables, in the order they were added; each step runs once, in its own
// transaction, numbered after the storage's own steps.
const std::vector<std::string_view>& MetaSchemaSteps();

}  // namespace zuli::server
