/*
 * Turns a list of booster slots into stored choices, limited by the coins at hand. Prices come
 * from the define table, and the running remainder exists only in this call: the preferences are
 * written, but no coins are taken.
 */
#include "app/BoosterChoice.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/data/TableManager.h"
#include "game/frame/utilities/PrefKeys.h"

namespace zuli::app {

namespace {

// Any number other than 1 or 2 maps to the third slot, so callers check the range first.
const char* SlotKey(int slot) { return slot == 1 ? PrefKeys::Slot1 : slot == 2 ? PrefKeys::Slot2 : PrefKeys::Slot3; }

int64_t SlotPrice(const TableManager& tables, int slot) {
    using DefineType = defineList::DefineType;
    const DefineType value = slot == 1   ? DefineType::BoosterSlotValue_1
                             : slot == 2 ? DefineType::BoosterSlotValue_2
                                         : DefineType::BoosterSlotValue_3;
    return tables.definelist.GetValue(value);
}

}  // namespace

std::vector<std::string> ChooseBoosters(engine::PlayerPrefs& prefs, const TableManager& tables, int64_t coins,
                                        std::span<const int> slots) {
    for (int slot = 1; slot <= 3; ++slot) prefs.SetInt(SlotKey(slot), 0);
    std::vector<std::string> refused;
    int64_t left = coins;
    for (const int slot : slots) {
        if (slot < 1 || slot > 3) continue;
        const int64_t price = SlotPrice(tables, slot);
        // Spending down to exactly 0 is allowed. A refusal does not end the loop: with 100 coins
        // and prices 60, 50 and 30, slots 1 and 3 are chosen.
        if (left - price < 0) {
            refused.push_back("booster " + std::to_string(slot) + " costs " + std::to_string(price) + " coins, " +
                              std::to_string(left) + " left: not chosen");
            continue;
        }
        left -= price;
        prefs.SetInt(SlotKey(slot), 1);
    }
    return refused;
}

}  // namespace zuli::app
