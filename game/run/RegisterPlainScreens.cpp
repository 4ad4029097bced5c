/*
 * Registers the plain lobby screen under the component name used by templates, and ties its button
 * and text references to the matching class members.
 */
#include "game/run/RegisterPlainScreens.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/run/PlainLobbyScreen.h"

namespace zuli {

void RegisterPlainScreens(engine::ComponentRegistry& r) {
    r.Register<PlainLobbyScreen>("PlainLobbyScreen")
        .Reference<engine::Button>("btnStart", &PlainLobbyScreen::btnStart)
        .Reference<engine::Text>("labelLast", &PlainLobbyScreen::labelLast);
}

}  // namespace zuli
