#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/TableManager.h"
#include "game/frame/localisation/Language.h"
#include "game/online/ads/AdServiceHost.h"

namespace engine {
class GameObject;
}

namespace zuli {
class ResourceTemplates;
}

namespace zuli::app {

class GameLoop;

// The language of a --lang code ("en", "ko", "jp", ...), or nothing for an unknown code.
std::optional<Language> LanguageFromCode(std::string_view code);

struct AppStartConfig {
    // Forces the language for this run only; the saved choice stays as it is.
    std::optional<Language> language;
    // Called after each table with (tables loaded, tables in all).
    std::function<void(int loaded, int total)> progress;
    // The advertising service of this run and the user's no-ads state.
    AdServiceOptions ads;
    // The interstitial is loaded once the advertising service is up; a session that passes the
    // title leaves it to the title's entry.
    bool preloadInterstitial = true;
};

// The application's start on a started GameLoop: the built-in texts, the 24 tables from the
// bundles, localisation and sound, the loading overlays, the interface root and the screen
// manager, then the popup test page on the root's BG layer.
class AppStart {
public:
    static constexpr const char* kRootTemplatePath = "Prefab/UI/UIMainRoot";

    AppStart();
    AppStart(const AppStart&) = delete;
    AppStart& operator=(const AppStart&) = delete;
    // Lets go of everything the statics of the frame hold of this start (tables, drawer,
    // template loaders); the loop's engine may still be alive.
    ~AppStart();

    // False with the reason in error: a missing or broken table, a missing template.
    bool Run(GameLoop& loop, const AppStartConfig& config, std::string* error);

    const TableManager& tables() const { return tables_; }
    engine::GameObject* root() const { return root_; }
    engine::GameObject* testPage() const { return testPage_; }

private:
    bool LoadTables(GameLoop& loop, const AppStartConfig& config, std::string* error);
    bool BuildInterface(GameLoop& loop, std::string* error);

    TableManager tables_;
    std::unique_ptr<ResourceTemplates> templates_;
    engine::GameObject* root_ = nullptr;
    engine::GameObject* testPage_ = nullptr;
    std::unique_ptr<AdServiceHost> ads_;
    int interstitialListener_ = -1;
    bool bound_ = false;
};

}  // namespace zuli::app
