#include "game/meta/RegisterMetaComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/PlainLobbyScreen.h"
#include "game/meta/attendance/RegisterAttendanceComponents.h"
#include "game/meta/ranking/RegisterRankingComponents.h"

namespace zuli {

void RegisterMetaComponents(engine::ComponentRegistry& r) {
    r.Register<PlainLobbyScreen>("PlainLobbyScreen")
        .Reference<engine::Button>("btnStart", &PlainLobbyScreen::btnStart)
        .Reference<engine::Text>("labelLast", &PlainLobbyScreen::labelLast);
    RegisterAttendanceComponents(r);
    RegisterRankingComponents(r);
}

}  // namespace zuli
