#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/data/TableManager.h"
#include "tools/pattern_check/CourseObstacles.h"
#include "tools/pattern_check/PlayerFlight.h"

namespace zuli::patterns {

// Where the check reads content: the tables by game path ("Tables/speedFile.txt") and the
// templates by game path without extension ("Prefab/Obstacle/Rock_Small").
struct PatternSource {
    std::string description;
    TableManager::TextSource tables;
    std::function<std::optional<std::string>(const std::string& path)> templates;
};

// A content folder laid out as content/ is.
PatternSource FolderPatternSource(const std::string& folder);
// The shipped bundles of a build; nothing, with error set, without a readable catalogue.
std::optional<PatternSource> BundlePatternSource(const std::string& folder, std::string& error);

// The character template "Prefab/Player/ZuliRuvo2": its body, capsule, movement fields and
// start position over the defaults of PlayerBody. False, with error set, when the text is
// not a template.
bool ReadPlayerTemplate(const std::string& text, PlayerBody& shape, std::string& error);
// An obstacle look template; nothing, with error set, when the text is not a template.
std::optional<ObstacleLook> ReadObstacleLook(const std::string& text, std::string& error);

// The template path of each obstacle type (1 to 13, as the spawn director takes them) that the
// obstacle table gives a look.
std::map<int, std::string> ObstacleLookPaths(const TableManager& tables);

}  // namespace zuli::patterns
