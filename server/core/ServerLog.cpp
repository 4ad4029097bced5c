/*
 * Writes each line under one mutex, to the sink when one is set and otherwise to standard error.
 */
#include "server/core/ServerLog.h"

#include <cstdio>

namespace zuli::server {

ServerLog::ServerLog(Sink sink) : sink_(std::move(sink)) {}

void ServerLog::Line(std::string_view line) {
    std::lock_guard lock(mutex_);
    // The sink runs with the mutex held, so it must not call back into this log.
    if (sink_) {
        sink_(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void ServerLog::SetSink(Sink sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

}  // namespace zuli::server
