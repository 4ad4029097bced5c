#pragma once

#include <functional>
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
// A part of the page that refreshes with every purchase while it is active.
class ShopRefreshListener {
public:
    void Join(std::function<void()> refresh);
    void Leave();

private:
    int id_ = -1;
};

// A buy button of a slot: the collect effects start at `icon`, then the buy dialog opens.
void OpenBuyDialog(const shopRow& row, engine::Transform* icon);

}  // namespace zuli
