#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zuli::app {

// A run's input: the seed, the time of every frame, every press and release of the control,
// and the presses of the fever button and the continue offer's pay button, each on the frame
// it happened. Written by --record, read by --replay.
//
//   zuli-input 1
//   seed 7
//   dt 0.0166666675     (every frame from here on, until the next dt line)
//   down 120
//   up 151
//   fever 900
//   continue 5410
//   end 10800
struct InputLog {
    struct Event {
        enum class Kind : uint8_t { Up, Down, Fever, Continue };
        int64_t frame = 0;
        Kind kind = Kind::Up;
        bool down() const { return kind == Kind::Down; }
    };
    struct FrameTime {
        int64_t fromFrame = 0;
        float dt = 0;
    };

    uint64_t seed = 1;
    std::vector<FrameTime> frameTimes;
    std::vector<Event> events;
    int64_t endFrame = 0;

    void AddFrameTime(int64_t frame, float dt);
    void AddEvent(int64_t frame, bool down) { AddEvent(frame, down ? Event::Kind::Down : Event::Kind::Up); }
    void AddEvent(int64_t frame, Event::Kind kind) { events.push_back({frame, kind}); }
    // The frame time of a frame; the first entry's before it.
    float FrameTimeAt(int64_t frame) const;

    std::string Write() const;
    // False with the line and the reason in error for a log that is not well formed.
    static bool Read(const std::string& text, InputLog& out, std::string* error);
    static bool Save(const std::string& path, const InputLog& log, std::string* error);
    static bool Load(const std::string& path, InputLog& out, std::string* error);
};

}  // namespace zuli::app
