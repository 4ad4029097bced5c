#pragma once

#include <string>

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace zuli {

struct costumeRow;
struct rewardRow;
struct shopRow;

// The first reward of a shop row's reward group, or none.
const rewardRow* FirstReward(const shopRow& row);
// The costume's picture: the swimmer in its skin.
std::string CostumeIconPath(const costumeRow& costume);
// A buy button of a slot: the collect effects start at `icon`, then the buy dialog opens.
void OpenBuyDialog(const shopRow& row, engine::Transform* icon);

}  // namespace zuli
