#pragma once

#include <cstdint>
#include <string>

namespace zuli {

// An exact decimal for the run's score: a 64-bit count of billionths. A float term is first
// turned into the decimal of its 7 significant digits (as a float-to-decimal conversion does)
// and then added exactly, so 0.1f added ten times is exactly 1.
class Decimal {
public:
    static constexpr int64_t kScale = 1'000'000'000;

    constexpr Decimal() = default;
    static constexpr Decimal FromUnits(int64_t units) { return Decimal(units); }
    static Decimal FromInt(int64_t value);
    // The float rounded to 7 significant digits; terms below a billionth round to billionths.
    // NaN gives 0 and infinities saturate, so one bad term cannot wreck a run's score.
    static Decimal FromFloat(float value);

    int64_t Units() const { return units_; }
    // Saturates at the ends of the range instead of wrapping.
    Decimal& operator+=(Decimal other);
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend bool operator==(Decimal, Decimal) = default;
    friend auto operator<=>(Decimal, Decimal) = default;

    // Truncated toward zero, clamped to the 32-bit range (the value the server gets).
    int32_t ToInt32() const;
    int64_t Truncate() const { return units_ / kScale; }
    // The exact value with no trailing zeros: "1", "0.25", "-3.5".
    std::string ToString() const;
    // The whole part with digit grouping, as the heads-up display shows it: "1,234,567".
    std::string ToGroupedString() const;
    // Writes ToGroupedString into out without growing it past its capacity when it fits.
    void FormatGrouped(std::string& out) const;

private:
    constexpr explicit Decimal(int64_t units) : units_(units) {}
    int64_t units_ = 0;
};

}  // namespace zuli
