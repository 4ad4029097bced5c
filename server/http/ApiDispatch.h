#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/data/TableManager.h"
#include "server/core/ServerClock.h"
#include "server/core/ServerServices.h"
#include "server/http/HandlerRegistry.h"
#include "server/http/RateLimiter.h"
#include "server/storage/Storage.h"

namespace zuli::server {

// One call as the HTTP layer hands it over: only what the dispatch reads.
struct ApiCall {
    std::string path;           // without the leading slash
    std::string body;
    std::string authorization;  // the session key, bare
    std::string idempotencyKey;
    std::string remoteAddress;
};

struct ApiAnswer {
    int status = 200;
    std::string body;
    bool replayed = false;  // the stored answer of an earlier call with the same key
};

// Runs a call through its route: body checks, session, rate limit, idempotency, the handler
// inside one transaction, commit only on success, and one log line.
class ApiDispatch {
public:
    ApiDispatch(const HandlerRegistry& routes, Database& db, const TableManager& tables, ServerServices& services,
                const ServerClock& clock);

    ApiAnswer Handle(const ApiCall& call);

private:
    ApiAnswer Run(const ApiCall& call, const Route& route, RequestContext& ctx);

    const HandlerRegistry& routes_;
    Database& db_;
    const TableManager& tables_;
    ServerServices& services_;
    const ServerClock& clock_;
    RateLimiter sessionLimit_;
    RateLimiter addressLimit_;
};

}  // namespace zuli::server
