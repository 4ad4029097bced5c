#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace zuli {
class OnlineServicesHost;
class StartScene;
class TableManager;
}  // namespace zuli

namespace zuli::app {

struct AppOnlineConfig {
    std::string serverURL;            // the game server, ending in "/"; empty: offline
    std::filesystem::path userData;   // the services' files
    bool startScene = true;           // run the start (version check, sign-in, lobby)
};

// The online side of one program run: the request layer pointed at the game server, the
// outside services over it, and the start that checks the version, signs in, logs in, loads
// the user save and opens the lobby. Goes before the engine.
class AppOnline {
public:
    AppOnline();
    ~AppOnline();
    AppOnline(const AppOnline&) = delete;
    AppOnline& operator=(const AppOnline&) = delete;

    void Start(engine::Engine& engine, const TableManager& tables, const AppOnlineConfig& config);

    // Waits until the online work asked for so far has been answered (or has its answer queued
    // for the game thread), so that fixed-step runs without a window take the answers at the
    // same frames every time instead of racing the network. Bounded by the request time-outs.
    void Settle(engine::Engine& engine);

    StartScene* startScene() const { return startScene_; }
    OnlineServicesHost* services() const { return services_.get(); }

private:
    std::unique_ptr<OnlineServicesHost> services_;
    engine::GameObject* object_ = nullptr;
    StartScene* startScene_ = nullptr;
};

}  // namespace zuli::app
