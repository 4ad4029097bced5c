/*
 * Notes addresses that pass IsOpenableURL instead of opening them, and creates the data folder on
 * request if one is set.
 */
#include "engine/platform/FixedDevice.h"

#include <system_error>

namespace engine {

// An empty locale copies language_, not the parameter, which has been moved from by then; this
// needs language_ declared before locale_.
FixedDevice::FixedDevice(std::string language, std::string locale)
    : language_(std::move(language)), locale_(locale.empty() ? language_ : std::move(locale)) {}

bool FixedDevice::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) return false;
    openedUrls_.emplace_back(url);
    return true;
}

std::filesystem::path FixedDevice::UserDataFolder() {
    if (!userDataFolder_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(userDataFolder_, ec);
    }
    return userDataFolder_;
}

}  // namespace engine
