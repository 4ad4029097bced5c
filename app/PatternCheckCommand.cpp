/*
 * Picks a source of obstacle patterns, runs the checker over it, prints the report and turns its
 * verdict into an exit code.
 */
#include "app/PatternCheckCommand.h"

#include <filesystem>
#include <optional>
#include <string>

#include "game/content/ContentSource.h"
#include "tools/pattern_check/PatternCheck.h"

namespace zuli::app {

namespace {

// A folder given by the user wins, then the shipped bundles, then the default content folder. The
// fallback is printed, so the output shows which content was checked.
patterns::PatternSource ChoosePatternSource(const AppOptions& options, std::FILE* out) {
    if (!options.contentFolder.empty()) return patterns::FolderPatternSource(options.contentFolder);
    std::string error;
    if (std::optional<patterns::PatternSource> bundles = patterns::BundlePatternSource(content::DefaultBundleFolder(), error))
        return *bundles;
    std::fprintf(out, "No shipped bundles (%s); checking the content folder instead.\n", error.c_str());
    return patterns::FolderPatternSource(content::DefaultContentFolder());
}

}  // namespace

int RunPatternCheck(const AppOptions& options, std::FILE* out) {
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    // Checking here stops a mistyped folder before the pattern check starts.
    if (!options.contentFolder.empty() && !std::filesystem::is_directory(options.contentFolder, ec)) {
        std::fprintf(out, "zuli: --content: \"%s\" is not a folder\n", options.contentFolder.c_str());
        return 1;
    }
    const patterns::PatternReport report = patterns::CheckSource(ChoosePatternSource(options, out));
    for (const std::string& line : report.Lines()) std::fprintf(out, "%s\n", line.c_str());
    std::fprintf(out, "%s\n", report.Summary().c_str());
    return report.Ok() ? 0 : 1;
}

}  // namespace zuli::app
