#include "game/meta/RegisterMetaComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/meta/LocalKeyLabel.h"
#include "game/meta/attendance/RegisterAttendanceComponents.h"
#include "game/meta/ranking/RegisterRankingComponents.h"
#include "game/meta/shop/RegisterShopComponents.h"
#include "game/meta/start/RegisterStartComponents.h"
#include "game/meta/lobby/RegisterLobbyComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/PlainLobbyScreen.h"
#include "game/meta/collection/RegisterCollectionComponents.h"
#include "game/meta/settings/RegisterSettingsComponents.h"

namespace zuli {

void RegisterMetaComponents(engine::ComponentRegistry& r) {
    r.Register<LocalKeyLabel>("LocalKeyLabel").Field("key", &LocalKeyLabel::key).Names(engine::ContentName::TextKey);
    RegisterAttendanceComponents(r);
    RegisterRankingComponents(r);
    RegisterShopComponents(r);
    RegisterStartComponents(r);
    RegisterLobbyComponents(r);
    r.Register<PlainLobbyScreen>("PlainLobbyScreen")
        .Reference<engine::Button>("btnStart", &PlainLobbyScreen::btnStart)
        .Reference<engine::Text>("labelLast", &PlainLobbyScreen::labelLast);
    RegisterCollectionComponents(r);
    RegisterSettingsComponents(r);
}

}  // namespace zuli
