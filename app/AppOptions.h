#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zuli::app {

// The command line of the zuli program.
struct AppOptions {
    bool headless = false;
    int frames = -1;  // -1: until the window closes
    uint64_t seed = 1;
    std::string screenshot;
    std::string userData;
    bool help = false;
    bool checkContent = false;  // check the shipped content and exit
    std::string contentFolder;  // check this content folder instead of the shipped bundles
    std::string bundles;        // read the asset bundles from here instead of the shipped ones
    std::string lang;           // a language code forced for this run only ("ko", "jp", ...)
    bool gallery = false;       // show the widget gallery instead of the application
    bool msgbox = false;        // open the "Test Popup" message box once the test page is up
    bool run = false;           // start straight into a run
    bool autoplay = false;      // the pilot holds and releases the control
    bool overlays = false;      // runs draw the pattern authoring overlays (G shows or hides them)
    int runs = 1;               // with --headless --autoplay: runs to play, one result line each
    std::string record;         // write the session's input log here
    std::string replay;         // play the session back from this input log
    bool checkPatterns = false; // check that every obstacle pattern can be passed, and exit
    // With --screenshot: the moment to take ("calm", "warning", "result", "scenery0" to
    // "scenery2"); empty: the first settled frame (in a run, one with a missile warning).
    std::string moment;
    // With --screenshot: the screen to take ("logo", "lobby", ...; app/ScreenPictures), opened
    // once the session stands in the lobby.
    std::string screen;
    // Advertising settings of this session: the user needs no ads; every load fails; an ad
    // watched to its end grants no reward.
    bool noAds = false;
    bool adsFailLoads = false;
    bool adsNoReward = false;
    // The window's (or the off-screen picture's) size in points; the design size by default.
    int width = 1280;
    int height = 720;
    // Booster slots (1 to 3) chosen for every run of this session, as the lobby's booster panel
    // would choose them.
    std::vector<int> boosters;
    // The game server: empty starts one in this process; --offline starts none.
    std::string server;
    bool offline = false;
    std::string caFile;  // a CA file trusted beside the system's store (an https --server)
    // The window's way to the lobby: the logo, the age gate and the title, whose tap signs in.
    // A run and a picture (--screenshot) sign in at once and skip them; so does a session that
    // turns this off (not a command-line option).
    bool startScreens = true;
};

struct ParsedOptions {
    std::optional<AppOptions> options;
    std::string error;  // set when options is empty
};

// The options of args, on top of base (a replay's recorded settings on the command line's).
ParsedOptions ParseOptions(const std::vector<std::string>& args, AppOptions base = {});
// The options that shape what a session plays, one option with its value a line ("--lang ko"),
// for its input log: a replay starts the session the same way.
std::vector<std::string> SessionSettings(const AppOptions& options);
const char* UsageText();

}  // namespace zuli::app
