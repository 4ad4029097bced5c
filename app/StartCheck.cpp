#include "app/StartCheck.h"

#include <string_view>

#include "engine/platform/ShownText.h"
#include "game/data/CSVParser.h"
#include "game/frame/resources/ResourceManager.h"
#include "tools/content_check/ContentCheck.h"
#include "tools/content_check/ContentChecks.h"
#include "tools/content_check/ContentReport.h"

namespace zuli::app {
namespace {

// Bundles larger than this (the fonts, the sounds) have their payloads checked when read.
constexpr size_t kVerifiedBundleBytes = size_t{2} << 20;
// Findings shown in the error; the rest are counted.
constexpr size_t kShownFindings = 5;
// The one table whose texts may hold line ends.
constexpr std::string_view kTextTable = "localstringFile";

const std::string* TextOf(const TableTexts& texts, std::string_view table) {
    for (const auto& [name, text] : texts)
        if (name == table) return &text;
    return nullptr;
}

// The line on which the record with this key (its first cell) starts, or 0.
int LineOf(const std::string& text, std::string_view key) {
    CSVReader reader(text);
    while (reader.Next())
        if (!reader.Record().empty() && reader.Record()[0] == key) return reader.LineNumber();
    return 0;
}

// "speedFile row 12, column x: ..." with the row's line added: "speedFile line 14 (row 12), ...".
std::string WithLine(const std::string& finding, const std::string& table, const TableTexts& texts) {
    const std::string prefix = table + " row ";
    const std::string* text = TextOf(texts, table);
    if (!text || finding.rfind(prefix, 0) != 0) return finding;
    const size_t end = finding.find_first_of(",:", prefix.size());
    if (end == std::string::npos) return finding;
    const std::string key = finding.substr(prefix.size(), end - prefix.size());
    const int line = LineOf(*text, key);
    if (line == 0) return finding;
    return table + " line " + std::to_string(line) + " (row " + key + ")" + finding.substr(end);
}

void CheckBundles(ResourceManager& resources, std::vector<std::string>& findings) {
    for (const auto& [name, bundle] : resources.bundleCatalog) {
        if (bundle->IsRemote || bundle->Size > kVerifiedBundleBytes) continue;
        std::string error;
        if (!bundle->AssetBundle) {
            auto loaded = AssetBundle::Load(resources.packagedFolder() / bundle->Name, error);
            if (!loaded) {
                findings.push_back("bundle " + bundle->Name + ": " + error);
                continue;
            }
            bundle->AssetBundle = std::make_unique<AssetBundle>(std::move(*loaded));
        }
        if (!bundle->AssetBundle->VerifyAll(error)) findings.push_back("bundle " + bundle->Name + ": " + error);
    }
}

// A quoted cell over several lines is a stray quote everywhere but in the texts: by the format's
// rule it swallows every row up to the next quote.
void CheckQuotes(const TableTexts& texts, std::vector<std::string>& findings) {
    for (const auto& [table, text] : texts) {
        if (table == kTextTable) continue;
        CSVReader reader(text);
        while (reader.Next()) {
            const CSVRecord& record = reader.Record();
            for (size_t i = 0; i < record.size(); ++i) {
                if (record[i].find('\n') == std::string_view::npos) continue;
                findings.push_back(table + " line " + std::to_string(reader.LineNumber()) + ", column " +
                                   std::to_string(i + 1) + ": a quoted cell runs over several lines (a stray " +
                                   "quote?): \"" + engine::ShownText(record[i], 40) + "\"");
                break;
            }
        }
    }
}

}  // namespace

std::vector<std::string> CheckStartTables(const TableManager& tables, const TableTexts& texts) {
    std::vector<std::string> findings;
    CheckQuotes(texts, findings);
    // A swallowed row breaks references all over; the stray quote is the finding to show.
    if (!findings.empty()) return findings;
    std::vector<content::TableCheck> checks;
    content::ContentReport report(checks);
    content::CheckCourseTables(tables, report);
    content::CheckRunTables(tables, report);
    content::CheckMetaTables(tables, report);
    for (const content::TableCheck& check : checks)
        for (const std::string& finding : check.errors) findings.push_back(WithLine(finding, check.table, texts));
    return findings;
}

bool CheckStart(const TableManager& tables, const TableTexts& texts, ResourceManager& resources,
                std::string* error) {
    std::vector<std::string> findings;
    CheckBundles(resources, findings);
    if (findings.empty()) findings = CheckStartTables(tables, texts);
    if (findings.empty()) return true;
    if (error) {
        *error = "the content is damaged: " + findings[0];
        for (size_t i = 1; i < findings.size() && i < kShownFindings; ++i) *error += "\n  " + findings[i];
        if (findings.size() > kShownFindings)
            *error += "\n  ... and " + std::to_string(findings.size() - kShownFindings) + " more";
    }
    return false;
}

}  // namespace zuli::app
