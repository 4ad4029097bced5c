#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/data/TextStore.h"
#include "game/data/localstringList.h"

namespace zuli {
namespace {

TEST(TextStoreTest, KeptTextsStayWhenLaterOnesNeedNewBlocks) {
    TextStore store;
    store.Expect(8);
    const std::string_view small = store.Keep("abc");
    const std::string big(10000, 'x');  // larger than any block opened so far
    const std::string_view kept = store.Keep(big);
    const std::string_view after = store.Keep("after");
    EXPECT_EQ(small, "abc");
    EXPECT_EQ(kept, big);
    EXPECT_NE(kept.data(), big.data());
    EXPECT_EQ(after, "after");
    EXPECT_TRUE(store.Keep("").empty());
}

// Rows hold views: they must not point into the loaded text, which the loader frees, nor
// into the parser's unescaping buffer, which the next record reuses.
TEST(TextStoreTest, TextRowsOutliveTheirTextAcrossLoads) {
    localstringList texts;
    std::string text =
        "a,\"say \"\"hi\"\"\",plain,\"two\nlines\",,e,f,g,h,i,j,k,l,m\r\n"
        "b,\"x\"\"y\",second,z,,e,f,g,h,i,j,k,l,last\n";
    ASSERT_TRUE(texts.SetRow(text));
    text.assign(text.size(), '#');
    std::string more = "c,more,texts,,,,,,,,,,,end\na,\"replaced \"\"a\"\"\",,,,,,,,,,,,\n";
    ASSERT_TRUE(texts.SetRow(more));
    more.assign(more.size(), '#');

    struct Case {
        const char* key;
        const char* kr;
        const char* en;
        const char* de;
        const char* cn;
    };
    const Case cases[] = {
        {"a", "replaced \"a\"", "", "", ""},
        {"b", "x\"y", "second", "z", "last"},
        {"c", "more", "texts", "", "end"},
    };
    ASSERT_EQ(texts.Data.size(), 3u);
    for (const Case& c : cases) {
        const localstringRow* row = texts.GetRow(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->text_kr, c.kr) << c.key;
        EXPECT_EQ(row->text_en, c.en) << c.key;
        EXPECT_EQ(row->text_de, c.de) << c.key;
        EXPECT_EQ(row->text_cn, c.cn) << c.key;
    }
    EXPECT_EQ(texts.Data.front().first, "a");  // replaced in its first place
}

}  // namespace
}  // namespace zuli
