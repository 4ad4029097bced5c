#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace zuli {
class OnlineServicesHost;
class StartScene;
}  // namespace zuli

namespace zuli::app {

// The outside services of a session over the game server (sign-in, remote configuration with
// its refresh, analytics, push) and, for the window's way to the lobby, the start that checks
// the version, signs in and logs in. Goes before the engine.
class AppOnline {
public:
    using Login = std::function<void(const std::string& idToken, std::function<void(bool loggedIn, bool saveLoaded)> done)>;

    AppOnline();
    ~AppOnline();
    AppOnline(const AppOnline&) = delete;
    AppOnline& operator=(const AppOnline&) = delete;

    // serverURL: "http://127.0.0.1:PORT/", or empty when the session plays offline.
    void StartServices(engine::Engine& engine, const std::string& serverURL, const std::filesystem::path& userData);
    // The start on its way to the lobby; `login` logs in with the token and loads the save.
    // With startScreens the way goes through the logo, the age gate and the title, whose tap
    // signs in and calls `login`.
    void StartScene(Login login, bool startScreens);

    // Waits until the online work asked for so far has been answered (or has its answer queued
    // for the game thread), so that fixed-step runs without a window take the answers at the
    // same frames every time instead of racing the network. Bounded by the request time-outs.
    void Settle(engine::Engine& engine);

    zuli::StartScene* startScene() const { return startScene_; }
    OnlineServicesHost* services() const { return services_.get(); }

private:
    std::unique_ptr<OnlineServicesHost> services_;
    engine::GameObject* object_ = nullptr;
    zuli::StartScene* startScene_ = nullptr;
};

}  // namespace zuli::app
