#include "engine/input/InputLog.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/platform/AtomicFile.h"

namespace engine {

namespace {

constexpr std::string_view kHeader = "zuli-input 1";

// One name per InputKind, in its order.
constexpr std::string_view kKindNames[] = {"down", "move", "up", "back", "hold", "release", "blur", "focus", "pause"};
static_assert(std::size(kKindNames) == static_cast<size_t>(InputKind::PauseKey) + 1);

std::optional<InputKind> KindOf(std::string_view name) {
    for (size_t i = 0; i < std::size(kKindNames); ++i)
        if (kKindNames[i] == name) return static_cast<InputKind>(i);
    return std::nullopt;
}

std::string_view NextField(std::string_view& line) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    const size_t end = std::min(line.find(' '), line.size());
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end);
    return field;
}

template <class T>
bool ParseNumber(std::string_view field, T& value) {
    if (field.empty()) return false;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    return ec == std::errc() && end == field.data() + field.size();
}

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

}  // namespace

bool InputLog::Add(int64_t frame, const InputEvent& event) {
    if (frame < 0 || (!entries_.empty() && frame < entries_.back().frame)) return false;
    entries_.push_back({frame, event});
    return true;
}

std::span<const InputLog::Entry> InputLog::EntriesOf(int64_t frame) const {
    const auto lower = std::lower_bound(entries_.begin(), entries_.end(), frame,
                                        [](const Entry& e, int64_t f) { return e.frame < f; });
    auto upper = lower;
    while (upper != entries_.end() && upper->frame == frame) ++upper;
    return {lower, upper};
}

std::string InputLog::ToText() const {
    std::string text(kHeader);
    text += '\n';
    char line[128];
    for (const Entry& e : entries_) {
        // Nine significant digits bring every float back exactly.
        std::snprintf(line, sizeof line, "%lld %s %d %.9g %.9g\n", static_cast<long long>(e.frame),
                      kKindNames[static_cast<size_t>(e.event.kind)].data(), e.event.pointer,
                      static_cast<double>(e.event.x), static_cast<double>(e.event.y));
        text += line;
    }
    return text;
}

std::optional<InputLog> InputLog::FromText(std::string_view text, std::string* error) {
    InputLog log;
    size_t lineNumber = 0;
    bool headerSeen = false;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::string where = "input log line " + std::to_string(lineNumber);
        if (!headerSeen) {
            if (line != kHeader) {
                SetError(error, where + ": expected \"" + std::string(kHeader) + "\"");
                return std::nullopt;
            }
            headerSeen = true;
            continue;
        }
        Entry e;
        const bool frameOk = ParseNumber(NextField(line), e.frame) && e.frame >= 0;
        const std::string_view kind = NextField(line);
        if (!frameOk) {
            SetError(error, where + ": expected a frame number");
            return std::nullopt;
        }
        const auto parsedKind = KindOf(kind);
        if (!parsedKind) {
            SetError(error, where + ": unknown input \"" + std::string(kind) + "\"");
            return std::nullopt;
        }
        e.event.kind = *parsedKind;
        const bool ok = ParseNumber(NextField(line), e.event.pointer) && ParseNumber(NextField(line), e.event.x) &&
                        ParseNumber(NextField(line), e.event.y) && NextField(line).empty() &&
                        std::isfinite(e.event.x) && std::isfinite(e.event.y);
        if (!ok) {
            SetError(error, where + ": expected frame, input, pointer, x and y");
            return std::nullopt;
        }
        if (!log.Add(e.frame, e.event)) {
            SetError(error, where + ": frame " + std::to_string(e.frame) + " is before the line above it");
            return std::nullopt;
        }
    }
    if (!headerSeen) {
        SetError(error, "input log is empty");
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
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetError(error, "cannot read input log " + file.string());
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromText(text, error);
}

}  // namespace engine
