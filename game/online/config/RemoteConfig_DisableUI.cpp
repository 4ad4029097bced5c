#include "game/online/config/RemoteConfig_DisableUI.h"

#include "engine/core/GameObject.h"
#include "game/online/config/RemoteConfig.h"

namespace zuli {

void RemoteConfig_DisableUI::OnEnable() {
    if (Key.empty()) return;
    // A plain substring test, as the list is written: "Shop,Ranking" also hides "Rank".
    if (RemoteConfig::GetString(RemoteConfigKey::HideObjectList_string, "").find(Key) != std::string::npos)
        gameObject().SetActive(false);
}

}  // namespace zuli
