/*
 * Runs the bundle build from the command line: it reads the options, parses the layout, plans the
 * bundles, builds the shipped set and, if asked, the server tree. Each step works on the result of
 * the one before, and the server tree is copied from the bundles in --out, so the order is fixed.
 * A reported failure goes to stderr and gives exit code 1.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/bundles/FileBytes.h"
#include "tools/bundle/BundleBuild.h"
#include "tools/bundle/BundleLayout.h"

namespace {

constexpr const char* kUsage =
    "usage: zuli-bundle --content DIR [--content DIR...] --out DIR [--layout FILE] [--remote DIR]\n"
    "  Packs the content folders into asset bundles and the shipped catalogue in --out;\n"
    "  --layout defaults to DIR/Bundles.json; --remote also writes a content-server tree.\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "zuli-bundle: error: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content, out, layoutFile, remote;
    std::vector<std::filesystem::path> moreContent;  // further --content folders, such as generated clips
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Apart from help, each option takes a value. This is tested before the name is, so an
        // unknown option in last place is reported as a missing value.
        if (i + 1 >= argc) return Fail("missing value after " + std::string(arg) + "\n" + kUsage);
        const char* value = argv[++i];
        // The first content folder is kept apart because it supplies the default layout file.
        // Further ones add up, while for the other options the last value wins.
        if (arg == "--content" && content.empty()) content = value;
        else if (arg == "--content") moreContent.emplace_back(value);
        else if (arg == "--out") out = value;
        else if (arg == "--layout") layoutFile = value;
        else if (arg == "--remote") remote = value;
        else return Fail("unknown option " + std::string(arg) + "\n" + kUsage);
    }
    if (content.empty() || out.empty()) return Fail(std::string("--content and --out are required\n") + kUsage);
    // Done after the loop so that the order of the options does not matter.
    if (layoutFile.empty()) layoutFile = content / "Bundles.json";

    std::string error;
    const auto layoutBytes = zuli::ReadFileBytes(layoutFile, error);
    if (!layoutBytes) return Fail(error);
    const auto layout = zuli::bundle::Layout::Parse(
        std::string_view(reinterpret_cast<const char*>(layoutBytes->data()), layoutBytes->size()), error);
    if (!layout) return Fail(layoutFile.string() + ": " + error);
    // From here on the list holds all content folders, the first one in front, so Plan walks it
    // before the others.
    moreContent.insert(moreContent.begin(), content);
    const auto plan = zuli::bundle::Plan(*layout, moreContent, error);
    if (!plan) return Fail(error);

    zuli::bundle::BuildReport report;
    if (!zuli::bundle::BuildShipped(*layout, *plan, out, report, error)) return Fail(error);
    if (!remote.empty() && !zuli::bundle::BuildRemote(*layout, *plan, out, remote, error)) return Fail(error);
    std::printf("zuli-bundle: %zu assets in %zu bundles (%d built, %d unchanged) in %s\n", report.assets,
                plan->size(), report.built, report.kept, out.string().c_str());
    return 0;
}
