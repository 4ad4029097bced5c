#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Device.h"

namespace engine {

// A device that reports what it is given and nothing of the machine it runs on, for tests and
// headless tools: a language and a locale ("en" unless told), a clock standing still, no
// network, and a data folder only when one is set. It opens no address but notes those it
// would pass on.
class FixedDevice : public Device {
public:
    explicit FixedDevice(std::string language = "en", std::string locale = "");

    std::string SystemLanguage() const override { return language_; }
    std::string SystemLocale() const override { return locale_; }

    std::chrono::system_clock::time_point Now() const override { return now_; }
    void SetNow(std::chrono::system_clock::time_point now) { now_ = now; }

    bool IsNetworkReachable() const override { return reachable_; }
    void SetNetworkReachable(bool reachable) { reachable_ = reachable; }

    bool OpenURL(std::string_view url) override;
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    void RequestQuit() override { quitRequested_ = true; }
    bool IsQuitRequested() const override { return quitRequested_; }

    // The folder set (created when asked for), or empty without one.
    std::filesystem::path UserDataFolder() override;
    void SetUserDataFolder(std::filesystem::path folder) { userDataFolder_ = std::move(folder); }

private:
    std::string language_, locale_;
    std::chrono::system_clock::time_point now_{};
    bool reachable_ = false;
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
    std::filesystem::path userDataFolder_;
};

}  // namespace engine
