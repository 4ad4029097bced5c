/*
 * Supplies the level names and the handling of the sink that receives each finished line. A sink
 * is always set, since an empty one is replaced by stderr.
 */
#include "engine/platform/Logger.h"

#include <cstdio>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

Logger::Logger() : sink_(&Logger::WriteToStderr) { line_.reserve(256); }

Logger::Logger(Sink sink) : Logger() { SetSink(std::move(sink)); }

void Logger::SetSink(Sink sink) {
    // Log holds this mutex while it calls the sink, so a swap waits for the line in progress.
    std::lock_guard lock(mutex_);
    sink_ = sink ? std::move(sink) : Sink(&Logger::WriteToStderr);
}

void Logger::WriteToStderr(LogLevel level, std::string_view line) {
    // One fprintf per line, so lines from two threads do not interleave.
    std::string_view name = LogLevelName(level);
    // The explicit lengths matter because a string_view need not end in a null character.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(line.size()), line.data());
}

}  // namespace engine
