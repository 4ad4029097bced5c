#pragma once

#include "server/http/HandlerRegistry.h"

namespace zuli::server {

// Each adds its paths. The core's and the meta game's lists are apart so that each side adds
// a path without touching the other's file.
void RegisterCoreHandlers(HandlerRegistry& registry);
void RegisterMetaHandlers(HandlerRegistry& registry);

// The core's files, each its paths.
void RegisterServiceHandlers(HandlerRegistry& registry);   // health, zuli/version, config, analytics
void RegisterIdentityHandlers(HandlerRegistry& registry);  // identity/...
void RegisterAuthHandlers(HandlerRegistry& registry);      // zuli/auth/login, zuli/auth/load
void RegisterStageHandlers(HandlerRegistry& registry);     // zuli/stage/result

// The meta game's files.
void RegisterCollectionHandlers(HandlerRegistry& registry);  // zuli/collect/...
void RegisterShopHandlers(HandlerRegistry& registry);        // zuli/shop/...
void RegisterAttendanceHandlers(HandlerRegistry& registry);  // zuli/attendance/...
void RegisterRankHandlers(HandlerRegistry& registry);        // zuli/rank/...

inline HandlerRegistry AllHandlers() {
    HandlerRegistry registry;
    RegisterCoreHandlers(registry);
    RegisterMetaHandlers(registry);
    return registry;
}

}  // namespace zuli::server
