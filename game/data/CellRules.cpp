/*
 * Turns the text of table cells into integers, decimals and integer lists, reporting failures as a
 * CellError. Integers go through ParseInt, alone or as list pieces; decimals have their grammar
 * checked first and are then converted. A failed number leaves out untouched, while a failed list
 * keeps the pieces read before the error.
 */
#include "game/data/CellRules.h"

#include <charconv>
#include <cmath>

namespace zuli {

namespace {

bool IsIntWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimIntWhiteSpace(std::string_view s) {
    while (!s.empty() && IsIntWhiteSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsIntWhiteSpace(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes neither leading white space nor a plus sign, so both are removed first.
CellError ParseInt(std::string_view s, int32_t& out) {
    s = TrimIntWhiteSpace(s);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // "+-5" must not slip through from_chars' own sign handling.
        if (!s.empty() && s.front() == '-') return CellError::NotANumber;
    }
    if (s.empty()) return CellError::NotANumber;
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) return CellError::OutOfRange;
    // from_chars stops at the first character it can't use, so "12a" yields 12 but is refused
    // because ptr is short of the end.
    if (ec != std::errc() || ptr != s.data() + s.size()) return CellError::NotANumber;
    out = value;
    return CellError::None;
}

// The grammar is checked here because from_chars also takes "inf", "nan" and hex floats.
bool IsDecimalText(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // Digits on either side of the point will do: "5." and ".5" pass, "." does not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == s.size();
}

}  // namespace

// Takes what the inline fast path leaves: signs, white space, bad characters and cells of ten or
// more characters.
CellError detail::ParseIntCellGeneral(std::string_view cell, int32_t& out) { return ParseInt(cell, out); }

CellError ParseDecimalCell(std::string_view cell, float& out) {
    if (cell.empty()) {
        out = 0.0f;
        return CellError::None;
    }
    if (!IsDecimalText(cell)) return CellError::NotANumber;
    std::string_view s = cell;
    if (s.front() == '+') s.remove_prefix(1);
    const char* const last = s.data() + s.size();
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(s.data(), last, value);
    if (ec == std::errc::result_out_of_range) {
        // Too small for a float reads as (nearly) zero; too large is an error.
        double wide = 0.0;
        const auto [widePtr, wideEc] = std::from_chars(s.data(), last, wide);
        // The float error doesn't tell too small from too large, so the double decides: 1e-50 is
        // below 1 and becomes 0, 1e39 is refused.
        if (wideEc != std::errc() || widePtr != last || !(std::fabs(wide) < 1.0)) return CellError::OutOfRange;
        value = static_cast<float>(wide);
        ptr = widePtr;
        ec = std::errc();
    }
    if (ec != std::errc() || ptr != last) return CellError::NotANumber;
    out = value;
    return CellError::None;
}

CellError ParseIntListCell(std::string_view cell, std::vector<int32_t>& out) {
    out.clear();
    while (true) {
        const size_t cut = cell.find(';');
        const std::string_view piece = cell.substr(0, cut);
        // "1;2;" leaves an empty rest after the 2 and fails here, with 1 and 2 already in out.
        if (piece.empty()) return CellError::EmptyPiece;
        int32_t value = 0;
        if (const CellError error = ParseInt(piece, value); error != CellError::None) return error;
        out.push_back(value);
        if (cut == std::string_view::npos) return CellError::None;
        cell.remove_prefix(cut + 1);
    }
}

}  // namespace zuli
