#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// What the game asks of the phone or computer it runs on.
class Device {
public:
    virtual ~Device() = default;

    // The user's preferred language as a lower-case ISO 639 code ("en", "ko", "ja", "de"),
    // except Chinese, which is "zh-Hans" (simplified) or "zh-Hant" (traditional). "en" when
    // the system tells nothing.
    virtual std::string SystemLanguage() const = 0;
    // The language with its country where known, "hi-IN", "en-US", or just "en".
    virtual std::string SystemLocale() const = 0;

    virtual std::chrono::system_clock::time_point Now() const = 0;

    // Any internet reachability at all (mobile data or local network).
    virtual bool IsNetworkReachable() const = 0;

    // Opens an http or https address in the system browser. Anything else is refused with
    // false, as is an address the system could not open.
    virtual bool OpenURL(std::string_view url) = 0;

    // The main loop ends the program once a quit has been requested.
    virtual void RequestQuit() = 0;
    virtual bool IsQuitRequested() const = 0;

    // Where the program keeps its own files (preferences, caches, the local database); created
    // when first asked for.
    virtual std::filesystem::path UserDataFolder() = 0;
};

// True for an address OpenURL may pass on: "http://" or "https://" (any case) followed by a
// host, with no spaces or control characters anywhere.
bool IsOpenableURL(std::string_view url);

}  // namespace engine
