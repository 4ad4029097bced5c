#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zuli {

// Ordinal comparison that ignores ASCII letter case, for asset keys and bundle names: a path
// typed "tables/SPEED.txt" finds "Tables/speed.txt". Other bytes (UTF-8) compare as they are.
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

struct IgnoreCaseHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const {
        // FNV-1a over the lower-cased bytes.
        size_t h = 14695981039346656037ull;
        for (char c : s) {
            h ^= static_cast<unsigned char>(AsciiLower(c));
            h *= 1099511628211ull;
        }
        return h;
    }
};

struct IgnoreCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
};

}  // namespace zuli
