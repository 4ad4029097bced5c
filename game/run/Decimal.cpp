/*
 * Does fixed-point arithmetic on a 64-bit count of billionths, so sums carry no binary rounding
 * error. FromInt and FromFloat bring values into that unit, and operator+= adds them, stopping at
 * the ends of the range. The output methods split the count into whole part and fraction again
 * using integer operations.
 */
#include "game/run/Decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zuli {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    // Overflow needs two operands of the same sign, so the sign of b alone tells which end was
    // passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kMax : kMin;
    return r;
}

// 10^n for 0 <= n <= 18.
int64_t Pow10(int n) {
    int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

}  // namespace

Decimal Decimal::FromInt(int64_t value) {
    int64_t r = 0;
    if (__builtin_mul_overflow(value, kScale, &r)) return Decimal(value > 0 ? kMax : kMin);
    return Decimal(r);
}

Decimal Decimal::FromFloat(float value) {
    if (std::isnan(value) || value == 0.0f) return Decimal();
    if (std::isinf(value)) return Decimal(value > 0 ? kMax : kMin);
    // "d.dddddde±x": the correctly rounded 7 significant digits of the float's exact value.
    char buf[32];
    // For 0.1f the text is "1.000000e-01": digits become 1000000, the exponent -1 and shift 2,
    // which gives 100000000 billionths.
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(std::fabs(value)));
    int64_t digits = 0;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits = digits * 10 + (*p - '0');
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // value = digits * 10^(exponent - 6); in billionths that is digits * 10^(exponent + 3).
    const int shift = exponent + 3;
    int64_t units = 0;
    if (shift >= 0) {
        if (shift > 18 || __builtin_mul_overflow(digits, Pow10(shift), &units)) units = kMax;
    } else if (shift >= -18) {
        const int64_t div = Pow10(-shift);
        units = digits / div;
        if ((digits % div) * 2 >= div) ++units;  // half away from zero
    }
    // units is never negative here and at most kMax, so negating it cannot overflow.
    return Decimal(value < 0 ? -units : units);
}

Decimal& Decimal::operator+=(Decimal other) {
    units_ = SaturatingAdd(units_, other.units_);
    return *this;
}

int32_t Decimal::ToInt32() const {
    const int64_t whole = Truncate();
    if (whole > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (whole < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

std::string Decimal::ToString() const {
    const bool negative = units_ < 0;
    // Work on the magnitude as unsigned so the most negative value does not overflow.
    const uint64_t mag = negative ? 0 - static_cast<uint64_t>(units_) : static_cast<uint64_t>(units_);
    const uint64_t whole = mag / kScale;
    uint64_t frac = mag % kScale;
    std::string out = negative ? "-" : "";
    out += std::to_string(whole);
    if (frac != 0) {
        char digits[10];
        // The padding keeps leading zeros: 50000000 billionths become "050000000" and, once
        // trimmed, ".05".
        std::snprintf(digits, sizeof digits, "%09llu", static_cast<unsigned long long>(frac));
        int len = 9;
        while (len > 0 && digits[len - 1] == '0') --len;
        out += '.';
        out.append(digits, static_cast<size_t>(len));
    }
    return out;
}

void Decimal::FormatGrouped(std::string& out) const {
    out.clear();
    const int64_t whole = Truncate();
    uint64_t mag = whole < 0 ? 0 - static_cast<uint64_t>(whole) : static_cast<uint64_t>(whole);
    char buf[32];
    int pos = sizeof buf;
    int count = 0;
    // Digits are written from the back of the buffer, with a comma before every fourth one. The
    // loop body runs once even for 0, so zero prints as "0".
    do {
        if (count > 0 && count % 3 == 0) buf[--pos] = ',';
        buf[--pos] = static_cast<char>('0' + mag % 10);
        mag /= 10;
        ++count;
    } while (mag != 0);
    // The sign comes from the truncated value, so -0.5 prints as "0" and not "-0".
    if (whole < 0) buf[--pos] = '-';
    out.append(buf + pos, sizeof buf - static_cast<size_t>(pos));
}

std::string Decimal::ToGroupedString() const {
    std::string out;
    FormatGrouped(out);
    return out;
}

}  // namespace zuli
