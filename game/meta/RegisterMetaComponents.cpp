#include "game/meta/RegisterMetaComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/meta/lobby/RegisterLobbyComponents.h"

namespace zuli {

void RegisterMetaComponents(engine::ComponentRegistry& r) {
    RegisterLobbyComponents(r);
}

}  // namespace zuli
