/*
 * Gathers the content names used by the code and the tables, then reports those that have no table
 * row or no shipped file. AddCodeNames and AddTableNames append to the caller's UsedNames, and
 * CheckUsedNames reads those lists, so it has to run after them. Each NameUse carries its user and
 * group, from which Missing picks where the report line goes. Template and controller paths stay
 * without an extension until the check adds it.
 */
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

// The first user of a name wins: a later use found in the same set adds nothing, so the name is
// reported once, under that user. The group stays empty, which makes Missing list the name at its
// table.
void AddOnce(std::vector<NameUse>& uses, std::set<std::string>& seen, std::string_view name, std::string user) {
    if (seen.insert(std::string(name)).second) uses.push_back({std::string(name), std::move(user), {}});
}

// A name used by the code is reported at the table it belongs in; any other where it is used.
void Missing(ContentReport& report, const std::string& table, const NameUse& use, const std::string& what) {
    if (!use.group.empty()) {
        report.Line(use.group, use.user + ": " + what);
    } else {
        report.TableError(table, what + " (used by " + use.user + ")");
    }
}

template <class List>
void AddLooks(const List& list, bool (*kind)(int32_t), std::string_view folder, UsedNames& names) {
    // Uses are not merged here: two rows with the same res give two entries, so each row gets its
    // own report line. An obstacle row with res "Rock" adds "Prefab/Obstacle/Rock".
    for (const auto& [id, row] : list.Data) {
        if (!kind(id) || row.res.empty()) continue;
        names.templatePaths.push_back({std::string(folder) + row.res,
                                       list.TableName() + " row " + std::to_string(id) + ", column res",
                                       list.TableName()});
    }
}

bool AnyId(int32_t) { return true; }
// Both ends count: 50 and 90 are items, 49 and 91 are not.
bool IsItem(int32_t id) { return id >= 50 && id <= 90; }

}  // namespace

void AddCodeNames(const engine::ComponentRegistry& registry, UsedNames& names) {
    // The sets span the literal lists and the enum values below, so a key found in both is kept
    // once, with the code as its user. They start empty on each call and do not see names already
    // in the lists.
    std::set<std::string> keys, sounds;
    for (std::string_view key : CodeTextKeys()) AddOnce(names.textKeys, keys, key, kCode);
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        AddOnce(names.textKeys, keys, LanguageNameKey(lang), "the language names");
    }
    for (std::string_view sound : CodeSoundNames()) AddOnce(names.soundNames, sounds, sound, kCode);
    std::set<std::string> templates;
    for (std::string_view path : CodeTemplatePaths()) AddOnce(names.templatePaths, templates, path, kCode);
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

void AddTableNames(const TableManager& t, UsedNames& names) {
    // As the spawn director and the companions find their looks.
    AddLooks(t.obstacleList, IsObstacle, "Prefab/Obstacle/", names);
    AddLooks(t.obstacleList, IsCoin, "Prefab/Coin/", names);
    AddLooks(t.itemlist, IsItem, "Prefab/Item/", names);
    AddLooks(t.friendResList, AnyId, "Prefab/Friend/", names);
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
    // Without hasAsset the source cannot tell whether a file ships, so the file checks are
    // skipped; the table checks above have already run.
    if (!source.hasAsset) return;
    for (const NameUse& use : names.spritePaths) {
        // A picture's name is looked up as it stands, while the two loops below append ".json"
        // first.
        if (!source.hasAsset(use.name)) Missing(report, kTemplatesGroup, use, "no picture at " + Quoted(use.name));
    }
    for (const NameUse& use : names.controllerPaths) {
        if (!source.hasAsset(use.name + ".json")) {
            Missing(report, kTemplatesGroup, use, "no animator controller at " + Quoted(use.name + ".json"));
        }
    }
    for (const NameUse& use : names.templatePaths) {
        if (!source.hasAsset(use.name + ".json")) {
            Missing(report, kTemplatesGroup, use, "no template at " + Quoted(use.name + ".json"));
        }
    }
}

}  // namespace zuli::content
