#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "app/AppOnline.h"
#include "app/AppOptions.h"
#include "app/AppStart.h"
#include "app/GameLoop.h"
#include "app/OnlineSession.h"
#include "app/RunDriver.h"
#include "app/ServerUser.h"
#include "engine/input/InputLog.h"

namespace zuli::app {

// Whether the session goes to the lobby the window's way (logo, age gate, title) rather than
// signed in at once.
bool ShowsStartScreens(const AppOptions& options);

class Gallery;
class GalleryLink;

// One loop with what the options ask to show on it: the gallery, the test page (--msgbox),
// the lobby, or a run (--run, with the pilot); its input recorded (--record) or played back
// from a log (--replay) from the first frame after the start. The loop is declared first so
// it goes last.
class AppSession {
public:
    // replayLog: the --replay log, read by the caller (its seed and settings are in options
    // already).
    AppSession(const AppOptions& options, Backend backend, engine::InputLog replayLog = {});
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // False with the reason in error.
    bool Open(const AppOptions& options, std::string* error);
    // One frame at the given time (a replay steps at its own); input, when given, pushes this
    // frame's input as a player's would come.
    void Frame(float dt, const std::function<void(engine::InputSystem&)>& input = {});
    // Writes the input log of --record; false (reported on err) when it cannot be written.
    bool SaveRecord(const AppOptions& options, std::FILE* err);

    GameLoop loop;
    std::unique_ptr<Gallery> gallery;
    std::unique_ptr<AppStart> start;
    GalleryLink* link = nullptr;  // the engine's
    engine::InputLog replay;  // handed to the input once the session has started
    std::unique_ptr<RunDriver> driver;
    // The game server of this invocation (the caller's when several sessions share it) and
    // the user on it.
    OnlineSession* online = nullptr;
    std::unique_ptr<ServerUser> user;
    std::unique_ptr<AppOnline> services;

private:
    // The run's way signs in and loads the save before its first frame; the lobby's way goes
    // through the start across frames.
    void ConnectUser(const AppOptions& options, bool signInNow);
    bool Show(const AppOptions& options, std::string* error);
    // The boosters asked for on the command line for a run begun without the lobby, while the
    // save's coins cover them.
    void ChooseSessionBoosters(const std::vector<int>& boosters);
    void BeginRun(const AppOptions& options);
    std::unique_ptr<OnlineSession> ownOnline_;
    bool settleOnline_ = false;  // fixed-step backends take online answers at fixed frames
};

}  // namespace zuli::app
