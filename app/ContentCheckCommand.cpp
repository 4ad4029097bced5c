#include "app/ContentCheckCommand.h"

#include <filesystem>
#include <optional>
#include <string>

#include "app/GameComponents.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/template/ComponentRegistry.h"
#include "tools/content_check/ContentCheck.h"

namespace zuli::app {

namespace {

content::ContentSource ChooseSource(const AppOptions& options, std::FILE* out) {
    if (!options.contentFolder.empty()) return content::FolderContent(options.contentFolder);
    std::string error;
    if (std::optional<content::ContentSource> bundles = content::BundleContent(content::DefaultBundleFolder(), error)) {
        if (!bundles->builtinStrings) {
            // The built-in strings ship inside the program, not in a bundle.
            const content::ContentSource folder = content::FolderContent(content::DefaultContentFolder());
            bundles->builtinStrings = folder.builtinStrings;
            bundles->builtinError = folder.builtinError;
        }
        // The shipped bundles are made from the source's content folder: its files are the ones to edit.
        bundles->fileRoot = content::DefaultContentFolder();
        return *bundles;
    }
    std::fprintf(out, "No shipped bundles (%s); checking the content folder instead.\n", error.c_str());
    return content::FolderContent(content::DefaultContentFolder());
}

}  // namespace

int RunContentCheck(const AppOptions& options, std::FILE* out) {
    std::error_code ec;
    if (!options.contentFolder.empty() && !std::filesystem::is_directory(options.contentFolder, ec)) {
        std::fprintf(out, "zuli: --content: \"%s\" is not a folder\n", options.contentFolder.c_str());
        return 1;
    }
    // Controllers are read by the check itself; the registry only needs to know the types.
    engine::AnimatorControllerLoader controllers(nullptr);
    engine::ComponentRegistry components;
    RegisterAllComponents(components, controllers);
    const content::ContentCheckResult result = content::CheckContent(ChooseSource(options, out), components);
    for (const std::string& line : result.Lines()) std::fprintf(out, "%s\n", line.c_str());
    std::fprintf(out, "%s\n", result.Ok() ? "Content check passed." : "Content check FAILED.");
    return result.Ok() ? 0 : 1;
}

}  // namespace zuli::app
