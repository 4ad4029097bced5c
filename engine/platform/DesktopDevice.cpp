/*
 * Answers requests for language, time, opening an address and the data folder, looking first at a
 * replacement that was set and then at SDL, the environment or the system clock. Both language
 * methods parse the same text from LocaleText, so they differ only in the form they return. The
 * data folder's path is settled at construction, but the folder itself is created when it is asked
 * for. Failures to open an address or create the folder are logged.
 */
#include "engine/platform/DesktopDevice.h"

#include <cstdlib>
#include <system_error>

#include <SDL_error.h>
#include <SDL_locale.h>
#include <SDL_misc.h>
#include <SDL_stdinc.h>

#include "engine/platform/LocaleName.h"
#include "engine/platform/Logger.h"

namespace engine {

DesktopDevice::DesktopDevice(Logger& logger, std::filesystem::path userDataFolder, std::string_view dataFolderName)
    : logger_(logger), userDataFolder_(std::move(userDataFolder)) {
    // The environment is read only here, so later changes to these variables do not move the
    // folder.
    if (userDataFolder_.empty())
        userDataFolder_ = DefaultUserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), dataFolderName);
}

// Gives the raw, unparsed locale from the first source that has one: the override, SDL, then the
// environment.
std::string DesktopDevice::LocaleText() const {
    if (!localeOverride_.empty()) return localeOverride_;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string text;
        // SDL ends its list with an entry whose language is null, so an empty list stops here. The
        // country may be null too: "en" with "US" becomes "en_US", "ko" alone stays "ko".
        if (locales[0].language) {
            text = locales[0].language;
            if (locales[0].country) text += std::string("_") + locales[0].country;
        }
        SDL_free(locales);
        // Text without a usable language falls through to the environment instead of hiding what
        // is set there.
        if (!LocaleName::Parse(text).language.empty()) return text;
    }
    // The order is POSIX precedence, LC_ALL overriding the others; a variable set to nothing
    // counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

std::string DesktopDevice::SystemLanguage() const {
    return LocaleName::Parse(LocaleText()).LanguageCode();
}

std::string DesktopDevice::SystemLocale() const { return LocaleName::Parse(LocaleText()).Tag(); }

std::chrono::system_clock::time_point DesktopDevice::Now() const {
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

bool DesktopDevice::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        logger_.Warning("Device: refused to open \"", url, "\": only http and https addresses");
        return false;
    }
    // A string_view need not end in a null character, which the C string for SDL_OpenURL must.
    std::string address(url);
    if (urlOpener_) {
        if (urlOpener_(address)) return true;
        logger_.Warning("Device: could not open ", address);
        return false;
    }
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    logger_.Warning("Device: could not open ", address, ": ", SDL_GetError());
    return false;
}

std::filesystem::path DesktopDevice::UserDataFolder() {
    // Checked on every call: the folder may have been removed while the program runs.
    std::error_code ec;
    std::filesystem::create_directories(userDataFolder_, ec);
    if (ec)
        logger_.Warning("Device: cannot create user data folder ", userDataFolder_.string(), ": ",
                        ec.message());
    // The path is returned even when creating it failed, so the caller's own file access will meet
    // the error.
    return userDataFolder_;
}

void DesktopDevice::SetUserDataFolder(std::filesystem::path folder) {
    userDataFolder_ = std::move(folder);
}

std::filesystem::path DesktopDevice::DefaultUserDataFolder(const char* xdgDataHome, const char* home,
                                                           std::string_view name) {
    // "/data" with the name "game" gives "/data/game"; a relative value falls through to HOME.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / name;
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / name;
    return std::filesystem::path(std::string(name) + "-data");
}

}  // namespace engine
