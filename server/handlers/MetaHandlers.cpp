#include "server/handlers/Handlers.h"

namespace zuli::server {

// The meta game's paths (collection, shop and wheel, attendance, ranking) join here.
void RegisterMetaHandlers(HandlerRegistry& registry) {
    RegisterCollectionHandlers(registry);
    RegisterShopHandlers(registry);
    RegisterAttendanceHandlers(registry);
    RegisterRankHandlers(registry);
}

}  // namespace zuli::server
