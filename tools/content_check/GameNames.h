#pragma once

#include <span>
#include <string_view>

namespace zuli::content {

// Every text key the program looks up by name; keys named in table cells come on top.
std::span<const std::string_view> ShownTextKeys();
// The keys the start-up messages read from the built-in string table.
std::span<const std::string_view> StartupTextKeys();
// Every sound name the program plays.
std::span<const std::string_view> PlayedSoundNames();

}  // namespace zuli::content
