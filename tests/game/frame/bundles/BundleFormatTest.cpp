/*
 * Checks the bundle file format and the stream, catalogue, compression and manifest code around
 * it, mostly by writing sound data, damaging it in one place and looking for the matching words in
 * the error. AssetBundle::Open checks the header and the table of contents; payload damage shows
 * only in Find or VerifyAll, so a bundle that opens can still hold a bad entry. The remote
 * catalogue carries the same entries as the local one, but deflated.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/frame/bundles/AssetBundle.h"
#include "game/frame/bundles/BinaryStream.h"
#include "game/frame/bundles/BundleCatalog.h"
#include "game/frame/bundles/BundleManifest.h"
#include "game/frame/bundles/RawDeflate.h"
#include "tests/game/frame/bundles/BundleTestKit.h"

using namespace zuli;

namespace {

std::string Text(std::span<const uint8_t> bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// Overwrites four bytes in place, low byte first; the caller must make sure that at + 4 does not
// pass the end.
void PutUInt32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(AssetBundleTest, RoundTripFindsPayloadsIgnoringCase) {
    const auto bytes = testkit::MakeBundle({{"Tables/speedFile.txt", "1,0,300"}, {"Empty.txt", ""}, {"Art/Coin.svg", "<svg/>"}});
    std::string error;
    auto bundle = AssetBundle::Open(bytes, error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->entries().size(), 3u);
    ASSERT_TRUE(bundle->Find("tables/SPEEDFILE.TXT"));
    EXPECT_EQ(Text(*bundle->Find("tables/SPEEDFILE.TXT")), "1,0,300");
    ASSERT_TRUE(bundle->Find("Empty.txt"));
    EXPECT_TRUE(bundle->Find("Empty.txt")->empty());
    EXPECT_FALSE(bundle->Find("Tables/speed.txt"));
    EXPECT_TRUE(bundle->VerifyAll(error)) << error;
}

TEST(AssetBundleTest, DamagedFilesAreRefusedWithAReason) {
    const std::vector<uint8_t> good = testkit::MakeBundle({{"a.txt", "alpha"}, {"b.txt", "beta"}});
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* expected;  // part of the error
    };
    // The offsets follow the header: version at 4, entry count at 12, length of the table of
    // contents at 16, the table itself from 24. Each damage is done to a fresh copy, and the
    // expected text tells which check has to catch it.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "truncated header"},
        {"cut inside the header", [](auto& b) { b.resize(10); }, "truncated header"},
        {"bad magic", [](auto& b) { b[0] = 'X'; }, "bad magic"},
        {"future version", [](auto& b) { PutUInt32(b, 4, 9); }, "unsupported format version 9"},
        {"cut at the end", [](auto& b) { b.pop_back(); }, "truncated"},
        {"bytes appended", [](auto& b) { b.push_back(0); }, "wrong size"},
        {"table of contents too long", [](auto& b) { PutUInt32(b, 16, 1u << 30); }, "runs past the end"},
        {"table of contents changed", [](auto& b) { b[24 + 2] ^= 0x20; }, "checksum mismatch"},
        {"huge entry count", [](auto& b) { PutUInt32(b, 12, 0xFFFFFFFF); }, "does not fit"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        std::string error;
        EXPECT_FALSE(AssetBundle::Open(bytes, error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

TEST(AssetBundleTest, DamagedPayloadIsRefusedWhenAskedFor) {
    std::vector<uint8_t> bytes = testkit::MakeBundle({{"a.txt", "alpha"}, {"b.txt", "beta"}});
    bytes[bytes.size() - 1] ^= 1;  // last byte of "beta"
    std::string error;
    auto bundle = AssetBundle::Open(bytes, error);
    ASSERT_TRUE(bundle) << error;  // the layout is sound
    EXPECT_TRUE(bundle->Find("a.txt"));
    EXPECT_FALSE(bundle->Find("b.txt", &error));
    EXPECT_NE(error.find("\"b.txt\" is damaged"), std::string::npos) << error;
    EXPECT_FALSE(bundle->VerifyAll(error));
}

TEST(AssetBundleTest, EveryTruncationAndEveryByteFlipIsCaughtWithoutOverRead) {
    const std::vector<uint8_t> good = testkit::MakeBundle({{"x/one.json", "{\"a\":1}"}, {"two.svg", "<svg></svg>"}});
    // Stops one short of the full size; each shorter prefix has to be refused by Open, not later.
    for (size_t size = 0; size < good.size(); ++size) {
        std::string error;
        EXPECT_FALSE(AssetBundle::Open(std::vector<uint8_t>(good.begin(), good.begin() + size), error)) << size;
    }
    for (size_t at = 0; at < good.size(); ++at) {
        std::vector<uint8_t> bytes = good;
        // Flips two bits. Damage to the header or the table should stop Open, while damage to a
        // payload passes Open and has to be caught by VerifyAll.
        bytes[at] ^= 0x41;
        std::string error;
        auto bundle = AssetBundle::Open(bytes, error);
        if (bundle) {
            EXPECT_FALSE(bundle->VerifyAll(error)) << "flip at byte " << at << " went unnoticed";
        }
    }
}

TEST(AssetBundleTest, LoadMapsTheFile) {
    const auto folder = testkit::FreshFolder("bundle");
    testkit::WriteFile(folder / "fonts.bundle", testkit::MakeBundle({{"Fonts/A.ttf", std::string(100000, 'f')}}));
    std::string error;
    auto bundle = AssetBundle::Load(folder / "fonts.bundle", error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->Find("fonts/a.ttf")->size(), 100000u);
    EXPECT_FALSE(AssetBundle::Load(folder / "missing.bundle", error));
    EXPECT_NE(error.find("missing.bundle"), std::string::npos) << error;
}

// Reads the resident memory backed by files, in kB, from the process status that Linux provides;
// the number starts after the eight characters of the label. Gives -1 when the line cannot be
// found.
long FileBackedResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssFile:", 0) == 0) return std::strtol(line.c_str() + 8, nullptr, 10);
    return -1;
}

// A mapped payload read through for its check leaves the resident size again; read by its
// user, it is the file's bytes all the same.
TEST(AssetBundleTest, ACheckedPayloadIsNotKeptResident) {
    const auto folder = testkit::FreshFolder("bundle-pages");
    std::string big(16 << 20, '\0');
    // A changing pattern rather than one repeated byte, so that a page read back as zeros or taken
    // from its neighbour would differ from the source.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 >> 7);
    testkit::WriteFile(folder / "fonts.bundle", testkit::MakeBundle({{"Fonts/Big.ttc", big}}));
    std::string error;
    auto bundle = AssetBundle::Load(folder / "fonts.bundle", error);
    ASSERT_TRUE(bundle) << error;
    // Only file-backed pages are counted, so the 16 MB string in ordinary memory does not disturb
    // the figures.
    const long before = FileBackedResidentKb();
    const auto bytes = bundle->Find("Fonts/Big.ttc", &error);
    ASSERT_TRUE(bytes) << error;
    // The limit of 2048 kB is an eighth of the 16384 kB payload. This has to be measured before
    // the next check, because comparing the bytes brings the pages back in.
    EXPECT_LT(FileBackedResidentKb() - before, 2048) << "16 MB checked, still resident";
    EXPECT_EQ(Text(*bytes), big);
}

TEST(BinaryReaderTest, ReadsStopAtTheEndAndTheFirstErrorSticks) {
    struct Case {
        bool string;  // else an Int32
        std::vector<uint8_t> data;
        const char* expected;
    };
    // A string length is stored seven bits to a byte. Five bytes carry 35 bits, so the fifth may
    // only use its low four: 0x0F there gives 4294967295, a legal length with no data behind it,
    // while 0x7F overflows.
    const Case cases[] = {
        {false, {1, 2, 3}, "unexpected end of data at byte 0 reading n"},
        {true, {0x05, 'a', 'b'}, "unexpected end of data at byte 1 reading s"},               // 5 claimed, 2 there
        {true, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "bad string length"},                          // over 32 bits
        {true, {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, "bad string length"},                    // six groups
        {true, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, "unexpected end of data at byte 5 reading s"}, // 4 GiB claimed
    };
    for (const Case& c : cases) {
        BinaryReader r(c.data);
        if (c.string) r.ReadString("s");
        else r.ReadInt32("n");
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error().find(c.expected), std::string::npos) << r.error();
        // After an error a read gives 0 and the first message stays, so a parser can read on and
        // check once at the end.
        EXPECT_EQ(r.ReadUInt32("later"), 0u);
        EXPECT_NE(r.error().find(c.expected), std::string::npos) << "first error kept";
    }
}

TEST(BinaryReaderTest, StringLengthsRoundTripInSevenBitGroups) {
    // 127 is the largest length that fits one byte, 128 the first to need two, and 16384 (2 to the
    // 14th) the first to need three.
    for (size_t length : {0u, 1u, 127u, 128u, 300u, 16384u}) {
        BinaryWriter w;
        w.WriteString(std::string(length, 'k'));
        BinaryReader r(w.bytes());
        EXPECT_EQ(r.ReadString("s").size(), length);
        EXPECT_TRUE(r.ok()) << r.error();
        EXPECT_EQ(r.remaining(), 0u);
    }
    BinaryWriter w;
    w.WriteString(std::string(300, 'k'));
    EXPECT_EQ(w.bytes()[0], 0xAC);  // 300 = 0b10_0101100: low group first, high bit set
    EXPECT_EQ(w.bytes()[1], 0x02);
}

BundleCatalogFile SampleCatalog() {
    BundleCatalogFile catalog;
    catalog.hash = 0xDEADBEEF;
    catalog.entries = {{"tables.bundle", 123, 2, {"Assets/Bundles/Tables/speedFile.txt"}},
                       {"ui/menu.bundle", 9, 1, {"Assets/Bundles/Prefab/UI/HeadUp.json", "Assets/Bundles/b"}}};
    return catalog;
}

TEST(BundleCatalogTest, BothCataloguesRoundTrip) {
    const BundleCatalogFile catalog = SampleCatalog();
    std::string error;
    const auto local = ParseLocalCatalog(WriteLocalCatalog(catalog), error);
    ASSERT_TRUE(local) << error;
    EXPECT_EQ(local->entries, catalog.entries);
    const auto remote = ParseRemoteCatalog(WriteRemoteCatalog(catalog), error);
    ASSERT_TRUE(remote) << error;
    EXPECT_EQ(remote->entries, catalog.entries);
    EXPECT_EQ(remote->hash, 0xDEADBEEFu);
    // Pins the first four bytes as they lie in the file; a changed magic or byte order could still
    // round trip above and would show only here.
    const auto head = WriteLocalCatalog(catalog);
    EXPECT_EQ(std::vector<uint8_t>(head.begin(), head.begin() + 4), (std::vector<uint8_t>{0x42, 0x86, 0x31, 0x75}));
}

TEST(BundleCatalogTest, DamagedCataloguesAreRefused) {
    std::vector<uint8_t> wrongMagic = WriteLocalCatalog(SampleCatalog());
    wrongMagic[0] ^= 1;
    // The writer takes the name as it is; the parser is the one that refuses it.
    std::vector<uint8_t> badName = WriteLocalCatalog({0, 0, 0, {{"../up.bundle", 1, 1, {}}}});
    std::vector<uint8_t> hugeCount = WriteLocalCatalog(SampleCatalog());
    // The entry count sits at byte 12. 0x7FFFFFFF is the largest positive Int32, so a test for
    // negative counts alone would not stop it.
    PutUInt32(hugeCount, 12, 0x7FFFFFFF);
    std::vector<uint8_t> cut = WriteLocalCatalog(SampleCatalog());
    cut.resize(cut.size() - 3);
    BinaryWriter plainRemote;  // a right magic, but not compressed
    // Two Int32 make 8 bytes, enough to pass the length check, so the refusal comes from
    // inflating.
    plainRemote.WriteInt32(kRemoteCatalogMagic);
    plainRemote.WriteInt32(0);
    // This inflates without trouble, so the refusal has to come from the magic inside, which
    // differs between the two catalogues.
    std::vector<uint8_t> remoteWithLocalMagic = RawDeflate(WriteLocalCatalog(SampleCatalog()));
    std::vector<uint8_t> remoteCut = WriteRemoteCatalog(SampleCatalog());
    remoteCut.resize(remoteCut.size() / 2);

    struct Case {
        const char* what;
        bool remote;
        std::vector<uint8_t> bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"local, wrong magic", false, wrongMagic, "Inner data is corrupted"},
        {"local, unsafe bundle name", false, badName, "bad bundle name"},
        {"local, count beyond the data", false, hugeCount, "does not fit"},
        {"local, cut short", false, cut, "unexpected end of data"},
        {"remote, under 8 bytes", true, {1, 2, 3}, "Data too short"},
        {"remote, not deflated", true, plainRemote.bytes(), "compressed data"},
        {"remote, wrong magic", true, remoteWithLocalMagic, "Inner data is corrupted"},
        {"remote, cut short", true, remoteCut, "compressed data ends early"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto parsed = c.remote ? ParseRemoteCatalog(c.bytes, error) : ParseLocalCatalog(c.bytes, error);
        EXPECT_FALSE(parsed) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

TEST(BundleCatalogTest, BundleNamesMustStayInsideTheBundleFolder) {
    // Accepted names are relative, with single forward slashes between their parts. Refused are
    // the empty name, a leading, doubled or trailing slash, dot parts, a backslash, a colon and a
    // control character (the tab in the last case).
    const std::pair<const char*, bool> cases[] = {
        {"tables.bundle", true}, {"ui/menu.bundle", true}, {"", false},          {"/abs", false},
        {"a//b", false},         {"../x", false},          {"a/./b", false},     {"a\\b", false},
        {"c:x", false},          {"dir/", false},          {"tab\there", false},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(IsSafeBundleName(name), safe) << name;
}

TEST(RawDeflateTest, InflateRefusesBombsAndTrailingBytes) {
    // A mebibyte of zeros packs very small, so the packed size says little about the result; the
    // limit has to act on the output.
    const std::vector<uint8_t> zeros(1 << 20, 0);
    const std::vector<uint8_t> packed = RawDeflate(zeros);
    std::string error;
    EXPECT_EQ(RawInflate(packed, error)->size(), zeros.size());
    EXPECT_FALSE(RawInflate(packed, error, 1000));
    EXPECT_NE(error.find("larger than 1000"), std::string::npos) << error;
    std::vector<uint8_t> trailing = packed;
    // A deflate stream marks its own last block, so the extra byte lies outside it and would go
    // unnoticed if nothing looked for it.
    trailing.push_back(7);
    EXPECT_FALSE(RawInflate(trailing, error));
    EXPECT_NE(error.find("after the end"), std::string::npos) << error;
}

TEST(BundleManifestTest, ParsesAndRefusesBadEntries) {
    BundleManifest manifest;
    manifest.bundles.push_back({"ui.bundle", Hash128::Of(testkit::Bytes("x")), {"art.bundle"}});
    std::string error;
    const auto back = BundleManifest::Parse(manifest.ToJson(), error);
    ASSERT_TRUE(back) << error;
    ASSERT_NE(back->Find("UI.BUNDLE"), nullptr);
    EXPECT_EQ(back->Find("ui.bundle")->hash, manifest.bundles[0].hash);
    EXPECT_EQ(back->Find("ui.bundle")->dependencies, std::vector<std::string>{"art.bundle"});

    // The entries are well formed apart from the one field under test, so the message tells which
    // check refused them.
    const std::pair<const char*, const char*> bad[] = {
        {"[]", "no \"bundles\" array"},
        {"{\"bundles\":[{\"name\":\"../x\",\"hash\":\"00000000000000000000000000000000\"}]}", "bad bundle name"},
        {"{\"bundles\":[{\"name\":\"a\",\"hash\":\"xyz\"}]}", "not 32 hex digits"},
        {"{\"bundles\":[{\"name\":\"a\",\"hash\":\"00000000000000000000000000000000\",\"dependencies\":[\"/x\"]}]}",
         "bad dependency"},
        {"{\"bundles\":", "not valid JSON"},
    };
    for (const auto& [json, expected] : bad) {
        EXPECT_FALSE(BundleManifest::Parse(json, error)) << json;
        EXPECT_NE(error.find(expected), std::string::npos) << json << ": " << error;
    }
}

}  // namespace
