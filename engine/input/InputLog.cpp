/*
 * Keeps a session's inputs and step times in memory, answers which of them belong to a frame, and
 * turns the log into line-based text and back. The two add methods refuse frames that go
 * backwards, so both lists stay sorted, and the binary searches of the lookups depend on that.
 * ToText merges the lists into one frame-ordered stream; FromText feeds each line through the same
 * add methods, so a parsed log obeys the same rules as a recorded one. Save and Load put a file
 * around these two, and failures come back as a false or empty result with an optional message.
 */
#include "engine/input/InputLog.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/ShownText.h"

namespace engine {

namespace {

// Compared as a whole line, number included, so text with any other header is refused before its
// entries are read.
constexpr std::string_view kHeader = "input-log 2";

// One name per InputKind, in its order.
constexpr std::string_view kKindNames[] = {"down", "move", "up", "back", "hold", "release", "blur", "focus", "cancel", "pause", "overlay"};
// ToText indexes the table by enum value and KindOf casts the index back, so the assert has to
// name whichever enumerator is last. It compares lengths only; the order must be kept by hand.
static_assert(std::size(kKindNames) == static_cast<size_t>(InputKind::OverlayKey) + 1);

std::optional<InputKind> KindOf(std::string_view name) {
    for (size_t i = 0; i < std::size(kKindNames); ++i)
        if (kKindNames[i] == name) return static_cast<InputKind>(i);
    return std::nullopt;
}

// Cuts the next space-separated field off the front of line: " 640.5 360" yields "640.5" and
// leaves " 360". An empty result means nothing but spaces was left, which FromText uses to refuse
// extra fields.
std::string_view NextField(std::string_view& line) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    const size_t end = std::min(line.find(' '), line.size());
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end);
    return field;
}

// The whole field has to be the number, so "12x" fails even though value may already hold 12 by
// then. Callers must not use value after a false.
template <class T>
bool ParseNumber(std::string_view field, T& value) {
    if (field.empty()) return false;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    return ec == std::errc() && end == field.data() + field.size();
}

// A NaN fails both comparisons and so is refused too.
bool ValidFrameTime(float dt) { return dt > 0 && dt <= 1; }

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

}  // namespace

bool InputLog::AddSetting(std::string setting) {
    // ToText writes a setting as one line; a line break inside would make FromText read its tail
    // as a separate entry.
    if (setting.empty() || setting.find_first_of("\r\n") != std::string::npos) return false;
    settings_.push_back(std::move(setting));
    return true;
}

bool InputLog::Add(int64_t frame, const InputEvent& event) {
    // Equal frames pass, since several inputs can share one. Only the inputs are compared, so a
    // frame's time may be added before or after them.
    if (frame < 0 || (!entries_.empty() && frame < entries_.back().frame)) return false;
    entries_.push_back({frame, event});
    frames_ = std::max(frames_, frame + 1);
    return true;
}

bool InputLog::AddFrameTime(int64_t frame, float dt) {
    if (frame < 0 || !ValidFrameTime(dt) || (!frameTimes_.empty() && frame < frameTimes_.back().fromFrame))
        return false;
    // Moves on even when the time is unchanged and nothing is stored below, so a long fixed-step
    // session still counts its frames.
    frames_ = std::max(frames_, frame + 1);
    // Only changes are kept: a fixed-step session is one line.
    if (frameTimes_.empty() || frameTimes_.back().dt != dt) frameTimes_.push_back({frame, dt});
    return true;
}

float InputLog::FrameTimeAt(int64_t frame) const {
    // Finds the first change after the frame; the one before it is in force. With changes at 0 and
    // 10, frame 9 gets the time from 0 and frame 10 the one from 10.
    const auto after = std::upper_bound(frameTimes_.begin(), frameTimes_.end(), frame,
                                        [](int64_t f, const FrameTime& t) { return f < t.fromFrame; });
    if (after == frameTimes_.begin()) return frameTimes_.empty() ? 0 : frameTimes_.front().dt;
    return std::prev(after)->dt;
}

// The span points into entries_, so adding to or clearing the log invalidates it. A frame without
// inputs gives an empty span.
std::span<const InputLog::Entry> InputLog::EntriesOf(int64_t frame) const {
    const auto lower = std::lower_bound(entries_.begin(), entries_.end(), frame,
                                        [](const Entry& e, int64_t f) { return e.frame < f; });
    auto upper = lower;
    while (upper != entries_.end() && upper->frame == frame) ++upper;
    return {lower, upper};
}

std::string InputLog::ToText() const {
    std::string text(kHeader);
    text += "\nseed " + std::to_string(seed_) + "\n";
    for (const std::string& s : settings_) text += "set " + s + "\n";
    char line[128];
    size_t t = 0, e = 0;
    // In frame order; a frame's time before its inputs. Nine significant digits bring every
    // float back exactly.
    while (t < frameTimes_.size() || e < entries_.size()) {
        // FromText wants frames that never decrease across dt and input lines together, hence a
        // merge. Times at 0 and 20 with an input at 12 come out as dt 0, 12, dt 20.
        if (t < frameTimes_.size() && (e >= entries_.size() || frameTimes_[t].fromFrame <= entries_[e].frame)) {
            std::snprintf(line, sizeof line, "dt %lld %.9g\n", static_cast<long long>(frameTimes_[t].fromFrame),
                          static_cast<double>(frameTimes_[t].dt));
            ++t;
        } else {
            const Entry& entry = entries_[e++];
            // Kind names are string literals, so data() ends in the null that %s needs. The widest
            // line stays under 80 characters, well within the buffer.
            std::snprintf(line, sizeof line, "%lld %s %d %.9g %.9g\n", static_cast<long long>(entry.frame),
                          kKindNames[static_cast<size_t>(entry.event.kind)].data(), entry.event.pointer,
                          static_cast<double>(entry.event.x), static_cast<double>(entry.event.y));
        }
        text += line;
    }
    text += "end " + std::to_string(frames_) + "\n";
    return text;
}

std::optional<InputLog> InputLog::FromText(std::string_view text, std::string* error) {
    InputLog log;
    size_t lineNumber = 0;
    bool headerSeen = false, ended = false;
    int64_t lastFrame = 0;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // A last line without a line break has end equal to the size, and end + 1 would then run
        // past the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank lines are skipped after being counted, so the numbers in messages match what an
        // editor shows.
        if (line.empty()) continue;
        const std::string where = "input log line " + std::to_string(lineNumber);
        const auto fail = [&](const std::string& why) {
            SetError(error, where + ": " + why);
            return std::nullopt;
        };
        if (!headerSeen) {
            if (line != kHeader) return fail("expected \"" + std::string(kHeader) + "\"");
            headerSeen = true;
            continue;
        }
        if (ended) return fail("nothing may follow \"end\"");
        std::string_view rest = line;
        const std::string_view key = NextField(rest);
        if (key == "seed") {
            if (!ParseNumber(NextField(rest), log.seed_) || !NextField(rest).empty())
                return fail("seed needs a whole number");
        } else if (key == "set") {
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            if (!log.AddSetting(std::string(rest))) return fail("set needs a setting");
        } else if (key == "dt") {
            FrameTime t;
            if (!ParseNumber(NextField(rest), t.fromFrame) || !ParseNumber(NextField(rest), t.dt) ||
                !NextField(rest).empty() || !ValidFrameTime(t.dt))
                return fail("dt needs a frame and a time above 0 and at most 1");
            // lastFrame starts at 0, so a negative frame fails here as well. With the order and
            // the time both checked, AddFrameTime has no reason left to refuse.
            if (t.fromFrame < lastFrame) return fail("frame " + std::to_string(t.fromFrame) + " is before the line above it");
            log.AddFrameTime(t.fromFrame, t.dt);
            lastFrame = t.fromFrame;
        } else if (key == "end") {
            int64_t frames = 0;
            // The count may exceed what the lines imply, because unchanged times are not written:
            // a last line at frame 12 implies 13 frames, yet the session may have run 3014.
            if (!ParseNumber(NextField(rest), frames) || !NextField(rest).empty() || frames < log.frames_)
                return fail("end needs the count of frames, past every line above it");
            log.frames_ = frames;
            ended = true;
        } else {
            Entry e;
            // A line without a keyword starts with its frame number, so key itself is parsed.
            if (!ParseNumber(key, e.frame) || e.frame < 0) return fail("expected a frame number");
            const std::string_view kind = NextField(rest);
            const auto parsedKind = KindOf(kind);
            if (!parsedKind) return fail("unknown input \"" + ShownText(kind, 40) + "\"");
            e.event.kind = *parsedKind;
            // Fields are read left to right and the first failure stops the chain. The finite
            // checks are needed because from_chars accepts "inf" and "nan".
            const bool ok = ParseNumber(NextField(rest), e.event.pointer) && ParseNumber(NextField(rest), e.event.x) &&
                            ParseNumber(NextField(rest), e.event.y) && NextField(rest).empty() &&
                            std::isfinite(e.event.x) && std::isfinite(e.event.y);
            if (!ok) return fail("expected frame, input, pointer, x and y");
            if (e.frame < lastFrame) return fail("frame " + std::to_string(e.frame) + " is before the line above it");
            log.Add(e.frame, e.event);
            lastFrame = e.frame;
        }
    }
    if (!headerSeen) {
        SetError(error, "input log is empty");
        return std::nullopt;
    }
    if (!ended) {
        SetError(error, "input log has no \"end\" (cut short?)");
        return std::nullopt;
    }
    return log;
}

bool InputLog::Save(const std::filesystem::path& file, std::string* error) const {
    std::string message;
    if (WriteFileAtomically(file, ToText(), message)) return true;
    SetError(error, message);
    return false;
}

std::optional<InputLog> InputLog::Load(const std::filesystem::path& file, std::string* error) {
    // Only a regular file: a named pipe would block the start in open(), a device feed it
    // without end. The reader names the file and the reason.
    std::string why;
    const std::optional<std::string> text = ReadRegularFile(file, kMaxFileBytes, why);
    if (!text) {
        SetError(error, "cannot read input log " + why);
        return std::nullopt;
    }
    // FromText knows only line numbers, so the file name is put in front of its message here.
    auto log = FromText(*text, &why);
    if (!log) SetError(error, file.string() + ": " + why);
    return log;
}

}  // namespace engine
