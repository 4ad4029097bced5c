#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace zuli {

// This client's version, as the version check and the settings show it.
inline constexpr const char* kClientVersion = "1.0.0";

// Brings the online game up once per launch: asks the game server whether this client may run
// (maintenance, accepted versions) and stops with a message box when not; then starts sign-in
// and advertising and hands over to the screen manager: at the logo, whose way leads to the
// title that signs in, or (startScreens off) signed in and logged in at the lobby.
class StartScene : public engine::Component {
public:
    // The game-server login with the ID token and the user save's load; done when both ended,
    // however they ended: whether the login and the load succeeded.
    using Done = std::function<void(bool loggedIn, bool saveLoaded)>;
    using Login = std::function<void(const std::string& idToken, Done done)>;

    Login login;
    // The logo, the age gate and the title before the lobby; off, the start signs in itself and
    // opens the lobby (pictures of screens).
    bool startScreens = false;
    std::string clientVersion = kClientVersion;
    // The store page of this game; a desktop opens only web addresses, so the store's web form.
    std::string storeAddress = "https://play.google.com/store/apps/details?id=com.tavorne.zuli";
    bool switchOffLogging = false;  // the shipped game runs silent
    // Raised once when the start has handed over (or stopped at a box: false).
    std::function<void(bool started)> onDone;

    void Start() override;

    // Where the start stands, for the app's report and tests.
    // Screens: handed to the logo; the title signs in when tapped.
    enum class Stage { Checking, Maintenance, UpdateRequired, SigningIn, LoggingIn, Screens, Done };
    Stage stage() const { return stage_; }
    bool isMaintenance() const { return isMaintenance_; }
    bool isAvailable() const { return isAvailable_; }

private:
    engine::Routine coStart();
    engine::Routine VersionCheking(std::function<void(bool, bool)> cbEnd);
    engine::Routine SignIn();
    void ShowStopBox(const char* textKey, std::function<void()> confirm);

    Stage stage_ = Stage::Checking;
    bool isCheck_ = false;
    bool isMaintenance_ = false;
    bool isAvailable_ = false;
    bool signedIn_ = false;
};

}  // namespace zuli
