#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// The inputs of a run by frame number, so a run can be played again exactly: with the same
// seed and frame time, the same inputs on the same frames give the same run.
class InputLog {
public:
    struct Entry {
        int64_t frame = 0;
        InputEvent event;
        bool operator==(const Entry&) const = default;
    };

    // Frames must not go backwards; an entry for an earlier frame is refused.
    bool Add(int64_t frame, const InputEvent& event);
    void Clear() { entries_.clear(); }
    // The entries of one frame, in the order they came.
    std::span<const Entry> EntriesOf(int64_t frame) const;

    const std::vector<Entry>& entries() const { return entries_; }
    bool operator==(const InputLog&) const = default;

    // A line of text per entry after a header line.
    std::string ToText() const;
    // Nullopt with a message naming the line on anything malformed.
    static std::optional<InputLog> FromText(std::string_view text, std::string* error = nullptr);
    bool Save(const std::filesystem::path& file, std::string* error = nullptr) const;
    static std::optional<InputLog> Load(const std::filesystem::path& file, std::string* error = nullptr);

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
