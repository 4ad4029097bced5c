#pragma once

#include <string>
#include <vector>

#include "tools/content_check/ContentReport.h"
#include "game/content/ContentSource.h"

namespace engine {
class ComponentRegistry;
}

namespace zuli {
class TableManager;
}

namespace zuli::content {

// One name the game uses and who uses it: a template field ("Prefab/UI/Popup_Result.json:
// Popup_Result/Panel/NewRecord, LocalTextForLabel.textKey"), a table cell or the code.
struct NameUse {
    std::string name;
    std::string user;
    // Where a missing name is listed: the template's or cell's group, with user as the line's
    // start; empty for the code, listed at the table the name belongs in.
    std::string group;
};

// Every name of content that the game uses, from its templates and its code.
struct UsedNames {
    std::vector<NameUse> textKeys;
    std::vector<NameUse> soundNames;
    std::vector<NameUse> spritePaths;
    std::vector<NameUse> controllerPaths;  // without ".json"
    std::vector<NameUse> templatePaths;    // without ".json"
};

// The names the code itself uses: its literal names, the languages' own names and every enum
// of names its template components accept (UITextLocalString's keys, UIPlaySound's sounds).
void AddCodeNames(const engine::ComponentRegistry& registry, UsedNames& names);

// The templates the tables' cells name, by the folders the game puts them in.
void AddTableNames(const TableManager& tables, UsedNames& names);

// Parses every template below "Prefab/" against the registry and adds the names its fields
// give, and the pictures of every animator controller; a file that is neither a template nor a
// controller is an error in the templates group. Returns the number of templates read.
size_t AddTemplateNames(const ContentSource& source, const engine::ComponentRegistry& registry, UsedNames& names,
                        ContentReport& report);

// Every used name must be in its table or shipped: text keys in localstring, sounds in the
// sound table, pictures, controllers and templates as files of the source.
void CheckUsedNames(const TableManager& tables, const ContentSource& source, const UsedNames& names,
                    ContentReport& report);

// The group the template errors are listed under.
inline constexpr const char* kTemplatesGroup = "templates";

}  // namespace zuli::content
