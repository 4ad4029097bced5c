#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace zuli::server {
class GameServer;
}

namespace zuli::app {

struct AppOptions;

// The game server of this program: started in this process on 127.0.0.1 on a free port with
// its database in the user data folder (the default), a remote one (--server URL: none is
// started) or none at all (--offline). It outlives the sessions of one invocation.
class OnlineSession {
public:
    explicit OnlineSession(const AppOptions& options);
    ~OnlineSession();
    OnlineSession(const OnlineSession&) = delete;
    OnlineSession& operator=(const OnlineSession&) = delete;

    // Once the user data folder is known: starts the server when it is ours and points the
    // request layer at it. A server that cannot start leaves the game offline (error says why).
    void Start(const std::filesystem::path& userData, const std::filesystem::path& bundles, std::string* error);
    bool offline() const { return url_.empty(); }
    const std::string& url() const { return url_; }
    server::GameServer* server() const { return server_.get(); }
    // Stops our server (tests: the server going away mid-run).
    void StopServer();

private:
    std::string remote_;
    std::string caFile_;
    bool wantOffline_ = false;
    bool started_ = false;
    std::string url_;
    std::unique_ptr<server::GameServer> server_;
};

}  // namespace zuli::app
