#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "game/data/TableManager.h"
#include "tools/content_check/ContentReport.h"

namespace zuli::content {

// The reference and amount checks, by area; each assumes every table loaded.
// Course: speed stages, levels, obstacle and coin patterns, obstacle looks.
void CheckCourseTables(const TableManager& tables, ContentReport& report);
// Run: missiles, triggers, companions, items, skills, skill types and the define values.
void CheckRunTables(const TableManager& tables, ContentReport& report);
// Meta game: costumes, treasures, rewards, shop, attendance, prize wheel, sounds.
void CheckMetaTables(const TableManager& tables, ContentReport& report);
// Sound clips: every sound row's file in its channel's folder ("sound/", "sound_bgm/",
// "sound_voice/"), once the content ships clips at all. Returns a note for the table's line.
std::string CheckSoundClips(const TableManager& tables, const std::function<bool(const std::string&)>& hasAsset,
                            ContentReport& report);
// Texts: every row in all 13 languages, and every key the tables' cells name.
void CheckTextKeys(const TableManager& tables, ContentReport& report);
// A string table of the localstring layout: every row filled in all 13 languages with the same
// format arguments as its English text and no untranslated copies of it.
void CheckStringTable(const localstringList& strings, ContentReport& report);

}  // namespace zuli::content
