/*
 * Brings a running session to one of three start screens so that a picture can be taken there.
 * Each opener requests its screen and steps frames until the change is complete; the logo opener
 * then also finds the screen object and tells it to hold.
 */
#include "app/StartScreenPictures.h"

#include "app/AppSession.h"
#include "engine/core/Engine.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/meta/start/LogoScreen.h"

namespace zuli::app {

namespace {

// Switches and steps until the switch has ended.
bool Switch(AppSession& session, ScreenState state, std::string* error) {
    ScreenManager& screens = ScreenManager::Instance();
    screens.Set(state);
    // Reaching the target state is not enough while a switch still runs, so both tests must clear.
    // The 600-frame cap ends a stuck switch, hence the second test below.
    for (int i = 0; i < 600 && (screens.isSwitching() || screens.currentState() != state); ++i)
        session.Frame(GameLoop::kFixedFrameTime);
    if (screens.currentState() == state && !screens.isSwitching()) return true;
    if (error) *error = std::string("the switch to ") + std::string(ScreenStateName(state)) + " did not end";
    return false;
}

}  // namespace

bool OpenLogoPicture(AppSession& session, std::string* error) {
    if (!Switch(session, ScreenState::Logo, error)) return false;
    auto* logo = session.loop.engine().FindObjectOfType<LogoScreen>();
    if (!logo) {
        if (error) *error = "no logo screen";
        return false;
    }
    logo->HoldOnGameLogo();
    return true;
}

bool OpenAgePicture(AppSession& session, std::string* error) { return Switch(session, ScreenState::Age13, error); }

bool OpenTitlePicture(AppSession& session, std::string* error) { return Switch(session, ScreenState::Title, error); }

}  // namespace zuli::app
