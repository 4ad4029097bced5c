#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zuli {

// How the cells of a table record convert to values.
enum class CellError {
    None,
    NotANumber,
    OutOfRange,
    EmptyPiece,  // an empty list cell, ";;" or a trailing ";"
};

namespace detail {
CellError ParseIntCellGeneral(std::string_view cell, int32_t& out);
}

// Empty is 0; otherwise optional white space, an optional sign, digits, optional white space.
inline CellError ParseIntCell(std::string_view cell, int32_t& out) {
    // Plain digits, the usual cell, cannot leave the 32-bit range below ten digits.
    if (cell.size() <= 9) {
        int32_t value = 0;
        size_t i = 0;
        for (; i < cell.size(); ++i) {
            const unsigned digit = static_cast<unsigned char>(cell[i]) - static_cast<unsigned>('0');
            if (digit > 9) break;
            value = value * 10 + static_cast<int32_t>(digit);
        }
        if (i == cell.size()) {
            out = value;
            return CellError::None;
        }
    }
    return detail::ParseIntCellGeneral(cell, out);
}
// Empty is 0; otherwise [sign] digits [. digits] [e [sign] digits], whatever the locale.
CellError ParseDecimalCell(std::string_view cell, float& out);
// ";"-separated integers, every piece required. Replaces the contents of out.
CellError ParseIntListCell(std::string_view cell, std::vector<int32_t>& out);

}  // namespace zuli
