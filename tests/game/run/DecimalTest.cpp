/*
 * Checks the decimal type that holds the score. A float is first rounded to seven significant
 * digits and then added as an exact fixed-point number, so many small terms do not drift. Turning
 * the value into an integer cuts off the fraction, and results beyond the range stop at its ends.
 */
#include "game/run/Decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace zuli {
namespace {

Decimal Sum(const std::vector<float>& terms) {
    Decimal d;
    for (float t : terms) d += Decimal::FromFloat(t);
    return d;
}

TEST(DecimalTest, FloatTermsAddAsTheirSevenDigitDecimals) {
    struct Case {
        std::vector<float> terms;
        const char* exact;
    };
    // Rounding comes before the sum, so the error in the float 0.1 is gone and ten of them make
    // exactly 1. The ninth decimal is the smallest kept: 5e-10 rounds up to it and 1e-10 is lost.
    // NaN counts as zero, so one bad term does not spoil the total.
    const Case cases[] = {
        {{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, "1"},
        {{0.1f}, "0.1"},
        {{1.0f / 3}, "0.3333333"},
        {{2.0f / 3}, "0.6666667"},
        {{123456.789f}, "123456.8"},
        {{16777217.0f}, "16777220"},  // the float is 16777216, seven digits round it up
        {{0.08333334f, 0.08333334f}, "0.16666668"},
        {{-2.5f, 1.0f}, "-1.5"},
        {{5e-10f}, "0.000000001"},
        {{1e-10f}, "0"},
        {{0.0f}, "0"},
        {{std::numeric_limits<float>::quiet_NaN(), 2.0f}, "2"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sum(c.terms).ToString(), c.exact) << c.exact;
}

TEST(DecimalTest, ExactWhereFloatAdditionDrifts) {
    float f = 0;
    Decimal d;
    for (int i = 0; i < 1000; ++i) {
        f += 0.1f;
        d += Decimal::FromFloat(0.1f);
    }
    // The same thousand terms miss 100 in plain float arithmetic, which shows that the exact
    // result below is owed to Decimal.
    EXPECT_NE(f, 100.0f);
    EXPECT_EQ(d, Decimal::FromInt(100));
}

TEST(DecimalTest, TruncatesAndGroupsForDisplayAndServer) {
    struct Case {
        Decimal value;
        int32_t toInt32;
        const char* grouped;
    };
    // The fraction is cut toward zero, so -1234.9 becomes -1234. Beyond 32 bits the integer is
    // clamped, while the grouped text still shows the full value.
    const Case cases[] = {
        {Decimal::FromFloat(1234567.8f), 1234568, "1,234,568"},  // seven digits first
        {Decimal::FromFloat(123456.7f) + Decimal::FromFloat(0.5f), 123457, "123,457"},
        {Decimal::FromFloat(-2.5f), -2, "-2"},
        {Decimal::FromFloat(-1234.9f), -1234, "-1,234"},
        {Decimal::FromFloat(999.99f), 999, "999"},
        {Decimal(), 0, "0"},
        {Decimal::FromInt(3'000'000'000LL), std::numeric_limits<int32_t>::max(), "3,000,000,000"},
        {Decimal::FromInt(-3'000'000'000LL), std::numeric_limits<int32_t>::min(), "-3,000,000,000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToInt32(), c.toInt32) << c.grouped;
        EXPECT_EQ(c.value.ToGroupedString(), c.grouped);
    }
}

TEST(DecimalTest, SaturatesInsteadOfWrapping) {
    Decimal d = Decimal::FromFloat(std::numeric_limits<float>::infinity());
    d += Decimal::FromFloat(1e30f);
    EXPECT_EQ(d.Units(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(d.ToInt32(), std::numeric_limits<int32_t>::max());
    Decimal n = Decimal::FromFloat(-1e30f);
    n += Decimal::FromFloat(-1e30f);
    EXPECT_EQ(n.Units(), std::numeric_limits<int64_t>::min());
    // The lowest 64-bit value has no positive counterpart, so printing it cannot simply negate it
    // first.
    EXPECT_FALSE(n.ToString().empty());
}

}  // namespace
}  // namespace zuli
