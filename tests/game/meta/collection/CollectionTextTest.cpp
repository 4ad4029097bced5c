#include <gtest/gtest.h>

#include "game/meta/collection/CollectionText.h"

namespace zuli {
namespace {

// The collection's bonus totals as the bottom bar writes them: the rate cut, never rounded,
// to a whole percent (floats such as 1.15f are a hair below their decimal), the time with two
// decimals.
TEST(CollectionTextTest, TheRateIsCutToAWholePercentAndTheTimeHasTwoDecimals) {
    struct Rate {
        float rate;
        const char* shown;
    };
    const Rate rates[] = {{1.0f, "x100%"}, {1.15f, "x115%"}, {1.999f, "x199%"}, {1.22f, "x122%"}, {2.5f, "x250%"}};
    for (const Rate& r : rates) EXPECT_EQ(CollectionText::Rate(r.rate), r.shown) << r.rate;

    struct Time {
        float seconds;
        const char* shown;
    };
    const Time times[] = {{0.0f, "+0.00"}, {5.0f, "+5.00"}, {1.5f, "+1.50"}, {0.25f, "+0.25"}};
    for (const Time& t : times) EXPECT_EQ(CollectionText::AddTime(t.seconds), t.shown) << t.seconds;
}

}  // namespace
}  // namespace zuli
