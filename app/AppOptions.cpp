#include "app/AppOptions.h"

#include <charconv>
#include <utility>

#include "game/online/web/WebSettings.h"

namespace zuli::app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool IsLanguageCode(const std::string& code) {
    for (const char* known : {"en", "ko", "jp", "cn", "hi", "ru", "de", "fr", "es", "it", "br", "tw", "tr"})
        if (code == known) return true;
    return false;
}

bool IsMoment(const std::string& name) {
    for (const char* known : {"calm", "warning", "result", "scenery0", "scenery1", "scenery2"})
        if (name == known) return true;
    return false;
}

}  // namespace

const char* UsageText() {
    return "usage: zuli [--headless] [--frames N] [--seed N] [--screenshot FILE] [--user-data DIR]\n"
           "            [--lang CODE] [--msgbox] [--gallery] [--bundles DIR]\n"
           "            [--run] [--autoplay] [--runs K] [--record FILE] [--replay FILE]\n"
           "            [--moment NAME] [--no-ads] [--ads-fail-loads] [--ads-no-reward]\n"
           "            [--server URL [--ca-file FILE] | --offline]\n"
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
           "  --runs K           with --headless --autoplay: play K runs, seeds N, N+1, ...\n"
           "  --record FILE      write the session's input log to FILE\n"
           "  --replay FILE      play a session back from its input log\n"
           "  --moment NAME      with --screenshot: calm, warning, result, scenery0, scenery1, scenery2\n"
           "  --no-ads           the user needs no advertisements (bonuses are granted at once)\n"
           "  --ads-fail-loads   every advertisement fails to load\n"
           "  --ads-no-reward    advertisements watched to the end grant no reward\n"
           "  --server URL       talk to the game server at URL (https, or http to a loopback\n"
           "                     address) instead of starting one in this process\n"
           "  --ca-file FILE     trust this CA file beside the system's certificate store\n"
           "  --offline          start no game server: runs play and are not booked\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, AppOptions base) {
    AppOptions o = std::move(base);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto next = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames" || a == "--seed" || a == "--runs") {
            const std::string* v = next();
            if (!v) return {std::nullopt, a + " needs a number"};
            const bool ok = a == "--frames" ? ParseNumber(*v, o.frames) && o.frames >= 0
                            : a == "--runs" ? ParseNumber(*v, o.runs) && o.runs >= 1
                                            : ParseNumber(*v, o.seed);
            if (!ok) return {std::nullopt, a + ": '" + *v + "' is not a whole number"};
        } else if (a == "--gallery") {
            o.gallery = true;
        } else if (a == "--msgbox") {
            o.msgbox = true;
        } else if (a == "--lang") {
            const std::string* v = next();
            if (!v || v->empty()) return {std::nullopt, a + " needs a language code"};
            if (!IsLanguageCode(*v))
                return {std::nullopt, a + ": '" + *v + "' is not one of en ko jp cn hi ru de fr es it br tw tr"};
            o.lang = *v;
        } else if (a == "--check-content") {
            o.checkContent = true;
        } else if (a == "--check-patterns") {
            o.checkPatterns = true;
        } else if (a == "--run") {
            o.run = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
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
                return {std::nullopt, a + " needs one of calm warning result scenery0 scenery1 scenery2"};
            o.moment = *v;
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
            return {std::nullopt, "unknown option '" + a + "'"};
        }
    }
    if (!o.record.empty() && !o.replay.empty()) return {std::nullopt, "--record and --replay cannot go together"};
    if (o.runs > 1 && !(o.headless && o.autoplay)) return {std::nullopt, "--runs needs --headless --autoplay"};
    if (!o.moment.empty() && o.screenshot.empty()) return {std::nullopt, "--moment needs --screenshot"};
    if (o.offline && !o.server.empty()) return {std::nullopt, "--offline and --server cannot go together"};
    if (!o.server.empty()) {
        if (std::string refused = RefusedUrlReason(o.server); !refused.empty()) return {std::nullopt, "--server: " + refused};
    }
    if (o.autoplay) o.run = true;
    return {o, {}};
}

std::vector<std::string> SessionSettings(const AppOptions& o) {
    std::vector<std::string> settings;
    const std::pair<bool, const char*> flags[] = {
        {o.run, "--run"},         {o.autoplay, "--autoplay"},         {o.gallery, "--gallery"},
        {o.msgbox, "--msgbox"},   {o.noAds, "--no-ads"},              {o.adsFailLoads, "--ads-fail-loads"},
        {o.adsNoReward, "--ads-no-reward"},
    };
    for (const auto& [on, flag] : flags)
        if (on) settings.emplace_back(flag);
    if (!o.lang.empty()) settings.push_back("--lang " + o.lang);
    return settings;
}

}  // namespace zuli::app
