#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/AppStart.h"
#include "app/GameLoop.h"
#include "app/InputLog.h"
#include "app/LocalUser.h"
#include "app/RunDriver.h"

namespace zuli::app {

class Gallery;
class GalleryLink;

// One loop with what the options ask to show on it: the gallery, the test page (--msgbox),
// the lobby, or a run (--run, with the pilot, a replay or a recording). The loop is declared
// first so it goes last.
class AppSession {
public:
    // replayLog: the --replay log, read by the caller (its seed is in options already).
    AppSession(const AppOptions& options, Backend backend, InputLog replayLog = {});
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // False with the reason in error.
    bool Open(const AppOptions& options, std::string* error);
    // One frame at the given time (a replay sets its own).
    void Frame(float dt);
    // Writes the input log of --record; false (reported on err) when it cannot be written.
    bool SaveRecord(const AppOptions& options, std::FILE* err);

    GameLoop loop;
    std::unique_ptr<Gallery> gallery;
    std::unique_ptr<AppStart> start;
    GalleryLink* link = nullptr;  // the engine's
    InputLog replay, record;
    std::unique_ptr<RunDriver> driver;
    LocalUser localUser;

private:
    bool BeginRun(const AppOptions& options, std::string* error);
};

}  // namespace zuli::app
