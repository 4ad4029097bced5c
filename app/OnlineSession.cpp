/*
 * Decides which game server the program talks to and points WebRequest at it. An empty url_ means
 * offline, which is also what remains when the embedded server fails to start.
 */
#include "app/OnlineSession.h"

#include "app/AppOptions.h"
#include "game/online/web/WebRequest.h"
#include "server/GameServer.h"

namespace zuli::app {

OnlineSession::OnlineSession(const AppOptions& options) : remote_(options.server), caFile_(options.caFile), wantOffline_(options.offline) {}

// Requests are shut down before the server they may still be talking to.
OnlineSession::~OnlineSession() {
    WebRequest::Instance().Shutdown();
    StopServer();
}

void OnlineSession::Start(const std::filesystem::path& userData, const std::filesystem::path& bundles,
                          std::string* error) {
    if (started_) return;
    // Set before anything can fail, so a second call never retries.
    started_ = true;
    if (wantOffline_) return;
    if (!remote_.empty()) {
        // Ends the base address with a slash, so that request paths can be appended directly.
        url_ = remote_.back() == '/' ? remote_ : remote_ + "/";
    } else {
        std::string why;
        server_ = server::GameServer::StartEmbedded(userData / "server", bundles, why);
        if (!server_) {
            if (error) *error = "the game server did not start: " + why;
            return;
        }
        url_ = server_->Url();
    }
    WebSettings settings;
    settings.requestURL = url_;
    settings.extraCaFile = caFile_;
    WebRequest::Instance().Configure(settings);
}

void OnlineSession::StopServer() {
    // The object and url_ are kept, so offline() stays false after the stop.
    if (server_) server_->Stop();
}

}  // namespace zuli::app
