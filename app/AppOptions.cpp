/*
 * Turns command-line words into an AppOptions and turns the options that shape play back into
 * words for an input log. ParseOptions walks the arguments once, hands each value to a small
 * strict reader, and checks combinations only after the last argument, so the order of options
 * does not matter there. The first problem ends the parse with a message and no options.
 * SessionSettings is the way back: its lines go into a recording, and a replay feeds them through
 * ParseOptions again on top of its own command line, so both must agree on spelling and value
 * format.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "app/ScreenPictures.h"
#include "engine/platform/ShownText.h"
#include "game/online/web/WebSettings.h"

namespace zuli::app {

namespace {

// Succeeds only when the number uses up the whole text: "12x" stops at the x, so ptr differs from
// end, and an empty text or a leading blank fails at once. With "12x" the 12 has already been
// stored in out, so callers must not use out after a false result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The match is exact, so "KO" is refused. The same codes are written out in the --lang error
// message and in UsageText; a new language has to be added in all three places.
bool IsLanguageCode(const std::string& code) {
    for (const char* known : {"en", "ko", "jp", "cn", "hi", "ru", "de", "fr", "es", "it", "br", "tw", "tr"})
        if (code == known) return true;
    return false;
}

// These names are repeated in the --moment error message and in UsageText, which have to change
// along with this list.
bool IsMoment(const std::string& name) {
    for (const char* known : {"calm", "warning", "result", "treasures", "scenery0", "scenery1", "scenery2"})
        if (name == known) return true;
    return false;
}

// "960x720": both sides from 16 to 8192.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x only: "1x2x3" leaves "2x3" as the height, which ParseNumber refuses. A
    // capital X does not count as the separator.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // Both sides are read into locals first, so width and height keep their former values unless
    // the whole size is good.
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

// "1,3": slots 1 to 3, each once.
bool ParseBoosters(const std::string& text, std::vector<int>& slots) {
    // Starting from an empty list makes a later --boosters replace an earlier one, or the one in
    // base, instead of adding to it.
    slots.clear();
    size_t from = 0;
    // The bound includes text.size() so that an empty piece at the end is still read and refused:
    // for "1," the second round starts at 2, finds nothing and fails. An empty text fails the same
    // way in its first round.
    while (from <= text.size()) {
        // Without a further comma, find gives npos and min turns it into the end of the text.
        // "1,3" reads slot 1 with the comma at 1, then slot 3 with the end at 3; from becomes 4
        // and the loop stops.
        const size_t comma = std::min(text.find(',', from), text.size());
        int slot = 0;
        if (!ParseNumber(text.substr(from, comma - from), slot) || slot < 1 || slot > 3) return false;
        if (std::find(slots.begin(), slots.end(), slot) != slots.end()) return false;
        slots.push_back(slot);
        from = comma + 1;
    }
    return !slots.empty();
}

}  // namespace

// Kept by hand beside ParseOptions: an option added or changed there shows up here only if this
// text is edited too.
const char* UsageText() {
    return "usage: zuli [--headless] [--frames N] [--seed N] [--screenshot FILE] [--user-data DIR]\n"
           "            [--lang CODE] [--msgbox] [--gallery] [--bundles DIR]\n"
           "            [--run] [--autoplay] [--overlays] [--runs K] [--record FILE] [--replay FILE]\n"
           "            [--moment NAME] [--screen NAME] [--no-ads] [--ads-fail-loads] [--ads-no-reward]\n"
           "            [--size WxH] [--boosters 1,2,3] [--server URL [--ca-file FILE] | --offline]\n"
           "       zuli --check-content [--content DIR]\n"
           "       zuli --check-patterns [--content DIR]\n"
           "  --headless         start the application without a window or sound, at 1/60 s a frame\n"
           "  --frames N         stop after N frames (headless: 600, or the replay's length)\n"
           "  --seed N           seed of the game's random generator\n"
           "  --screenshot FILE  render the first settled frame off-screen to a PNG and exit\n"
           "  --user-data DIR    keep preferences and caches in DIR\n"
           "  --lang CODE        show this run in one language without saving it:\n"
           "                     en ko jp cn hi ru de fr es it br tw tr\n"
           "  --msgbox           open the test message box on the test page\n"
           "  --gallery          show the widget gallery instead of the test page\n"
           "  --bundles DIR      read the asset bundles from DIR\n"
           "  --check-content    check the tables and texts of the shipped bundles and exit\n"
           "  --content DIR      with --check-content: check a content folder instead\n"
           "  --check-patterns   check that every obstacle pattern has a way through, and exit\n"
           "  --run              start straight into a run\n"
           "  --autoplay         a pilot plays the run; with --headless, one result line per run\n"
           "  --overlays         runs draw the missile heights and the obstacle cell grid (G toggles)\n"
           "  --runs K           with --headless --autoplay: play K runs, seeds N, N+1, ...\n"
           "  --record FILE      write the session's input log to FILE\n"
           "  --replay FILE      play a session back from its input log\n"
           "  --moment NAME      with --screenshot: calm, warning, result, treasures, scenery0, scenery1,\n"
           "                     scenery2\n"
           "  --screen NAME      with --screenshot: the screen to take (lobby, ...)\n"
           "  --no-ads           the user needs no advertisements (bonuses are granted at once)\n"
           "  --ads-fail-loads   every advertisement fails to load\n"
           "  --ads-no-reward    advertisements watched to the end grant no reward\n"
           "  --size WxH         window (or picture) size in points, 1280x720 by default\n"
           "  --boosters LIST    booster slots for every run, e.g. 1,3 (1 dash, 2 magnet, 3 time)\n"
           "  --server URL       talk to the game server at URL (https, or http to a loopback\n"
           "                     address) instead of starting one in this process\n"
           "  --ca-file FILE     trust this CA file beside the system's certificate store\n"
           "  --offline          start no game server: runs play and are not booked\n";
}

// Options given in args overwrite those in base, and a repeated option keeps its last value. Flags
// can only be switched on, so args cannot undo a flag that base has set. The checks after the loop
// look at the merged result, so a replay's recorded settings are also tested against the command
// line they are laid over.
ParsedOptions ParseOptions(const std::vector<std::string>& args, AppOptions base) {
    AppOptions o = std::move(base);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the value, so the loop does not read it again as an option; null means the
        // arguments have run out. The next word is taken whatever it looks like: in "--frames
        // --run" the value is "--run", which is then refused as a number.
        auto next = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames" || a == "--seed" || a == "--runs") {
            const std::string* v = next();
            if (!v) return {std::nullopt, a + " needs a number"};
            const std::string shown = "'" + engine::ShownText(*v, 40) + "'";
            // Read as a wide signed number first, so a sign or a size is named as such.
            long long wide = 0;
            if (!ParseNumber(*v, wide)) {
                const bool digits = !v->empty() && v->find_first_not_of("+-0123456789") == std::string::npos;
                // A seed may use the full unsigned 64-bit range, whose upper half does not fit in
                // wide: 9223372036854775808 fails the first read and is accepted here. It cannot
                // be negative, so skipping the lower checks is right.
                if (!(a == "--seed" && ParseNumber(*v, o.seed)))
                    return {std::nullopt, a + ": " + shown + (digits ? " is too large" : " is not a whole number")};
                continue;
            }
            // The -1 that stands for no frame limit is only the default of AppOptions; "--frames
            // -1" is refused here.
            const long long least = a == "--runs" ? 1 : 0;
            if (wide < least) return {std::nullopt, a + ": " + shown + " must be " + std::to_string(least) + " or more"};
            // The second read goes into the field's own type and finds values that fit wide but
            // not the field: 3000000000 is too large for a 32-bit int of frames or runs.
            const bool fits = a == "--frames" ? ParseNumber(*v, o.frames)
                              : a == "--runs" ? ParseNumber(*v, o.runs)
                                              : ParseNumber(*v, o.seed);
            if (!fits) return {std::nullopt, a + ": " + shown + " is too large"};
        } else if (a == "--gallery") {
            o.gallery = true;
        } else if (a == "--msgbox") {
            o.msgbox = true;
        } else if (a == "--lang") {
            const std::string* v = next();
            if (!v || v->empty()) return {std::nullopt, a + " needs a language code"};
            if (!IsLanguageCode(*v))
                return {std::nullopt, a + ": '" + engine::ShownText(*v, 40) + "' is not one of en ko jp cn hi ru de fr es it br tw tr"};
            o.lang = *v;
        } else if (a == "--check-content") {
            o.checkContent = true;
        } else if (a == "--check-patterns") {
            o.checkPatterns = true;
        } else if (a == "--run") {
            o.run = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--overlays") {
            o.overlays = true;
        } else if (a == "--no-ads") {
            o.noAds = true;
        } else if (a == "--ads-fail-loads") {
            o.adsFailLoads = true;
        } else if (a == "--ads-no-reward") {
            o.adsNoReward = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--server" || a == "--ca-file") {
            const std::string* v = next();
            if (!v || v->empty()) return {std::nullopt, a + (a == "--server" ? " needs a URL" : " needs a path")};
            (a == "--server" ? o.server : o.caFile) = *v;
        } else if (a == "--moment") {
            const std::string* v = next();
            if (!v || !IsMoment(*v))
                return {std::nullopt, a + " needs one of calm warning result treasures scenery0 scenery1 scenery2"};
            o.moment = *v;
        } else if (a == "--screen") {
            const std::string* v = next();
            // RunScreenshotMode looks this name up again and uses the result without a null test,
            // so an unknown name has to be stopped here.
            if (!v || !FindScreenPicture(*v)) return {std::nullopt, a + " needs one of " + ScreenPictureNames()};
            o.screen = *v;
        } else if (a == "--size") {
            const std::string* v = next();
            if (!v || !ParseSize(*v, o.width, o.height))
                return {std::nullopt, a + " needs a size such as 960x720 (16 to 8192 each side)"};
        } else if (a == "--boosters") {
            const std::string* v = next();
            if (!v || !ParseBoosters(*v, o.boosters))
                return {std::nullopt, a + " needs booster slots 1 to 3, each once, such as 1,3"};
        } else if (a == "--content") {
            const std::string* v = next();
            if (!v || v->empty()) return {std::nullopt, a + " needs a path"};
            o.contentFolder = *v;
        } else if (a == "--screenshot" || a == "--user-data" || a == "--bundles" || a == "--record" ||
                   a == "--replay") {
            const std::string* v = next();
            if (!v || v->empty()) return {std::nullopt, a + " needs a path"};
            (a == "--screenshot"  ? o.screenshot
             : a == "--user-data" ? o.userData
             : a == "--bundles"   ? o.bundles
             : a == "--record"    ? o.record
                                  : o.replay) = *v;
        } else {
            return {std::nullopt, "unknown option '" + engine::ShownText(a, 40) + "'"};
        }
    }
    // From here on the checks concern combinations and need the complete set of options, which is
    // why they stand outside the loop.
    if (!o.record.empty() && !o.replay.empty()) return {std::nullopt, "--record and --replay cannot go together"};
    // Only more than one run needs the pair, so the default of 1, or an explicit "--runs 1",
    // passes in any mode.
    if (o.runs > 1 && !(o.headless && o.autoplay)) return {std::nullopt, "--runs needs --headless --autoplay"};
    if (!o.moment.empty() && o.screenshot.empty()) return {std::nullopt, "--moment needs --screenshot"};
    if (!o.screen.empty() && o.screenshot.empty()) return {std::nullopt, "--screen needs --screenshot"};
    // The screen is opened from the lobby, which a run, the gallery and the message box test page
    // do not lead to.
    if (!o.screen.empty() && (o.run || o.autoplay || o.gallery || o.msgbox))
        return {std::nullopt, "--screen goes with none of --run, --autoplay, --gallery, --msgbox"};
    if (o.offline && !o.server.empty()) return {std::nullopt, "--offline and --server cannot go together"};
    if (!o.server.empty()) {
        // A non-empty reason means the address is refused, and the reason becomes the rest of the
        // message.
        if (std::string refused = RefusedUrlReason(o.server); !refused.empty()) return {std::nullopt, "--server: " + refused};
    }
    // Autoplay implies a run, so the code that starts sessions can test run alone; RunHeadlessMode
    // picks whole runs by it.
    if (o.autoplay) o.run = true;
    return {o, {}};
}

// The seed is left out because the log stores it separately, and so are file paths and the choice
// of mode. ReadReplay splits each line at blanks, so "--lang ko" becomes two arguments; a value
// containing a blank would fall apart. An option that changes how a session plays must be added
// here, or its replay starts differently.
std::vector<std::string> SessionSettings(const AppOptions& o) {
    std::vector<std::string> settings;
    const std::pair<bool, const char*> flags[] = {
        {o.run, "--run"},         {o.autoplay, "--autoplay"},         {o.gallery, "--gallery"},
        {o.msgbox, "--msgbox"},   {o.noAds, "--no-ads"},              {o.adsFailLoads, "--ads-fail-loads"},
        {o.adsNoReward, "--ads-no-reward"}, {o.offline, "--offline"},
        {o.overlays, "--overlays"},
    };
    for (const auto& [on, flag] : flags)
        if (on) settings.emplace_back(flag);
    if (!o.lang.empty()) settings.push_back("--lang " + o.lang);
    // Written only when it differs from the defaults in AppOptions; the two numbers here must
    // follow those defaults if they change.
    if (o.width != 1280 || o.height != 720)
        settings.push_back("--size " + std::to_string(o.width) + "x" + std::to_string(o.height));
    if (!o.boosters.empty()) {
        std::string list;
        // Joins the slots in the form ParseBoosters reads: slots 1 and 3 give "1,3", without a
        // blank, so the list stays one argument on replay.
        for (int slot : o.boosters) list += (list.empty() ? "" : ",") + std::to_string(slot);
        settings.push_back("--boosters " + list);
    }
    return settings;
}

}  // namespace zuli::app
