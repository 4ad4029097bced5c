#pragma once

#include <cstdint>

namespace zuli::DataTypes {

enum class GradeType : int32_t { normal = 1, rare = 2, epic = 3 };
enum class ShopType : int32_t { Package = 1, Costume = 2, Money = 3 };
// A row with any other price type is not for sale.
enum class PriceType : int32_t { Coin = 1, Diamond = 2 };
enum class RewardType : int32_t { Coin = 1, PaidDiamond = 2, StartItem = 3, Costume = 4, FreeDiamond = 5 };
enum class ItemType : int32_t { Coin = 1001, Paid_Cash = 1002, Free_Case = 1003 };

}  // namespace zuli::DataTypes
