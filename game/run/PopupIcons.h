#pragma once

#include <string_view>

namespace zuli::PopupIcons {

// The icon of a price currency: 1 coins, 2 diamonds, 3 an advertisement (our art for the
// lobby's coin and cash icons and the in-game ad icon).
constexpr std::string_view Currency(int reviveType) {
    switch (reviveType) {
        case 2: return "Art/UI/Icon_Diamond.svg";
        case 3: return "Art/UI/Icon_Ad.svg";
        default: return "Art/HUD/Coin_Icon.svg";
    }
}

}  // namespace zuli::PopupIcons
