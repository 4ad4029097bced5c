/*
 * Maps each setting key to the text under which RemoteConfig asks the service for it. The strings
 * are literals, so the returned views stay valid for the whole run. Changing one makes the client
 * ask for a different key, and the getters then return their defaults if the service has none.
 */
#include "game/online/config/RemoteConfigKey.h"

namespace zuli {

std::string_view RemoteConfigKeyName(RemoteConfigKey key) {
    switch (key) {
        case RemoteConfigKey::RemoteConfig_UpdateTime_int: return "RemoteConfig_UpdateTime_int";
        case RemoteConfigKey::ADGameLink_Show_bool: return "ADGameLink_Show_bool";
        case RemoteConfigKey::ADGameLink_Android_string: return "ADGameLink_Android_string";
        case RemoteConfigKey::ADGameLink_iOS_string: return "ADGameLink_iOS_string";
        case RemoteConfigKey::ADGameLink_Icon_int: return "ADGameLink_Icon_int";
        case RemoteConfigKey::HideObjectList_string: return "HideObjectList_string";
        case RemoteConfigKey::PrivacyPolicy_URL_string: return "PrivacyPolicy_URL_string";
        case RemoteConfigKey::Terms_URL_string: return "Terms_URL_string";
        case RemoteConfigKey::KOR_PrivacyPolicy_URL_string: return "KOR_PrivacyPolicy_URL_string";
        case RemoteConfigKey::KOR_Terms_URL_string: return "KOR_Terms_URL_string";
    }
    // Reached only by a value cast from outside the enumerators.
    return "";
}

}  // namespace zuli
