/*
 * Checks the content as it ships: every pattern must have a way through, and the built bundles
 * must yield the same setup as the content folder. Both tests read through a PatternSource, so
 * only the origin of the data differs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/pattern_check/PatternCheck.h"
#include "tests/support/TestPaths.h"

namespace zuli::patterns {
namespace {

using test::ContentDir;

TEST(ShippedPatternsTest, EveryPatternHasAWayThroughAtTheTopSpeed) {
    const PatternReport report = CheckSource(FolderPatternSource(ContentDir()));
    ASSERT_TRUE(report.error.empty()) << report.error;
    // An empty list would mean that nothing was checked, so it counts as a failure.
    ASSERT_FALSE(report.verdicts.empty());
    std::string blocked;
    // Collects only the blocked and undecided lines, so a failure message names just the patterns
    // that need work.
    for (const std::string& line : report.Lines())
        if (line.find(" ok") == std::string::npos) blocked += line + "\n";
    EXPECT_TRUE(report.Ok()) << blocked;
}

// The bundles the build makes carry the same numbers as the content folder they come from.
TEST(ShippedPatternsTest, BundlesReadLikeTheContentFolder) {
    const std::string bundles = std::string(ZULI_TEST_BUILD_DIR) + "/bundles";
    std::error_code ec;
    // With the error code argument a missing folder gives false instead of an exception, and the
    // test is skipped.
    if (!std::filesystem::is_directory(bundles, ec)) GTEST_SKIP() << "this build has made no bundles";
    std::string error;
    const std::optional<PatternSource> fromBundles = BundlePatternSource(bundles, error);
    ASSERT_TRUE(fromBundles) << error;
    const PatternSource fromFolder = FolderPatternSource(ContentDir());
    TableManager a, b;
    ASSERT_TRUE(a.Load(fromFolder.tables)) << a.LastError();
    ASSERT_TRUE(b.Load(fromBundles->tables)) << b.LastError();
    const std::optional<CheckSetup> x = MakeSetup(a, fromFolder, error);
    ASSERT_TRUE(x) << error;
    const std::optional<CheckSetup> y = MakeSetup(b, *fromBundles, error);
    ASSERT_TRUE(y) << error;
    EXPECT_EQ(x->run.speed, y->run.speed);
    EXPECT_EQ(x->player.drag, y->player.drag);
    EXPECT_EQ(x->player.body.offsetY, y->player.body.offsetY);
    // Equal sizes, together with finding each type of x in y below, mean that both maps hold the
    // same types.
    ASSERT_EQ(x->looks.size(), y->looks.size());
    for (const auto& [type, look] : x->looks) {
        ASSERT_TRUE(y->looks.count(type)) << type;
        ASSERT_TRUE(look.collider && y->looks.at(type).collider) << type;
        EXPECT_EQ(look.collider->width, y->looks.at(type).collider->width) << type;
        EXPECT_EQ(look.spriteW, y->looks.at(type).spriteW) << type;
    }
}

}  // namespace
}  // namespace zuli::patterns
