#include "game/data/CSVParser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace zuli {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

// Bytes that end a run of ordinary characters in an unquoted field.
constexpr std::array<bool, 256> MakeUnquotedStops() {
    std::array<bool, 256> stops{};
    stops[static_cast<unsigned char>(CSVReader::delimiter)] = true;
    stops[static_cast<unsigned char>(kLineFeed)] = true;
    stops[static_cast<unsigned char>(kCarriageReturn)] = true;
    return stops;
}
constexpr std::array<bool, 256> kUnquotedStops = MakeUnquotedStops();

unsigned char ByteAt(std::string_view text, size_t i) { return static_cast<unsigned char>(text[i]); }

// Length in bytes of the Unicode white-space character that starts at pos, or 0. The text is
// UTF-8; the set is that of the tables' authoring tools (tab to carriage return, space, NEL,
// no-break space and the Unicode space and separator characters).
size_t WhiteSpaceLength(std::string_view text, size_t pos) {
    const unsigned char c = ByteAt(text, pos);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    if (c < 0xC2) return 0;
    const size_t left = text.size() - pos;
    if (c == 0xC2) {
        if (left < 2) return 0;
        const unsigned char c1 = ByteAt(text, pos + 1);
        return c1 == 0x85 || c1 == 0xA0 ? 2 : 0;
    }
    if (left < 3 || c < 0xE1 || c > 0xE3) return 0;
    const unsigned char c1 = ByteAt(text, pos + 1);
    const unsigned char c2 = ByteAt(text, pos + 2);
    switch (c) {
        case 0xE1:  // U+1680
            return c1 == 0x9A && c2 == 0x80 ? 3 : 0;
        case 0xE2:  // U+2000..U+200A, U+2028, U+2029, U+202F, U+205F
            if (c1 == 0x80) return (c2 >= 0x80 && c2 <= 0x8A) || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF ? 3 : 0;
            return c1 == 0x81 && c2 == 0x9F ? 3 : 0;
        default:  // 0xE3: U+3000
            return c1 == 0x80 && c2 == 0x80 ? 3 : 0;
    }
}

// The end of an unquoted run: the delimiter or a line end; quotes and lone CRs are ordinary.
const char* ScanUnquoted(const char* at, const char* end) {
    while (at < end) {
        const unsigned char c = static_cast<unsigned char>(*at);
        if (kUnquotedStops[c] && (c != kCarriageReturn || (at + 1 < end && at[1] == kLineFeed))) break;
        ++at;
    }
    return at;
}

int CountLineFeeds(const char* from, const char* to) {
    int count = 0;
    while (const void* found = std::memchr(from, kLineFeed, static_cast<size_t>(to - from))) {
        ++count;
        from = static_cast<const char*>(found) + 1;
    }
    return count;
}

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;
constexpr uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;

// Eight bytes from at, padded past end with a byte that is neither special nor a delimiter.
uint64_t LoadWord(const char* at, const char* end) {
    uint64_t word = kOnes * 'a';
    std::memcpy(&word, at, std::min<size_t>(8, static_cast<size_t>(end - at)));
    return word;
}

// The high bit of each zero byte, exactly (no borrow between bytes).
uint64_t ZeroBytes(uint64_t x) { return ~(((x & kLowBits) + kLowBits) | x | kLowBits); }

// Bytes that the simple-line path does not handle: controls and space (line ends among them),
// the qualifier, and every non-ASCII byte (it may start Unicode white space).
uint64_t SpecialBytes(uint64_t w) {
    const uint64_t nonAscii = w & kHighBits;
    const uint64_t belowBang = ~((w | kHighBits) - kOnes * 0x21) & kHighBits;
    return nonAscii | belowBang | ZeroBytes(w ^ (kOnes * static_cast<unsigned char>(CSVReader::qualifier)));
}

}  // namespace

std::vector<std::string> CSVRecord::ToStrings() const {
    std::vector<std::string> fields;
    fields.reserve(size());
    for (size_t i = 0; i < size(); ++i) fields.emplace_back((*this)[i]);
    return fields;
}

CSVReader::CSVReader(std::string_view text) : text_(text) {
    record_.text_ = text;
    // A byte-order mark is only one at the very start.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
}

// Most table lines hold plain values only: with no quote, white space or non-ASCII byte the
// fields are exactly the runs between delimiters, found eight bytes at a time. Any other line
// is left to the general rules (returns false, nothing consumed).
bool CSVReader::NextSimpleLine() {
    if constexpr (std::endian::native != std::endian::little) return false;
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    const char* const start = begin + pos_;
    std::vector<CSVRecord::Field>& fields = record_.fields_;
    const char* fieldStart = start;
    for (const char* at = start; at < end; at += 8) {
        const uint64_t word = LoadWord(at, end);
        const uint64_t special = SpecialBytes(word);
        uint64_t delimiters = ZeroBytes(word ^ (kOnes * static_cast<unsigned char>(delimiter)));
        const char* stop = nullptr;
        if (special) {
            const int index = std::countr_zero(special) >> 3;
            stop = at + index;
            delimiters &= index == 0 ? 0 : ~0ull >> (64 - 8 * index);
        }
        while (delimiters) {
            const char* const comma = at + (std::countr_zero(delimiters) >> 3);
            fields.push_back({static_cast<size_t>(fieldStart - begin), static_cast<size_t>(comma - fieldStart), false});
            fieldStart = comma + 1;
            delimiters &= delimiters - 1;
        }
        if (!stop) continue;
        size_t lineEnd = 0;
        if (*stop == kLineFeed) {
            lineEnd = 1;
        } else if (*stop == kCarriageReturn && stop + 1 < end && stop[1] == kLineFeed) {
            lineEnd = 2;
        }
        if (lineEnd == 0 || stop == start) {
            fields.clear();
            return false;
        }
        fields.push_back({static_cast<size_t>(fieldStart - begin), static_cast<size_t>(stop - fieldStart), false});
        pos_ = static_cast<size_t>(stop - begin) + lineEnd;
        ++line_;
        ++recordNumber_;
        return true;
    }
    if (start == end) return false;
    fields.push_back({static_cast<size_t>(fieldStart - begin), static_cast<size_t>(end - fieldStart), false});
    pos_ = text_.size();
    ++recordNumber_;
    return true;
}

// Unescapes a quoted field from p (just past its opening quote) into the buffer, with any
// text after the closing quote up to the delimiter or line end. False when it gathered
// nothing, which leaves the reader at a field start ("") or at the end (an unclosed quote).
bool CSVReader::ReadQuotedField(const char*& p, const char* end) {
    std::string& chars = record_.chars_;
    const size_t fieldBegin = chars.size();
    bool closed = false;
    while (!closed) {
        const char* quote = static_cast<const char*>(std::memchr(p, qualifier, static_cast<size_t>(end - p)));
        const char* const runEnd = quote ? quote : end;
        line_ += CountLineFeeds(p, runEnd);
        chars.append(p, static_cast<size_t>(runEnd - p));
        p = runEnd;
        if (!quote) break;  // never closed: runs to the end of the text
        ++p;
        if (p < end && *p == qualifier) {
            chars.push_back(qualifier);
            ++p;
        } else {
            closed = true;
        }
    }
    if (chars.size() == fieldBegin) return false;
    if (closed) {
        // Text after the closing quote belongs to the same field; quotes there are ordinary.
        const char* const tailEnd = ScanUnquoted(p, end);
        chars.append(p, static_cast<size_t>(tailEnd - p));
        p = tailEnd;
    }
    record_.fields_.push_back({fieldBegin, chars.size() - fieldBegin, true});
    return true;
}

// Works on local pointers: stores into the record's buffers could otherwise alias the
// reader's own members and force a reload of every one of them per character.
bool CSVReader::Next() {
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    const char* p = begin + pos_;
    std::vector<CSVRecord::Field>& fields = record_.fields_;
    record_.chars_.clear();
    fields.clear();
    recordLine_ = line_;
    if (NextSimpleLine()) return true;

    // Line end at p: a line feed, or a carriage return followed by one; 0 otherwise.
    const auto lineEndLength = [end](const char* at) -> size_t {
        if (*at == kLineFeed) return 1;
        return *at == kCarriageReturn && at + 1 < end && at[1] == kLineFeed ? 2 : 0;
    };
    const auto finish = [&](bool yielded) {
        pos_ = static_cast<size_t>(p - begin);
        if (yielded) ++recordNumber_;
        return yielded;
    };

    while (true) {
        // At the start of a field: the field's buffer is empty and no quote is open.
        if (p == end) {
            if (fields.empty()) return finish(false);
            fields.push_back({0, 0, false});
            return finish(true);
        }
        if (const size_t lineEnd = lineEndLength(p)) {
            p += lineEnd;
            ++line_;
            if (!fields.empty()) {
                fields.push_back({0, 0, false});
                return finish(true);
            }
            recordLine_ = line_;  // a blank line: the record starts further down
            continue;
        }
        const char c = *p;
        if (c == delimiter) {
            fields.push_back({0, 0, false});
            ++p;
            continue;
        }
        if (c != qualifier) {
            if (const size_t ws = WhiteSpaceLength(text_, static_cast<size_t>(p - begin))) {
                p += ws;
                continue;
            }
            // An unquoted field is one contiguous run of the text.
            const char* const fieldEnd = ScanUnquoted(p + 1, end);
            fields.push_back({static_cast<size_t>(p - begin), static_cast<size_t>(fieldEnd - p), false});
            p = fieldEnd;
        } else {
            ++p;
            // The usual quoted field, closed right before a delimiter or line end with no
            // doubled quote inside, is a view as well.
            const char* const close = static_cast<const char*>(std::memchr(p, qualifier, static_cast<size_t>(end - p)));
            const char* const after = close ? close + 1 : end;
            if (close && close > p && (after == end || *after == delimiter || lineEndLength(after) != 0)) {
                line_ += CountLineFeeds(p, close);
                fields.push_back({static_cast<size_t>(p - begin), static_cast<size_t>(close - p), false});
                p = after;
            } else if (!ReadQuotedField(p, end)) {
                continue;  // nothing gathered: still at a field start, or at the end
            }
        }

        // After a field: the delimiter, a line end or the end of the text.
        if (p == end) return finish(true);
        if (*p == delimiter) {
            ++p;
            continue;
        }
        p += lineEndLength(p);
        ++line_;
        return finish(true);
    }
}

}  // namespace zuli
