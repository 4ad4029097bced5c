/*
 * Reads the localised text tables for the tests. Each non-empty line is split into a key followed
 * by one text per language, in the order of the column list, so the text of column c is field c +
 * 1.
 */
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace engine::test {

// Columns of the localised text tables after the key, in file order.
inline const char* const kColumns[] = {"ko", "en", "de", "hi", "ru", "br", "tw", "it", "fr", "es", "jp", "tr", "cn"};

// Commas inside quotes belong to the field, and a doubled quote stands for one: a,"b,""c""" gives
// a and b,"c". Even an empty line gives one empty field.
inline std::vector<std::string> SplitRecord(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') fields.back() += line[++i];
            else if (c == '"') quoted = false;
            else fields.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

inline std::vector<std::vector<std::string>> ReadTable(const char* relative) {
    const char* source = std::getenv("ZULI_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/" + relative);
    std::vector<std::vector<std::string>> rows;
    // A record ends with its line, so a quoted field cannot hold a line break. A file that does
    // not open gives no rows and no error.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) rows.push_back(SplitRecord(line));
    return rows;
}

// The game's text tables, as the content folder holds them.
inline const char* const kShippedTextTables[] = {"content/Tables/localstring.txt", "content/Texts/InternalStringTable.txt"};

}  // namespace engine::test
