#include "tools/content_check/UsedNames.h"

#include <set>
#include <string_view>

#include "engine/template/ComponentRegistry.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/Language.h"
#include "tools/content_check/CheckHelpers.h"
#include "tools/content_check/GameNames.h"

namespace zuli::content {

namespace {

constexpr const char* kCode = "the game's code";

void AddOnce(std::vector<NameUse>& uses, std::set<std::string>& seen, std::string_view name, std::string user) {
    if (seen.insert(std::string(name)).second) uses.push_back({std::string(name), std::move(user), false});
}

// A name used by the code is reported at its table; one used by a template at the template.
void Missing(ContentReport& report, const std::string& table, const NameUse& use, const std::string& what) {
    if (use.inTemplate) {
        report.Line(kTemplatesGroup, use.user + ": " + what);
    } else {
        report.TableError(table, what + " (used by " + use.user + ")");
    }
}

}  // namespace

void AddCodeNames(const engine::ComponentRegistry& registry, UsedNames& names) {
    std::set<std::string> keys, sounds;
    for (std::string_view key : CodeTextKeys()) AddOnce(names.textKeys, keys, key, kCode);
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        AddOnce(names.textKeys, keys, LanguageNameKey(lang), "the language names");
    }
    for (std::string_view sound : CodeSoundNames()) AddOnce(names.soundNames, sounds, sound, kCode);
    // An enum of names is the code's own list: every value may be shown or played.
    for (std::string_view typeName : registry.Names()) {
        const engine::ComponentTypeInfo* type = registry.Find(typeName);
        for (const auto& field : type->fields) {
            if (field->kind != engine::FieldKind::Enum) continue;
            const std::string user = std::string(typeName) + "." + field->name;
            for (const auto& [name, value] : field->enumNames) {
                if (field->names == engine::ContentName::TextKey) AddOnce(names.textKeys, keys, name, user);
                if (field->names == engine::ContentName::SoundName) AddOnce(names.soundNames, sounds, name, user);
            }
        }
    }
}

void CheckUsedNames(const TableManager& t, const ContentSource& source, const UsedNames& names,
                    ContentReport& report) {
    const std::string& strings = t.localstringList.TableName();
    for (const NameUse& use : names.textKeys) {
        if (!t.localstringList.GetRow(use.name)) {
            Missing(report, strings, use, "text key " + Quoted(use.name) + " is not in " + strings);
        }
    }
    const std::string& sounds = t.soundList.TableName();
    for (const NameUse& use : names.soundNames) {
        if (!t.soundList.GetRow(use.name)) {
            Missing(report, sounds, use, "the game plays " + Quoted(use.name) + ", which has no row in " + sounds);
        }
    }
    if (!source.hasAsset) return;
    for (const NameUse& use : names.spritePaths) {
        if (!source.hasAsset(use.name)) Missing(report, kTemplatesGroup, use, "no picture at " + Quoted(use.name));
    }
    for (const NameUse& use : names.controllerPaths) {
        if (!source.hasAsset(use.name + ".json")) {
            Missing(report, kTemplatesGroup, use, "no animator controller at " + Quoted(use.name + ".json"));
        }
    }
}

}  // namespace zuli::content
