/*
 * Makes the lobby side's components known to the template registry under the names templates use.
 * LocalKeyLabel is registered here directly, and each feature folder adds its own components
 * through its own function.
 */
#include "game/meta/RegisterMetaComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/meta/LocalKeyLabel.h"
#include "game/meta/attendance/RegisterAttendanceComponents.h"
#include "game/meta/collection/RegisterCollectionComponents.h"
#include "game/meta/lobby/RegisterLobbyComponents.h"
#include "game/meta/ranking/RegisterRankingComponents.h"
#include "game/meta/settings/RegisterSettingsComponents.h"
#include "game/meta/shop/RegisterShopComponents.h"
#include "game/meta/start/RegisterStartComponents.h"

namespace zuli {

void RegisterMetaComponents(engine::ComponentRegistry& r) {
    // The field is marked as holding a text key, which sets it apart from a string shown as it
    // stands.
    r.Register<LocalKeyLabel>("LocalKeyLabel").Field("key", &LocalKeyLabel::key).Names(engine::ContentName::TextKey);
    RegisterAttendanceComponents(r);
    RegisterCollectionComponents(r);
    RegisterLobbyComponents(r);
    RegisterRankingComponents(r);
    RegisterSettingsComponents(r);
    RegisterShopComponents(r);
    RegisterStartComponents(r);
}

}  // namespace zuli
