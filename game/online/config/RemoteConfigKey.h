#pragma once

#include <cstdint>
#include <string_view>

namespace zuli {

// A value's name is the key the service keeps it under; the suffix names its type.
enum class RemoteConfigKey : int32_t {
    RemoteConfig_UpdateTime_int = 0,
    ADGameLink_Show_bool = 1,
    ADGameLink_Android_string = 2,
    ADGameLink_iOS_string = 3,
    ADGameLink_Icon_int = 4,
    HideObjectList_string = 5,
    PrivacyPolicy_URL_string = 6,
    Terms_URL_string = 7,
    KOR_PrivacyPolicy_URL_string = 8,
    KOR_Terms_URL_string = 9,
};

std::string_view RemoteConfigKeyName(RemoteConfigKey key);

}  // namespace zuli
