#pragma once

#include <cstdint>
#include <string>

#include "server/core/ServerClock.h"

namespace zuli {
class TableManager;
}

namespace zuli::server {

struct ServerServices;

// What a handler knows about its call besides the body.
struct RequestContext {
    std::string uid;        // the session's user; empty on paths without a session
    std::string requestId;  // names the call in the log and the ledger; the idempotency key when sent
    std::string remoteAddress;
    int64_t now = 0;  // the server clock, read once per call
    const ServerClock* clock = nullptr;
    const TableManager* tables = nullptr;  // loaded once at start, never written
    ServerServices* services = nullptr;    // settings, token signer, remote config
};

}  // namespace zuli::server
