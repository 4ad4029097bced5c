#include "game/meta/RegisterMetaComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/PlainLobbyScreen.h"
#include "game/meta/settings/RegisterSettingsComponents.h"

namespace zuli {

void RegisterMetaComponents(engine::ComponentRegistry& r) {
    r.Register<PlainLobbyScreen>("PlainLobbyScreen")
        .Reference<engine::Button>("btnStart", &PlainLobbyScreen::btnStart)
        .Reference<engine::Text>("labelLast", &PlainLobbyScreen::labelLast);
    RegisterSettingsComponents(r);
}

}  // namespace zuli
