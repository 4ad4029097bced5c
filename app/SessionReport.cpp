/*
 * Builds the one-line session report by reading the screen manager, the popup manager, the
 * session's user and the engine clock, and changes none of them.
 */
#include "app/SessionReport.h"

#include <cstdio>

#include "app/AppSession.h"
#include "engine/core/Engine.h"
#include "game/frame/popups/PopupType.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"

namespace zuli::app {

std::string SessionReportJson(AppSession& session, int64_t frames) {
    std::string screen, popups;
    bool switching = false;
    // The existence check comes before Instance() so that a session without a screen manager still
    // gets a report, with an empty screen name and switching false.
    if (ScreenManager::IsInstanceExists()) {
        const ScreenManager& screens = ScreenManager::Instance();
        if (screens.currentState()) screen = ScreenStateName(*screens.currentState());
        switching = screens.isSwitching();
    }
    if (UIPopupManager::IsInstanceExists()) {
        const UIPopupManager& manager = UIPopupManager::Instance();
        // The loop runs over the enum's numeric range, so a type placed before MsgBox or after
        // Collection would not be reported. A comma goes in only once the list has an entry: one
        // open popup gives "Pause", a second adds a comma and its own quoted name.
        for (int type = static_cast<int>(PopupType::MsgBox); type <= static_cast<int>(PopupType::Collection); ++type) {
            if (!manager.IsShow(static_cast<PopupType>(type))) continue;
            if (!popups.empty()) popups += ',';
            popups += "\"" + std::string(PopupTypeName(static_cast<PopupType>(type))) + "\"";
        }
    }
    const RunUser user = session.user ? session.user->user() : RunUser{};
    char line[512];
    // The casts match the format: %lld needs long long, which int64_t is not on every platform,
    // and %g prints a scale of 1.0 as 1 and 0.5 as 0.5.
    std::snprintf(line, sizeof line,
                  "{\"frames\":%lld,\"screen\":\"%s\",\"switching\":%s,\"popups\":[%s],\"timeScale\":%g,"
                  "\"coins\":%lld,\"best\":%d}",
                  static_cast<long long>(frames), screen.c_str(), switching ? "true" : "false", popups.c_str(),
                  static_cast<double>(session.loop.engine().time().timeScale()),
                  static_cast<long long>(user.coin), user.highScore);
    return line;
}

}  // namespace zuli::app
