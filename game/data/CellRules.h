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

// Empty is 0; otherwise optional white space, an optional sign, digits, optional white space.
CellError ParseIntCell(std::string_view cell, int32_t& out);
// Empty is 0; otherwise [sign] digits [. digits] [e [sign] digits], whatever the locale.
CellError ParseDecimalCell(std::string_view cell, float& out);
// ";"-separated integers, every piece required. Replaces the contents of out.
CellError ParseIntListCell(std::string_view cell, std::vector<int32_t>& out);

}  // namespace zuli
