/*
 * Exercises a bag that draws entries in proportion to their factors. An entry's seed is the
 * running total of the factors up to and including its slot, so a draw r from 0 to MaxSeed - 1
 * belongs to the first entry whose seed is greater than r. Keys and slots are separate: keys count
 * upwards until Reset, while freed slots are filled again. The tests read the slots through
 * Entries and compare the totals after adding and removing.
 */
#include "game/data/CustomRandomizer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace zuli {
namespace {

// A flat copy of one entry, with a memberwise == so that whole bags can be compared in one line.
struct Entry {
    int key;
    std::string value;
    int factor;
    int seed;
    bool operator==(const Entry&) const = default;
};

// The order is that of the slots, which differs from key order once freed slots have been
// refilled.
std::vector<Entry> Entries(const CustomRandomizer<std::string>& bag) {
    std::vector<Entry> entries;
    bag.ForEachEntry([&](int key, const CustomRandomizer<std::string>::Data& data) {
        entries.push_back({key, data.value, data.factor, data.seed});
    });
    return entries;
}

TEST(CustomRandomizerTest, DrawFallsIntoTheShareItLandsIn) {
    // A twin generator with the same seed tells which r the bag draws.
    engine::Random random(77);
    // The twin stays in step only while Get makes exactly one draw over the same range and nothing
    // else uses the bag's generator.
    engine::Random twin(77);
    CustomRandomizer<std::string> bag(random);
    bag.AddSeed("one", 1);
    bag.AddSeed("three", 3);
    EXPECT_EQ(Entries(bag), (std::vector<Entry>{{0, "one", 1, 1}, {1, "three", 3, 4}}));

    std::map<int, int> seenDraws;
    for (int i = 0; i < 200; ++i) {
        const int r = twin.Range(0, 4);
        ++seenDraws[r];
        std::string value;
        const int key = bag.Get(value);
        // The seeds are 1 and 4: r = 0 is below 1 and gives key 0, while 1, 2 and 3 are below 4
        // and give key 1.
        EXPECT_EQ(key, r == 0 ? 0 : 1) << "draw " << r;
        EXPECT_EQ(value, r == 0 ? "one" : "three") << "draw " << r;
    }
    EXPECT_EQ(seenDraws.size(), 4u) << "every draw 0 to 3 came up";
    EXPECT_FALSE(bag.IsEmpty());
}

TEST(CustomRandomizerTest, EqualFactorsShareEvenlyAndRemovalEmptiesTheBag) {
    engine::Random random(5);
    std::map<std::string, int> counts;
    CustomRandomizer<std::string> bag(random);
    bag.AddSeed("a", 10);
    bag.AddSeed("b", 10);
    for (int i = 0; i < 10000; ++i) {
        std::string value;
        bag.Get(value);
        ++counts[value];
    }
    // With 10000 draws the share's standard deviation is 0.005, so 0.03 leaves a margin of six.
    EXPECT_NEAR(counts["a"] / 10000.0, 0.5, 0.03);

    std::string first;
    ASSERT_NE(bag.GetAndRemove(first), -1);
    EXPECT_EQ(bag.MaxSeed(), 10);
    const std::string other = first == "a" ? "b" : "a";
    for (int i = 0; i < 50; ++i) {
        std::string value;
        bag.Get(value);
        EXPECT_EQ(value, other);
    }
    std::string second;
    bag.GetAndRemove(second);
    EXPECT_EQ(second, other);
    EXPECT_TRUE(bag.IsEmpty());
    EXPECT_EQ(bag.MaxSeed(), 0);

    // An empty bag returns -1 and leaves the caller's value as it was.
    std::string kept = "caller's";
    EXPECT_EQ(bag.Get(kept), -1);
    EXPECT_EQ(bag.GetAndRemove(kept), -1);
    EXPECT_EQ(kept, "caller's");
}

TEST(CustomRandomizerTest, KeysAreNotReusedUntilReset) {
    engine::Random random(9);
    CustomRandomizer<std::string> bag(random);
    for (const char* value : {"x", "y", "z"}) bag.AddSeed(value, 1);
    std::string value;
    while (!bag.IsEmpty()) bag.GetAndRemove(value);
    bag.AddSeed("w", 1);
    // Keys 0 to 2 went to the removed entries, so w gets 3 although the bag was empty. MaxIndex is
    // then the next key to be given out.
    EXPECT_EQ(bag.Get(value), 3);
    EXPECT_EQ(bag.MaxIndex(), 4);

    bag.Reset();
    EXPECT_TRUE(bag.IsEmpty());
    EXPECT_EQ(bag.MaxIndex(), 0);
    EXPECT_EQ(bag.MaxSeed(), 0);
    bag.AddSeed("v", 1);
    EXPECT_EQ(bag.Get(value), 0);
}

TEST(CustomRandomizerTest, AnEntryAddedAfterRemovalsTakesTheLastFreedSlot) {
    // The first removal draws over 7 parts, 5 of them for b and 2 for d, so b coming out first
    // depends on this seed.
    engine::Random random(1);
    CustomRandomizer<std::string> bag(random);
    // Factor 0 is never drawn, so the one weighted entry is the one removed.
    bag.AddSeed("a", 0);
    bag.AddSeed("b", 5);
    bag.AddSeed("c", 0);
    bag.AddSeed("d", 2);
    std::string value;
    EXPECT_EQ(Entries(bag), (std::vector<Entry>{{0, "a", 0, 0}, {1, "b", 5, 5}, {2, "c", 0, 5}, {3, "d", 2, 7}}));

    // Remove b, then d (now the only weighted entry): slots 1 and 3 are free, 3 freed last.
    EXPECT_EQ(bag.GetAndRemove(value), 1);
    // Removing b takes its 5 off the totals behind it: c falls from 5 to 0 and d from 7 to 2.
    EXPECT_EQ(Entries(bag), (std::vector<Entry>{{0, "a", 0, 0}, {2, "c", 0, 0}, {3, "d", 2, 2}}));
    EXPECT_EQ(bag.GetAndRemove(value), 3);
    EXPECT_EQ(value, "d");

    bag.AddSeed("e", 4);  // takes slot 3
    bag.AddSeed("f", 1);  // takes slot 1
    bag.AddSeed("g", 3);  // a new slot at the end
    // In slot order the factors are 0, 1, 0, 4 and 3, which gives the totals 0, 1, 1, 5 and 8.
    EXPECT_EQ(Entries(bag), (std::vector<Entry>{
                                {0, "a", 0, 0}, {5, "f", 1, 1}, {2, "c", 0, 1}, {4, "e", 4, 5}, {6, "g", 3, 8}}));
    EXPECT_EQ(bag.MaxSeed(), 8);
}

// Refilled entries land in freed slots in reverse order of freeing; each must still get its
// own share rather than the running total at the time it was added.
TEST(CustomRandomizerTest, ARefilledBagDrawsEveryEntryEvenly) {
    engine::Random random(8);
    CustomRandomizer<std::string> bag(random);
    // From the second round on, the entries land in freed slots.
    for (int round = 0; round < 20; ++round) {
        for (const char* value : {"x", "y", "z"}) bag.AddSeed(value, 1);
        std::vector<Entry> entries = Entries(bag);
        ASSERT_EQ(entries.size(), 3u);
        // With three factors of 1 the totals must be 1, 2, 3 by slot, whichever value sits where.
        for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].seed, static_cast<int>(i) + 1) << round;

        std::map<std::string, int> counts;
        for (int i = 0; i < 3000; ++i) {
            std::string value;
            bag.Get(value);
            ++counts[value];
        }
        for (const char* value : {"x", "y", "z"}) EXPECT_NEAR(counts[value] / 3000.0, 1.0 / 3, 0.05) << round;

        std::string value;
        while (!bag.IsEmpty()) bag.GetAndRemove(value);
    }
}

TEST(CustomRandomizerTest, OnlyZeroFactorsDrawNothing) {
    engine::Random random(3);
    CustomRandomizer<int> bag(random);
    // IsEmpty looks at entries and not at weight: the bag holds one entry, but with a total of 0
    // there is nothing to draw.
    bag.AddSeed(42, 0);
    int value = -7;
    EXPECT_EQ(bag.Get(value), -1);
    EXPECT_EQ(value, -7);
    EXPECT_FALSE(bag.IsEmpty());
}

}  // namespace
}  // namespace zuli
