/*
 * Turns a costume number into a sprite path through the costume table; empty means there is no
 * picture to show.
 */
#include "game/meta/ranking/CostumePicture.h"

#include "game/data/TableManager.h"

namespace zuli {

std::string CostumePicture(const TableManager* tables, int costume) {
    if (!tables) return {};
    const costumeRow* row = tables->costumelist.GetRow(costume);
    if (!row || row->skin_res.empty()) return {};
    return "Art/Actors/Player/" + row->skin_res + "_swim_0.svg";
}

}  // namespace zuli
