#include "game/data/CSVParser.h"

#include <algorithm>
#include <array>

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

}  // namespace

std::vector<std::string> CSVRecord::ToStrings() const {
    std::vector<std::string> fields;
    fields.reserve(size());
    for (size_t i = 0; i < size(); ++i) fields.emplace_back((*this)[i]);
    return fields;
}

CSVReader::CSVReader(std::string_view text) : text_(text) {
    // A byte-order mark is only one at the very start.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
}

void CSVReader::EndField() {
    record_.ends_.push_back(record_.chars_.size());
    fieldStart_ = record_.chars_.size();
}

bool CSVReader::Next() {
    record_.chars_.clear();
    record_.ends_.clear();
    fieldStart_ = 0;
    recordLine_ = line_;
    bool inQuote = false;
    const size_t n = text_.size();

    while (true) {
        if (pos_ >= n) {
            // The last field stands even when empty once the record has a field; an empty
            // buffer alone (an empty or unclosed quote on its own) yields nothing.
            if (!record_.empty() || record_.chars_.size() > fieldStart_) EndField();
            if (record_.empty()) return false;
            ++recordNumber_;
            return true;
        }

        const char c = text_[pos_];
        const bool lineFeed = c == kLineFeed;
        if (lineFeed || (c == kCarriageReturn && pos_ + 1 < n && text_[pos_ + 1] == kLineFeed)) {
            const size_t length = lineFeed ? 1 : 2;
            ++line_;
            if (inQuote) {
                Append(pos_, pos_ + length);
                pos_ += length;
                continue;
            }
            pos_ += length;
            if (!record_.empty() || record_.chars_.size() > fieldStart_) EndField();
            if (!record_.empty()) {
                ++recordNumber_;
                return true;
            }
            recordLine_ = line_;  // a blank line: the record starts further down
            continue;
        }

        if (!inQuote && record_.chars_.size() == fieldStart_) {
            // Start of a field.
            if (c == qualifier) {
                inQuote = true;
                ++pos_;
                continue;
            }
            if (c == delimiter) {
                EndField();
                ++pos_;
                continue;
            }
            if (const size_t ws = WhiteSpaceLength(text_, pos_)) {
                pos_ += ws;
                continue;
            }
        }

        if (inQuote) {
            if (c == qualifier) {
                if (pos_ + 1 < n && text_[pos_ + 1] == qualifier) {
                    record_.chars_.push_back(qualifier);
                    pos_ += 2;
                } else {
                    inQuote = false;
                    ++pos_;
                }
                continue;
            }
            // Everything up to the next quote is kept as it stands, line ends included.
            const size_t quote = text_.find(qualifier, pos_);
            const size_t end = quote == std::string_view::npos ? n : quote;
            line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                                 text_.begin() + static_cast<std::ptrdiff_t>(end), kLineFeed));
            Append(pos_, end);
            pos_ = end;
            continue;
        }

        if (c == delimiter) {
            EndField();
            ++pos_;
            continue;
        }
        // An ordinary run; a quote or a lone carriage return here is part of the field.
        size_t end = pos_ + 1;
        while (end < n && !kUnquotedStops[ByteAt(text_, end)]) ++end;
        Append(pos_, end);
        pos_ = end;
    }
}

}  // namespace zuli
