/*
 * Covers the text helper that joins values, groups digits and fills numbered placeholders. Results
 * live in a ring of kRing reused buffers, so the tests check both the text and how long a result
 * may be held. Format errors appear in the returned text and also go to a logger when one is set.
 */
#include "game/frame/utilities/SB.h"

#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Logger.h"

namespace zuli {
namespace {

TEST(SBTest, NumberStrGroupsDigitsAndWritesZeroAsZero) {
    struct Case {
        FormatArg value;
        const char* expected;
    };
    // Halves round away from zero, so 2.5 gives 3 and -1234.5 gives -1,235, and -0.4 loses its
    // sign along with its fraction. INT64_MIN is included because its magnitude does not fit in an
    // int64_t.
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {-1, "-1"},
        {999, "999"},
        {1000, "1,000"},
        {-1234, "-1,234"},
        {12345, "12,345"},
        {1234567, "1,234,567"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
        {int64_t{INT64_MIN}, "-9,223,372,036,854,775,808"},
        {0.4, "0"},
        {-0.4, "0"},
        {2.5, "3"},
        {1234.5f, "1,235"},
        {-1234.5, "-1,235"},
    };
    for (const Case& c : cases) {
        // SB::NumberStr takes any one value; FormatArg stands for them all here.
        EXPECT_EQ(SB::FormatArgs(SB::kNumberFormat, std::span(&c.value, 1)), c.expected)
            << c.expected;
    }
    EXPECT_EQ(SB::NumberStr(12345), "12,345");
    EXPECT_EQ(SB::NumberStr(int64_t{-1234}), "-1,234");
    EXPECT_EQ(SB::NumberStr(0u), "0");
    EXPECT_EQ(SB::NumberStr(0.0f), "0");
}

TEST(SBTest, StrJoinsTextForms) {
    EXPECT_EQ(SB::Str(), "");
    EXPECT_EQ(SB::Str("x", 3, 0.5f, ' ', true, std::string(" end")), "x30.5 True end");
    EXPECT_EQ(SB::Str(std::string_view("level "), 12u, "/", -1.25), "level 12/-1.25");
}

TEST(SBTest, FormatStr) {
    EXPECT_EQ(SB::FormatStr("{0:N2}", 12.345), "12.35");
    EXPECT_EQ(SB::FormatStr("{1} of {0:N0}", 1234567, "x"), "x of 1,234,567");
    EXPECT_EQ(SB::FormatStr("{{{0}}}", 3), "{3}");
}

TEST(SBTest, ResultsNestAsArguments) {
    EXPECT_EQ(SB::Str(SB::NumberStr(1234), " / ", SB::NumberStr(5678)), "1,234 / 5,678");
    EXPECT_EQ(SB::FormatStr(SB::Str("{0}", "-{1}"), 1, 2), "1-2");
    // Every buffer of the ring is an argument here.
    EXPECT_EQ(SB::Str(SB::NumberStr(1), SB::NumberStr(2), SB::NumberStr(3), SB::NumberStr(4),
                      SB::NumberStr(5), SB::NumberStr(6), SB::NumberStr(7), SB::NumberStr(8)),
              "12345678");
    // The reference points into a ring buffer, and the next call must take another one. It is
    // overwritten once the ring comes round, so longer use needs a copy.
    const std::string& held = SB::NumberStr(1000);
    SB::Str("other");
    EXPECT_EQ(held, "1,000");
}

TEST(SBTest, SteadyUseReusesTheSameBuffers) {
    std::set<const char*> buffers;
    // One call per buffer gives each its capacity first; the texts below are shorter, so no buffer
    // has to reallocate and change its data() address.
    for (size_t i = 0; i < SB::kRing; ++i) SB::Str("warm up a buffer with some length: ", i);
    for (int i = 0; i < 200; ++i) buffers.insert(SB::FormatStr("{0:N2} / {1}", i * 1.5, i).data());
    EXPECT_LE(buffers.size(), SB::kRing);
}

TEST(SBTest, MalformedFormatIsMarkedAndLogged) {
    std::vector<std::string> errors;
    engine::Logger logger([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    SB::SetLogger(&logger);
    // Two arguments allow indexes 0 and 1 only. The brace of {2} is the character at offset 7,
    // counting from 0.
    EXPECT_EQ(SB::FormatStr("{0} of {2}", 1, 2),
              "{0} of {2} [format error: argument 2 of 2 given at 7]");
    SB::SetLogger(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("{0} of {2}"), std::string::npos) << errors[0];

    // Without a logger the error is still marked in the text, and the count of logged errors stays
    // at one.
    EXPECT_EQ(SB::FormatStr("{0"), "{0 [format error: unclosed '{' at 0]");
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace zuli
