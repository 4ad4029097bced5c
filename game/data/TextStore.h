#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace zuli {

// Characters of table cells kept as long as their list lives, so that rows can hold views
// instead of one allocated string per cell. Kept text never moves, so views stay valid.
class TextStore {
public:
    // The next block opened holds at least bytes: a table's cells never take more than its
    // text, so one block per table is enough.
    void Expect(size_t bytes) { nextBlock_ = bytes > kMinBlock ? bytes : kMinBlock; }

    std::string_view Keep(std::string_view text) {
        if (text.empty()) return {};
        if (text.size() > free_) [[unlikely]]
            OpenBlock(text.size());
        char* const at = cursor_;
        text.copy(at, text.size());
        cursor_ += text.size();
        free_ -= text.size();
        return std::string_view(at, text.size());
    }

private:
    static constexpr size_t kMinBlock = 4096;

    void OpenBlock(size_t needed);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* cursor_ = nullptr;
    size_t free_ = 0;
    size_t nextBlock_ = kMinBlock;
};

}  // namespace zuli
