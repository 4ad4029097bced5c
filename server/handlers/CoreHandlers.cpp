/*
 * Joins the service, identity, auth and stage paths in one registry by calling each group's
 * registration function.
 */
#include "server/handlers/Handlers.h"

namespace zuli::server {

void RegisterCoreHandlers(HandlerRegistry& registry) {
    RegisterServiceHandlers(registry);
    RegisterIdentityHandlers(registry);
    RegisterAuthHandlers(registry);
    RegisterStageHandlers(registry);
}

}  // namespace zuli::server
