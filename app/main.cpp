/*
 * Turns the command line into options and hands them to the one mode they ask for, whose return
 * value becomes the exit code; unusable options end with 2 and the usage text on stderr.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppModes.h"
#include "app/AppOptions.h"
#include "app/ContentCheckCommand.h"
#include "app/PatternCheckCommand.h"

using namespace zuli::app;

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "zuli: %s\n%s", parsed.error.c_str(), UsageText());
        return 2;
    }
    const AppOptions& options = *parsed.options;
    if (options.help) {
        std::printf("%s", UsageText());
        return 0;
    }
    // The first match wins: with a screenshot and headless both set, the screenshot mode runs.
    if (options.checkContent) return RunContentCheck(options, stdout);
    if (options.checkPatterns) return RunPatternCheck(options, stdout);
    if (!options.screenshot.empty()) return RunScreenshotMode(options, stderr);
    if (options.headless) return RunHeadlessMode(options, stdout, stderr);
    return RunWindowMode(options, stderr);
}
