#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/Device.h"

namespace engine {

class Logger;

// The desktop stand-in for a phone: language from SDL (else LC_ALL, LC_MESSAGES, LANG), the
// system clock, the XDG data folder, the system browser. Clock, reachability, language,
// folder and browser can all be replaced, for tests and headless runs.
class DesktopDevice : public Device {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using UrlOpener = std::function<bool(const std::string& url)>;

    // An empty `userDataFolder` means the XDG default (DefaultUserDataFolder) for the program's
    // `dataFolderName`. `logger` must outlive this.
    explicit DesktopDevice(Logger& logger, std::filesystem::path userDataFolder = {},
                           std::string_view dataFolderName = "game");

    std::string SystemLanguage() const override;
    std::string SystemLocale() const override;
    // Replaces what the system reports, as "ko_KR" or "zh-Hant"; empty returns to the system.
    void SetSystemLocale(std::string locale) { localeOverride_ = std::move(locale); }

    std::chrono::system_clock::time_point Now() const override;
    // An empty clock returns to std::chrono::system_clock.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    bool IsNetworkReachable() const override { return reachable_; }
    void SetNetworkReachable(bool reachable) { reachable_ = reachable; }

    bool OpenURL(std::string_view url) override;
    // Replaces SDL_OpenURL; it only ever sees addresses IsOpenableURL accepts.
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

    void RequestQuit() override { quitRequested_ = true; }
    bool IsQuitRequested() const override { return quitRequested_; }

    std::filesystem::path UserDataFolder() override;
    void SetUserDataFolder(std::filesystem::path folder);

    // $XDG_DATA_HOME/<name> when that is an absolute path (relative ones are to be ignored),
    // else $HOME/.local/share/<name>, else "<name>-data" in the working folder. Null means unset.
    static std::filesystem::path DefaultUserDataFolder(const char* xdgDataHome, const char* home,
                                                       std::string_view name);

private:
    std::string LocaleText() const;

    Logger& logger_;
    std::filesystem::path userDataFolder_;
    std::string localeOverride_;
    Clock clock_;
    UrlOpener urlOpener_;
    bool reachable_ = true;
    bool quitRequested_ = false;
};

}  // namespace engine
