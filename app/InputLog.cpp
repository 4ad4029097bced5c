/*
 * Keeps a run's input in memory and converts it to and from a line-based text. Recording appends
 * frame times and events, Write merges the two lists into one text and Save stores it; Load passes
 * a file's text to Read, which checks it line by line. Both lists must be in rising frame order:
 * Write merges by it, FrameTimeAt stops by it and Read refuses a log that breaks it.
 */
#include "app/InputLog.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace zuli::app {

void InputLog::AddFrameTime(int64_t frame, float dt) {
    // Stores changes only: frames 0 to 99 at 1/60 and frame 100 at 0.02 leave two entries, from 0
    // and from 100. The compare is exact, so even the smallest difference gets its own entry.
    if (!frameTimes.empty() && frameTimes.back().dt == dt) return;
    frameTimes.push_back({frame, dt});
}

float InputLog::FrameTimeAt(int64_t frame) const {
    float dt = frameTimes.empty() ? 0 : frameTimes.front().dt;
    for (const FrameTime& t : frameTimes) {
        // With entries from frames 0 and 100, frame 99 still gets the first time and frame 100 the
        // second. A log without entries gives 0.
        if (t.fromFrame > frame) break;
        dt = t.dt;
    }
    return dt;
}

namespace {

const char* KindWord(InputLog::Event::Kind kind) {
    switch (kind) {
        case InputLog::Event::Kind::Down: return "down";
        case InputLog::Event::Kind::Fever: return "fever";
        case InputLog::Event::Kind::Continue: return "continue";
        case InputLog::Event::Kind::Up: break;
    }
    return "up";
}

bool KindOfWord(const std::string& word, InputLog::Event::Kind& out) {
    // Compares with KindWord's own words, so reading and writing cannot drift apart. A new kind
    // needs a case there and a place in this list.
    for (auto kind : {InputLog::Event::Kind::Up, InputLog::Event::Kind::Down, InputLog::Event::Kind::Fever,
                      InputLog::Event::Kind::Continue}) {
        if (word == KindWord(kind)) {
            out = kind;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string InputLog::Write() const {
    std::string out = "zuli-input 1\nseed " + std::to_string(seed) + "\n";
    size_t t = 0, e = 0;
    char line[64];
    // Frame times and events in frame order; a frame time first on a shared frame.
    while (t < frameTimes.size() || e < events.size()) {
        // Once one list runs out, this condition lets the other be written to its end.
        if (t < frameTimes.size() && (e >= events.size() || frameTimes[t].fromFrame <= events[e].frame)) {
            // Nine significant digits are enough to read the same float back, so a replay steps by
            // exactly the recorded times.
            std::snprintf(line, sizeof line, "dt %lld %.9g\n", static_cast<long long>(frameTimes[t].fromFrame),
                          static_cast<double>(frameTimes[t].dt));
            ++t;
        } else {
            std::snprintf(line, sizeof line, "%s %lld\n", KindWord(events[e].kind),
                          static_cast<long long>(events[e].frame));
            ++e;
        }
        out += line;
    }
    out += "end " + std::to_string(endFrame) + "\n";
    return out;
}

namespace {

template <class T>
bool Number(const std::string& word, T& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    // The whole word must be the number: "12x" stops at the x and fails, and so do an empty word
    // and a value too large for the type.
    return ec == std::errc() && ptr == end;
}

bool ParseFloat(const std::string& word, float& out) {
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    // The range check also refuses NaN, for which both comparisons are false.
    return !word.empty() && end == word.c_str() + word.size() && out > 0 && out <= 1;
}

}  // namespace

bool InputLog::Read(const std::string& text, InputLog& out, std::string* error) {
    // Cleared up front and filled as lines pass, so after a failure out holds the entries before
    // the bad line.
    out = InputLog{};
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool ended = false;
    int64_t lastFrame = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string key, a, b, rest;
        // An entry has at most three words, so a fourth landing in rest marks a line as too long.
        // Absent words stay empty, which the number checks refuse.
        words >> key >> a >> b >> rest;
        if (number == 1) {
            if (key != "zuli-input" || a != "1" || !b.empty()) return fail("not a zuli input log (version 1)");
            continue;
        }
        if (ended) return fail("nothing may follow 'end'");
        if (!rest.empty()) return fail("too many words");
        if (key == "seed") {
            if (!Number(a, out.seed) || !b.empty()) return fail("seed needs a whole number");
        } else if (key == "dt") {
            FrameTime t;
            // lastFrame is shared by times, events and the end: "down 120" may be followed by "dt
            // 120" but not by "dt 100". It starts at 0, so negative frames fail too.
            if (!Number(a, t.fromFrame) || t.fromFrame < lastFrame || !ParseFloat(b, t.dt))
                return fail("dt needs a frame (in order) and a time above 0 and at most 1");
            out.frameTimes.push_back(t);
            lastFrame = t.fromFrame;
        } else if (Event e; KindOfWord(key, e.kind)) {
            if (!Number(a, e.frame) || e.frame < lastFrame || !b.empty())
                return fail(key + " needs a frame, in order");
            out.events.push_back(e);
            lastFrame = e.frame;
        } else if (key == "end") {
            if (!Number(a, out.endFrame) || out.endFrame < lastFrame || !b.empty())
                return fail("end needs the last frame");
            ended = true;
        } else {
            return fail("unknown entry '" + key + "'");
        }
    }
    if (number == 0) return fail("empty log");
    if (!ended) return fail("the log has no 'end' (cut short?)");
    if (out.frameTimes.empty()) return fail("the log has no frame time");
    return true;
}

bool InputLog::Save(const std::string& path, const InputLog& log, std::string* error) {
    // Written beside and renamed, so a cut-off write never leaves half a log under the name.
    const std::string tmp = path + ".part";
    {
        // The inner block closes the file before it is renamed.
        std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
        file << log.Write();
        if (!file.good()) {
            if (error) *error = "cannot write " + tmp;
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

bool InputLog::Load(const std::string& path, InputLog& out, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string why;
    // Read's reason already names the line, so the message becomes path, line, reason. An empty
    // file arrives here as empty text and fails as an empty log.
    if (!Read(text.str(), out, &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace zuli::app
