/*
 * Writes values and whole messages in the style of C# format strings. A composite string is walked
 * once: plain text is copied, and each item in braces picks an argument, formats it straight into
 * the output and pads it. Where a number needs a layout, it first becomes decimal digits with a
 * scale, so rounding and scaling work on digits rather than on binary fractions. A letter with
 * optional precision selects a standard layout, and other formats are read as custom patterns. A
 * failing composite call replaces its partial output with the format string and the reason.
 */
#include "game/frame/localisation/CSharpFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace zuli {
namespace {

// Longer than any shortest double (17 digits) or 64-bit integer (20 digits).
constexpr int kMaxDigits = 24;
// Larger precisions and widths are surely mistakes, and would only fill the screen.
constexpr int kMaxPrecision = 999;
constexpr int kMaxWidth = 1000;

// A finite number as 0.d1 d2 ... dn x 10^scale with no trailing zero digits; zero has no
// digits and scale 0.
struct Decimal {
    // Characters '0' to '9' without a terminator, valid only up to the count. 12.5 is "125" with
    // scale 2, and 0.05 is "5" with scale -1.
    char digits[kMaxDigits];
    int count = 0;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    // Positions outside the stored digits read as '0', so callers can pad on both sides without
    // range checks.
    char DigitAt(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }
};

void SetDigits(Decimal& d, const char* digits, int count, int scale) {
    while (count > 0 && digits[count - 1] == '0') --count;
    // Dropping trailing zeros leaves the scale alone, since it counts from the front: 1200 becomes
    // "12" with scale 4. The count must not exceed kMaxDigits.
    std::memcpy(d.digits, digits, static_cast<size_t>(count));
    d.count = count;
    d.scale = count == 0 ? 0 : scale;
}

Decimal FromUnsigned(uint64_t value, bool negative) {
    char buffer[kMaxDigits];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    int length = static_cast<int>(result.ptr - buffer);
    Decimal d;
    d.negative = negative;
    SetDigits(d, buffer, value == 0 ? 0 : length, length);
    return d;
}

// Works in the argument's own type, so 0.1f gives the single digit "1"; widened to double first,
// it would give "10000000149011612". The value must be finite.
template <class F>
Decimal FromFloat(F value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    // Shortest round-trip digits in the form "d.ddde+XX".
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                std::chars_format::scientific);
    const char* end = result.ptr;
    const char* e = std::find(static_cast<const char*>(buffer), end, 'e');
    char digits[kMaxDigits];
    int count = 0;
    for (const char* p = buffer; p < e && count < kMaxDigits; ++p)
        if (*p != '.') digits[count++] = *p;
    int exponent = 0;
    const char* p = e + 1;
    bool negativeExponent = p < end && *p == '-';
    // std::from_chars does not accept a leading '+', so the sign is taken off by hand and applied
    // afterwards.
    if (p < end && (*p == '-' || *p == '+')) ++p;
    std::from_chars(p, end, exponent);
    // Scientific form has one digit before the point and the scale expects none, hence the + 1:
    // 12.5 is "1.25e+01" and gets scale 2.
    SetDigits(d, digits, count, (negativeExponent ? -exponent : exponent) + 1);
    return d;
}

Decimal ToDecimal(const FormatArg& arg) {
    switch (arg.GetKind()) {
        case FormatArg::Kind::Int: {
            int64_t v = arg.Int();
            // Negated as unsigned, because the magnitude of the lowest int64_t, 2^63, does not fit
            // the signed type.
            uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            return FromUnsigned(magnitude, v < 0);
        }
        case FormatArg::Kind::UInt: return FromUnsigned(arg.UInt(), false);
        case FormatArg::Kind::Float: return FromFloat(arg.Float());
        case FormatArg::Kind::Double: return FromFloat(arg.Double());
        default: return Decimal{};
    }
}

bool IsFraction(const FormatArg& arg) {
    return arg.GetKind() == FormatArg::Kind::Float || arg.GetKind() == FormatArg::Kind::Double;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit after them.
void Round(Decimal& d, int keep) {
    // Nothing to cut when all stored digits are kept. A negative keep means even the first digit
    // lies beyond the rounding digit, so the value becomes zero.
    if (keep >= d.count) return;
    int i = 0;
    if (keep >= 0) {
        i = keep;
        if (d.digits[keep] >= '5') {
            while (i > 0 && d.digits[i - 1] == '9') --i;
            if (i > 0) {
                ++d.digits[i - 1];
            } else {
                // The carry ran through all kept digits: 99.96 kept to 3 digits drops its three
                // nines and becomes "1" with scale 3, which is 100.
                ++d.scale;
                d.digits[0] = '1';
                i = 1;
            }
        } else {
            while (i > 0 && d.digits[i - 1] == '0') --i;
        }
    }
    d.count = i;
    // Restores the rule that zero has scale 0.
    if (i == 0) d.scale = 0;
}

void AppendSign(std::string& out, const Decimal& d) {
    // A value rounded to zero loses its sign: -0.001 with "F2" gives "0.00".
    if (d.negative && !d.IsZero()) out.push_back('-');
}

void AppendIntegerPart(std::string& out, const Decimal& d, bool group) {
    if (d.scale <= 0) {
        out.push_back('0');
        return;
    }
    for (int k = 0; k < d.scale; ++k) {
        // A comma goes in where the digits still to come are a multiple of three: with scale 7
        // that is before the second and fifth digits, as in 1,234,567.
        if (group && k > 0 && (d.scale - k) % 3 == 0) out.push_back(',');
        out.push_back(d.DigitAt(k));
    }
}

void AppendFixed(std::string& out, const Decimal& d, int decimals, bool group) {
    AppendSign(out, d);
    AppendIntegerPart(out, d, group);
    if (decimals > 0) {
        out.push_back('.');
        // For values below one the scale may be negative and the first reads fall before the
        // digits: 0.05 has scale -1, so it reads '0' and then '5'.
        for (int k = 0; k < decimals; ++k) out.push_back(d.DigitAt(d.scale + k));
    }
}

// C#'s general form: fixed while the exponent is below `maxDigits` and not under -5.
void AppendGeneral(std::string& out, const Decimal& d, int maxDigits, char exponentChar) {
    AppendSign(out, d);
    int position = d.scale;
    bool scientific = false;
    // The scale is one more than the exponent: 0.0001 has scale -3 and stays fixed, while 0.00001
    // has scale -4 and becomes 1E-05.
    if (position > maxDigits || position < -3) {
        position = 1;
        scientific = true;
    }
    int i = 0;
    if (position > 0) {
        do {
            // Zeros fill the places between the last stored digit and the point, so "12" with
            // scale 4 prints 1200.
            out.push_back(i < d.count ? d.digits[i++] : '0');
        } while (--position > 0);
    } else {
        out.push_back('0');
    }
    if (i < d.count || position < 0) {
        out.push_back('.');
        // A negative position is the number of zeros between the point and the first digit.
        for (; position < 0; ++position) out.push_back('0');
        for (; i < d.count; ++i) out.push_back(d.digits[i]);
    }
    if (scientific) {
        int exponent = d.IsZero() ? 0 : d.scale - 1;
        out.push_back(exponentChar);
        out.push_back(exponent < 0 ? '-' : '+');
        exponent = std::abs(exponent);
        // The exponent has at least two digits, as in E+07.
        if (exponent < 10) out.push_back('0');
        char buffer[8];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, exponent);
        out.append(buffer, result.ptr);
    }
}

// True means the text has been written and the caller is done; integers and finite values return
// false with the output untouched.
bool AppendNonFinite(std::string& out, const FormatArg& arg) {
    double v = arg.GetKind() == FormatArg::Kind::Float ? arg.Float() : arg.Double();
    if (!IsFraction(arg) || std::isfinite(v)) return false;
    out.append(std::isnan(v) ? "NaN" : v < 0 ? "-Infinity" : "Infinity");
    return true;
}

void AppendDefaultNumber(std::string& out, const FormatArg& arg, char exponentChar) {
    char buffer[kMaxDigits];
    switch (arg.GetKind()) {
        case FormatArg::Kind::Int:
            out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, arg.Int()).ptr);
            return;
        case FormatArg::Kind::UInt:
            out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, arg.UInt()).ptr);
            return;
        default: break;
    }
    if (AppendNonFinite(out, arg)) return;
    // C# keeps short values in fixed form up to 7 (float) or 15 (double) integer digits.
    Decimal d = ToDecimal(arg);
    int precision = arg.GetKind() == FormatArg::Kind::Float ? 7 : 15;
    // Taking the larger of the two keeps longer shortest forms whole: 12345678f has 8 digits and
    // prints in fixed form, while 10000000f has one digit and scale 8, so it prints as 1E+07.
    AppendGeneral(out, d, std::max(d.count, precision), exponentChar);
}

// A standard format is one letter with up to nine digits of precision; -1 for no precision.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    // Ten characters leave at most nine digits, which fit an int. A format refused here is not an
    // error; the caller reads it as a custom pattern.
    if (format.empty() || format.size() > 10) return false;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    int value = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        value = value * 10 + (format[i] - '0');
    }
    letter = c;
    precision = format.size() > 1 ? value : -1;
    return true;
}

bool AppendStandard(std::string& out, const FormatArg& arg, char letter, int precision,
                    std::string_view format, std::string& error) {
    if (precision > kMaxPrecision) {
        error = "precision of \"" + std::string(format) + "\" is above " +
                std::to_string(kMaxPrecision);
        return false;
    }
    // Clearing bit 0x20 turns an ASCII letter into upper case; the parser has let only letters
    // through.
    char upper = static_cast<char>(letter & ~0x20);
    if (upper == 'D' && IsFraction(arg)) {
        error = "format \"" + std::string(format) + "\" needs an integer";
        return false;
    }
    if (upper != 'N' && upper != 'F' && upper != 'D' && upper != 'G') {
        error = "unsupported format \"" + std::string(format) + "\"";
        return false;
    }
    // Comes after the format checks, so a bad format is reported even when the value is NaN or
    // infinite.
    if (AppendNonFinite(out, arg)) return true;
    Decimal d = ToDecimal(arg);
    switch (upper) {
        case 'N':
        case 'F': {
            int decimals = precision < 0 ? 2 : precision;
            // Digits to keep are those before the point plus the decimals: 1234.567 with "F2"
            // keeps 4 + 2 digits and becomes 1234.57.
            Round(d, d.scale + decimals);
            AppendFixed(out, d, decimals, upper == 'N');
            return true;
        }
        case 'D': {
            AppendSign(out, d);
            // Pads between sign and digits: -42 with "D5" gets three zeros and prints -00042. Zero
            // has scale 0 but prints one digit, hence the lower limit of 1.
            for (int i = std::max(d.scale, 1); i < precision; ++i) out.push_back('0');
            AppendIntegerPart(out, d, false);
            return true;
        }
        default: {
            char exponentChar = letter == 'g' ? 'e' : 'E';
            // "G" and "G0" both mean the default digits. Otherwise the precision limits both the
            // digits and the fixed form: 1234.5 with "G3" prints 1.23E+03.
            if (precision <= 0) {
                AppendDefaultNumber(out, arg, exponentChar);
                return true;
            }
            Round(d, precision);
            AppendGeneral(out, d, precision, exponentChar);
            return true;
        }
    }
}

// The sections of a custom format, split at ';' outside quotes; at most three count.
struct Sections {
    // Views into the caller's format string, which must outlive them.
    std::string_view part[3];
    int count = 0;

    // The section for positive (0), negative (1) or zero (2) values: a missing or empty
    // negative or zero section falls back to the first.
    int Resolve(int wanted) const { return wanted < count && !part[wanted].empty() ? wanted : 0; }
};

Sections SplitSections(std::string_view format) {
    Sections sections;
    size_t start = 0;
    // Stops after two separators, leaving the remainder as the third section.
    for (size_t i = 0; i < format.size() && sections.count < 2; ++i) {
        char c = format[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            size_t close = format.find(c, i + 1);
            // An unclosed quote runs to the end, so a ';' after it does not split.
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';') {
            sections.part[sections.count++] = format.substr(start, i - start);
            start = i + 1;
        }
    }
    std::string_view rest = start <= format.size() ? format.substr(start) : std::string_view();
    // A fourth section and beyond are ignored, as in C#.
    if (sections.count == 2) {
        for (size_t i = 0; i < rest.size(); ++i) {
            char c = rest[i];
            if (c == '\\') {
                ++i;
            } else if (c == '\'' || c == '"') {
                size_t close = rest.find(c, i + 1);
                i = close == std::string_view::npos ? rest.size() : close;
            } else if (c == ';') {
                rest = rest.substr(0, i);
                break;
            }
        }
    }
    // There is at least one section even for an empty format, so falling back to the first is
    // valid.
    sections.part[sections.count++] = rest;
    return sections;
}

// Calls `placeholder(c)` for each '#', '0', '.', ',', '%' and `literal(text)` for the rest,
// with quotes and backslash escapes resolved.
template <class Placeholder, class Literal>
void WalkSection(std::string_view section, Placeholder&& placeholder, Literal&& literal) {
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
            case '#':
            case '0':
            case '.':
            case ',':
            case '%': placeholder(c); break;
            case '\\':
                // A backslash at the very end has nothing to escape and writes nothing.
                if (i + 1 < section.size()) literal(section.substr(++i, 1));
                break;
            case '\'':
            case '"': {
                size_t close = section.find(c, i + 1);
                if (close == std::string_view::npos) close = section.size();
                literal(section.substr(i + 1, close - i - 1));
                i = close;
                break;
            }
            default: literal(section.substr(i, 1));
        }
    }
}

// What a first pass over a section learns before any output. "#,##0.0#" gives 6 placeholders, 4 of
// them before the point, first zero at 3, last zero at 5, and grouping on.
struct SectionLayout {
    int placeholders = 0;     // '#' and '0' in all
    int decimalPos = -1;      // placeholders before the decimal point
    int firstZero = INT_MAX;  // index of the first '0'
    int lastZero = 0;         // index after the last '0'
    int scaleAdjust = 0;      // powers of ten from '%' and scaling commas
    bool groups = false;      // thousands separators wanted
};

SectionLayout MeasureSection(std::string_view section) {
    SectionLayout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    WalkSection(
        section,
        [&](char c) {
            switch (c) {
                case '#': ++layout.placeholders; break;
                case '0':
                    // Every integer placeholder from the first '0' on must print, even a '#' that
                    // follows it.
                    if (layout.firstZero == INT_MAX) layout.firstZero = layout.placeholders;
                    layout.lastZero = ++layout.placeholders;
                    break;
                case '.':
                    if (layout.decimalPos < 0) layout.decimalPos = layout.placeholders;
                    break;
                case ',':
                    // A comma between digits groups; commas right before the point (or the
                    // end) divide by a thousand each.
                    if (layout.placeholders > 0 && layout.decimalPos < 0) {
                        if (thousandPos >= 0) {
                            // A comma with no placeholder since the last one extends the run. One
                            // found further on proves that the earlier comma stood between digits,
                            // so grouping is switched on and a new run begins.
                            if (thousandPos == layout.placeholders) {
                                ++thousandCount;
                                break;
                            }
                            layout.groups = true;
                        }
                        thousandPos = layout.placeholders;
                        thousandCount = 1;
                    }
                    break;
                case '%': layout.scaleAdjust += 2; break;
            }
        },
        [](std::string_view) {});
    // Without a point all placeholders are integer ones. This must be settled before the comma
    // check below, which compares against it: "0,," has two commas at the end, giving -6, so
    // 1234567 prints as 1.
    if (layout.decimalPos < 0) layout.decimalPos = layout.placeholders;
    if (thousandPos >= 0) {
        if (thousandPos == layout.decimalPos)
            layout.scaleAdjust -= thousandCount * 3;
        else
            layout.groups = true;
    }
    return layout;
}

void AppendCustom(std::string& out, const Decimal& value, std::string_view format) {
    Sections sections = SplitSections(format);
    // Chosen from the value before rounding; the choice is made again below if rounding leaves
    // zero.
    int section = sections.Resolve(value.IsZero() ? 2 : value.negative ? 1 : 0);
    Decimal d = value;
    SectionLayout layout = MeasureSection(sections.part[section]);
    if (!d.IsZero()) {
        // Scaling only moves the point: 0.256 with "0%" goes from scale 0 to 2, is rounded to two
        // digits and prints 26%.
        d.scale += layout.scaleAdjust;
        Round(d, d.scale + layout.placeholders - layout.decimalPos);
        if (d.IsZero()) {
            // Rounded away: written as a zero, by the zero section when there is one.
            int zeroSection = sections.Resolve(2);
            if (zeroSection != section) {
                section = zeroSection;
                layout = MeasureSection(sections.part[section]);
            }
        }
    }

    // Least digits on each side of the point, set by the outermost zeros: "000.0" asks for 3 and
    // 1, so 7 prints as 007.0.
    const int intMin =
        layout.firstZero < layout.decimalPos ? layout.decimalPos - layout.firstZero : 0;
    const int fracMin =
        layout.lastZero > layout.decimalPos ? layout.lastZero - layout.decimalPos : 0;
    const int intLength = std::max(d.scale, intMin);
    const int fracLength = std::max(fracMin, d.count - d.scale);

    // The section's own text replaces the sign, except in the first section.
    if (section == 0) AppendSign(out, d);
    auto emitInteger = [&](int position) {
        // Positions count from the units digit at 0 upwards; those above the number's own digits
        // read as '0', which gives the leading zeros.
        out.push_back(d.DigitAt(d.scale - 1 - position));
        if (layout.groups && position > 0 && position % 3 == 0) out.push_back(',');
    };
    int seen = 0;
    bool leadWritten = false;
    bool pointWritten = false;
    WalkSection(
        sections.part[section],
        [&](char c) {
            // With "$0" and 1234, the '$' is already out, positions 3, 2 and 1 are written here,
            // and the placeholder itself writes position 0.
            if (!leadWritten && (c == '#' || c == '0' || c == '.')) {
                // Digits beyond the integer placeholders all go before the first of them.
                for (int p = intLength - 1; p >= layout.decimalPos; --p) emitInteger(p);
                leadWritten = true;
            }
            switch (c) {
                case '#':
                case '0': {
                    if (seen < layout.decimalPos) {
                        int position = layout.decimalPos - 1 - seen;
                        // Integer placeholders the number does not reach write nothing, so "###"
                        // with 7 prints only 7.
                        if (position < intLength) emitInteger(position);
                    } else {
                        int k = seen - layout.decimalPos;
                        if (k < fracLength) out.push_back(d.DigitAt(d.scale + k));
                    }
                    ++seen;
                    break;
                }
                case '.':
                    // The point is written once and only when a fraction digit follows: 5 with
                    // "0.##" prints as 5.
                    if (!pointWritten && seen == layout.decimalPos && fracLength > 0) {
                        out.push_back('.');
                        pointWritten = true;
                    }
                    break;
                case '%': out.push_back('%'); break;
                default: break;
            }
        },
        [&](std::string_view text) { out.append(text); });
}

}  // namespace

void CSharpFormat::AppendDefault(std::string& out, const FormatArg& arg) {
    switch (arg.GetKind()) {
        case FormatArg::Kind::Bool: out.append(arg.Bool() ? "True" : "False"); return;
        case FormatArg::Kind::Char: out.push_back(arg.Char()); return;
        case FormatArg::Kind::Text: out.append(arg.Text()); return;
        default: AppendDefaultNumber(out, arg, 'E'); return;
    }
}

bool CSharpFormat::AppendFormatted(std::string& out, const FormatArg& arg, std::string_view format,
                                   std::string& error) {
    // A format on text, a character or a bool is ignored rather than refused.
    if (format.empty() || !arg.IsNumber()) {
        AppendDefault(out, arg);
        return true;
    }
    char letter;
    int precision;
    // Tried first, so a lone unknown letter is an error and not literal text of a custom pattern.
    if (ParseStandard(format, letter, precision))
        return AppendStandard(out, arg, letter, precision, format, error);
    if (AppendNonFinite(out, arg)) return true;
    AppendCustom(out, ToDecimal(arg), format);
    return true;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a decimal number of at most `maxDigits` digits at `i`.
bool ReadNumber(std::string_view text, size_t& i, int maxDigits, int& value) {
    size_t start = i;
    value = 0;
    while (i < text.size() && IsDigit(text[i])) {
        // One digit too many fails instead of being cut off, which also keeps the value within an
        // int for the limits of 4 and 6 used here.
        if (static_cast<int>(i - start) == maxDigits) return false;
        value = value * 10 + (text[i++] - '0');
    }
    return i > start;
}

void SkipSpaces(std::string_view text, size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
}

}  // namespace

bool CSharpFormat::AppendComposite(std::string& out, std::string_view format,
                                   std::span<const FormatArg> args, std::string& error) {
    // Remembers where this call's output begins; on failure only what follows is removed, and the
    // caller's earlier text stays.
    const size_t start = out.size();
    auto fail = [&](const std::string& reason, size_t at) {
        std::string where = reason + " at " + std::to_string(at);
        error = where + " in \"" + std::string(format) + "\"";
        out.resize(start);
        // The format string goes out unformatted, followed by the marker and the reason, so the
        // output itself shows what went wrong.
        out.append(format);
        out.append(kErrorMarker);
        out.append(where);
        out.push_back(']');
        return false;
    };

    size_t i = 0;
    while (i < format.size()) {
        size_t brace = format.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, brace - i));
        i = brace;
        if (format[i] == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            return fail("unescaped '}' (write \"}}\")", i);
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }

        // Kept for the error messages, which give the position of the opening brace.
        const size_t itemStart = i++;
        int index;
        if (!ReadNumber(format, i, 6, index))
            return fail("expected an argument number after '{'", itemStart);
        SkipSpaces(format, i);
        int width = 0;
        bool leftAlign = false;
        if (i < format.size() && format[i] == ',') {
            ++i;
            SkipSpaces(format, i);
            if (i < format.size() && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (!ReadNumber(format, i, 4, width) || width > kMaxWidth)
                return fail("bad alignment", itemStart);
            SkipSpaces(format, i);
        }
        std::string_view spec;
        if (i < format.size() && format[i] == ':') {
            // The specification runs to the next brace of either kind, so it cannot contain one;
            // stopping at '{' leads to the unclosed error below.
            size_t specStart = ++i;
            while (i < format.size() && format[i] != '}' && format[i] != '{') ++i;
            spec = format.substr(specStart, i - specStart);
        }
        if (i >= format.size() || format[i] != '}') return fail("unclosed '{'", itemStart);
        ++i;
        // Checked once the whole item has been read, so a syntax error is reported ahead of a
        // missing argument.
        if (static_cast<size_t>(index) >= args.size())
            return fail("argument " + std::to_string(index) + " of " + std::to_string(args.size()) +
                            " given",
                        itemStart);

        // The value goes straight into the output and is measured afterwards: 42 in "{0,5}" is 2
        // long, so three spaces are inserted in front of it, or appended for "{0,-5}". A longer
        // value is not cut.
        const size_t valueStart = out.size();
        std::string reason;
        if (!AppendFormatted(out, args[index], spec, reason)) return fail(reason, itemStart);
        const size_t length = out.size() - valueStart;
        if (static_cast<size_t>(width) > length) {
            size_t pad = static_cast<size_t>(width) - length;
            if (leftAlign)
                out.append(pad, ' ');
            else
                out.insert(valueStart, pad, ' ');
        }
    }
    return true;
}

}  // namespace zuli
