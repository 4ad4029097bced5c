#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {
class PlayerPrefs;
}
namespace zuli {
class TableManager;
}

namespace zuli::app {

// The booster slots of --boosters, chosen the way the lobby's booster panel chooses them: every
// earlier choice is cleared, then each slot in the order given is chosen ("Slot1".."Slot3" = 1)
// while the user's coins cover it and the slots chosen before it. Returns one line per slot that
// the coins did not cover (it stays unchosen).
std::vector<std::string> ChooseBoosters(engine::PlayerPrefs& prefs, const TableManager& tables, int64_t coins,
                                        std::span<const int> slots);

}  // namespace zuli::app
