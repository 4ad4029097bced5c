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

// Everything a session took in, by frame number from its first recorded frame, so it can be
// played again exactly: the seed, the settings the program started the session with, the time
// of every frame and every input on the frame it came.
//
//   input-log 2
//   seed 7
//   set --run                 (a setting of the program's, as it wrote it)
//   dt 0 0.0166666675         (the time of every frame from frame 0 on, until the next dt)
//   12 down 0 640.5 360       (frame, input, pointer, x, y)
//   end 3014                  (the frames recorded)
class InputLog {
public:
    struct Entry {
        int64_t frame = 0;
        InputEvent event;
        bool operator==(const Entry&) const = default;
    };
    struct FrameTime {
        int64_t fromFrame = 0;
        float dt = 0;
        bool operator==(const FrameTime&) const = default;
    };

    uint64_t seed() const { return seed_; }
    void SetSeed(uint64_t seed) { seed_ = seed; }
    // Free text of the program's; false for an empty one or one with a line break.
    bool AddSetting(std::string setting);
    const std::vector<std::string>& settings() const { return settings_; }

    // Frames must not go backwards; an entry for an earlier frame is refused.
    bool Add(int64_t frame, const InputEvent& event);
    // The time the frame stepped; false for a frame before the last one timed, or a time that
    // is not above 0 and at most 1 s.
    bool AddFrameTime(int64_t frame, float dt);
    // The time of a frame; the first timed frame's before it, 0 when nothing was timed.
    float FrameTimeAt(int64_t frame) const;
    void Clear() { *this = InputLog{}; }
    // The entries of one frame, in the order they came.
    std::span<const Entry> EntriesOf(int64_t frame) const;

    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<FrameTime>& frameTimes() const { return frameTimes_; }
    // Frames the log covers: past the last timed frame and the last input.
    int64_t frames() const { return frames_; }
    bool operator==(const InputLog&) const = default;

    // The most a log file may hold: hours of play at many inputs a frame.
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;

    std::string ToText() const;
    // Nullopt with a message naming the line on anything malformed or cut short.
    static std::optional<InputLog> FromText(std::string_view text, std::string* error = nullptr);
    bool Save(const std::filesystem::path& file, std::string* error = nullptr) const;
    // Only a regular file of at most kMaxFileBytes; the error names the file and the reason.
    static std::optional<InputLog> Load(const std::filesystem::path& file, std::string* error = nullptr);

private:
    uint64_t seed_ = 1;
    std::vector<std::string> settings_;
    std::vector<Entry> entries_;
    std::vector<FrameTime> frameTimes_;
    int64_t frames_ = 0;
};

}  // namespace engine
