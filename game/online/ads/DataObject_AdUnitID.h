#pragma once

#include <string>

namespace zuli {

// One advertisement slot's ids per platform; the game uses the Android id everywhere.
struct DataObject_AdUnitID {
    std::string AdUnitID_Android;
    std::string AdUnitID_IOS;

    const std::string& value() const { return AdUnitID_Android; }
};

}  // namespace zuli
