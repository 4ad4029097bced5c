#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace zuli::server {

// One line per event. Lines name the request id, the path, the user and the status; never a
// body or a header, since those carry ID tokens and session keys.
class ServerLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Lines go to standard error unless a sink is given.
    explicit ServerLog(Sink sink = {});
    void Line(std::string_view line);
    void SetSink(Sink sink);

private:
    std::mutex mutex_;
    Sink sink_;
};

}  // namespace zuli::server
