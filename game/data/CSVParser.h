#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zuli {

// One record. An unquoted field is a view into the text itself; a quoted one is unescaped
// into a character buffer that the reader reuses, so a record stays valid only until the
// reader moves on.
class CSVRecord {
public:
    size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }
    std::string_view operator[](size_t i) const {
        const Field& f = fields_[i];
        return std::string_view((f.buffered ? chars_.data() : text_.data()) + f.begin, f.length);
    }
    std::vector<std::string> ToStrings() const;

private:
    friend class CSVReader;

    struct Field {
        size_t begin;
        size_t length;
        bool buffered;  // in chars_ rather than in the text
    };

    std::string_view text_;
    std::string chars_;
    std::vector<Field> fields_;
};

// Parses one text record by record, in a single pass, holding only the record being built.
class CSVReader {
public:
    static constexpr char delimiter = ',';
    static constexpr char qualifier = '"';

    explicit CSVReader(std::string_view text);

    // Parses just far enough to complete the next record; false at the end of the text.
    bool Next();
    const CSVRecord& Record() const { return record_; }
    // 1-based number of the current record among the records yielded so far.
    int RecordNumber() const { return recordNumber_; }
    // 1-based line of the text on which the current record starts.
    int LineNumber() const { return recordLine_; }

private:
    bool NextSimpleLine();
    bool ReadQuotedField(const char*& p, const char* end);

    std::string_view text_;
    size_t pos_ = 0;
    CSVRecord record_;
    int recordNumber_ = 0;
    int line_ = 1;
    int recordLine_ = 1;
};

// The lazy sequence of records of one text. Every enumeration starts over with fresh state;
// the text must outlive the enumeration.
class CSVRecords {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = CSVRecord;
        using difference_type = std::ptrdiff_t;
        using reference = const CSVRecord&;

        iterator() : reader_(std::string_view()) {}
        explicit iterator(std::string_view text) : reader_(text) { done_ = !reader_.Next(); }

        const CSVRecord& operator*() const { return reader_.Record(); }
        const CSVRecord* operator->() const { return &reader_.Record(); }
        iterator& operator++() {
            done_ = !reader_.Next();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return done_; }

        int RecordNumber() const { return reader_.RecordNumber(); }
        int LineNumber() const { return reader_.LineNumber(); }

    private:
        CSVReader reader_;
        bool done_ = true;
    };

    explicit CSVRecords(std::string_view text) : text_(text) {}

    iterator begin() const { return iterator(text_); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::string_view text_;
};

class CSVParser {
public:
    // Nothing is parsed until the returned sequence is enumerated.
    static CSVRecords Parse(std::string_view content) { return CSVRecords(content); }
};

}  // namespace zuli
