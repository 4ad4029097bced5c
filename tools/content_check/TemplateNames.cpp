/*
 * Gathers the sprite, controller, text and sound names that the prefab files use, each with a
 * label saying where it is used. AddTemplateNames first reads every file as a template and walks
 * its node tree into UsedNames. Files that fail are set aside until all templates are done, then
 * tried as animator controllers, whose skins add further sprite paths. That order matters: which
 * error is reported for a file that is neither depends on the controller paths the templates have
 * named by then.
 */
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/AnimatorController.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateParser.h"
#include "tools/content_check/CheckHelpers.h"
#include "tools/content_check/UsedNames.h"

namespace zuli::content {

namespace {

constexpr std::string_view kJson = ".json";

// The resource path the game loads a file by: "Prefab/UI/HeadUp" for "Prefab/UI/HeadUp.json".
std::string ResourcePath(const std::string& file) {
    // The size must be strictly greater, so a file called just ".json" keeps its name instead of
    // becoming an empty path. The test also keeps the subtraction from wrapping below zero.
    if (file.size() > kJson.size() && file.compare(file.size() - kJson.size(), kJson.size(), kJson) == 0) {
        return file.substr(0, file.size() - kJson.size());
    }
    return file;
}

// Parses templates from the source, each once; nested templates come from the same source.
class TemplateReader {
public:
    // Keeps references only, so the source and the registry must outlive the reader.
    TemplateReader(const ContentSource& source, const engine::ComponentRegistry& registry)
        : source_(source), registry_(registry) {}

    engine::TemplateResult<engine::TemplatePtr> Read(std::string_view resourcePath) {
        const std::string path(resourcePath);
        // Failures are kept as well as successes, so a broken template nested in several others is
        // parsed once and gives each of them the same error.
        if (const auto done = parsed_.find(path); done != parsed_.end()) return done->second;
        // Holds the paths whose parse is still under way. If A nests B and B nests A, the second
        // Read of A finds A here and fails; without this the calls would recurse without end.
        if (!reading_.insert(path).second) {
            return engine::TemplateResult<engine::TemplatePtr>::Fail(path + ": the template nests itself");
        }
        // A source with no readFile set is treated like one that lacks the file: both end as a
        // failed result.
        const std::optional<std::string> text = source_.readFile ? source_.readFile(path + std::string(kJson))
                                                                 : std::nullopt;
        engine::TemplateResult<engine::TemplatePtr> result =
            text ? engine::ParseTemplate(path, *text, registry_,
                                         [this](std::string_view nested) { return Read(nested); })
                 : engine::TemplateResult<engine::TemplatePtr>::Fail(path + ": no template file");
        reading_.erase(path);
        return parsed_.emplace(path, std::move(result)).first->second;
    }

private:
    const ContentSource& source_;
    const engine::ComponentRegistry& registry_;
    std::map<std::string, engine::TemplateResult<engine::TemplatePtr>> parsed_;
    std::set<std::string> reading_;
};

void AddField(const engine::TemplateField& field, std::string user, UsedNames& names) {
    // Enum values are names from the code's own list, which is checked whole.
    if (!field.info || field.info->kind != engine::FieldKind::String || field.value.text.empty()) return;
    // The switch picks the list that matches what the field names. A new ContentName needs its own
    // case here, or the pointer is still null when the name is pushed.
    std::vector<NameUse>* uses = nullptr;
    switch (field.info->names) {
        case engine::ContentName::None: return;
        case engine::ContentName::SpritePath: uses = &names.spritePaths; break;
        case engine::ContentName::ControllerPath: uses = &names.controllerPaths; break;
        case engine::ContentName::TextKey: uses = &names.textKeys; break;
        case engine::ContentName::SoundName: uses = &names.soundNames; break;
    }
    uses->push_back({field.value.text, std::move(user), kTemplatesGroup});
}

void AddComponents(const std::vector<engine::TemplateComponent>& components, const std::string& where,
                   UsedNames& names) {
    for (const engine::TemplateComponent& component : components) {
        // Builds the label in the form "file: node (object), Type.field"; the part in brackets is
        // left out when the component names no object.
        const std::string object = component.object.empty() ? where : where + " (" + component.object + ")";
        for (const engine::TemplateField& field : component.fields) {
            // Both pointers are read in the next statement, so a field or component without known
            // type information is skipped here.
            if (!field.info || !component.type) continue;
            AddField(field, object + ", " + component.type->name + "." + field.info->name, names);
        }
    }
}

// The node's own fields; a nested template's own tree is checked as its own file.
void AddNode(const engine::TemplateNode& node, const std::string& file, UsedNames& names) {
    const std::string where = file + ": " + node.path;
    AddComponents(node.components, where, names);
    AddComponents(node.overrides, where, names);
    // The file stays the same all the way down while each child adds its own path, so a label
    // always leads back to the file being walked.
    for (const engine::TemplateNode& child : node.children) AddNode(child, file, names);
}

// Every picture a controller's skins show.
void AddFrames(const engine::AnimatorController& controller, const std::string& file, UsedNames& names) {
    for (const engine::AnimatorSkin& skin : controller.skins) {
        // One set for each skin: a picture shown in many frames of a skin is listed once, but
        // listed again for another skin, because the label names the skin.
        std::set<std::string> seen;
        for (const std::string& path : skin.paths) {
            if (!path.empty() && seen.insert(path).second) {
                names.spritePaths.push_back({path, file + ": skin " + Quoted(skin.name), kTemplatesGroup});
            }
        }
    }
}

}  // namespace

size_t AddTemplateNames(const ContentSource& source, const engine::ComponentRegistry& registry, UsedNames& names,
                        ContentReport& report) {
    TemplateReader reader(source, registry);
    std::vector<std::pair<std::string, std::string>> unreadable;  // file, error
    size_t templates = 0;
    // The caller may pass names that already hold controller paths. Only those added from here on
    // come from these templates.
    const size_t controllersBefore = names.controllerPaths.size();
    for (const std::string& file : source.prefabFiles) {
        const auto parsed = reader.Read(ResourcePath(file));
        if (!parsed) {
            unreadable.emplace_back(file, parsed.error());
            continue;
        }
        ++templates;
        AddNode(parsed.value()->root, source.FileName(file), names);
    }
    // A file that is no template must be an animator controller; one that a template names
    // is reported as a controller, any other as the template it failed to be.
    std::set<std::string> controllers;
    for (size_t i = controllersBefore; i < names.controllerPaths.size(); ++i) {
        controllers.insert(names.controllerPaths[i].name);
    }
    for (const auto& [file, error] : unreadable) {
        // Templates name a controller without the extension, so the file has to be brought to the
        // same form before the lookup in controllers.
        const std::string resource = ResourcePath(file);
        const std::optional<std::string> text = source.readFile(file);
        const auto controller = engine::ParseAnimatorController(resource, text ? *text : std::string());
        if (controller) {
            AddFrames(*controller.value(), source.FileName(file), names);
            continue;
        }
        const std::string& why = controllers.count(resource) ? controller.error() : error;
        report.Line(kTemplatesGroup, source.FileName(file) + ": " + why);
    }
    return templates;
}

}  // namespace zuli::content
