/*
 * Chooses one source of table text, the content folder or else the bundles, and loads all tables
 * from it.
 */
#include "server/core/TableSource.h"

#include "tools/content_check/ContentSource.h"

namespace zuli::server {

bool LoadServerTables(TableManager& tables, const std::filesystem::path& contentDir,
                      const std::filesystem::path& bundlesDir, std::string& error) {
    TableManager::TextSource source;
    std::string where;
    if (!contentDir.empty()) {
        source = content::FolderContent(contentDir.string()).tables;
        where = "content folder " + contentDir.string();
    } else {
        // BundleContent is handed `error` to explain its own failure, so nothing is added to it
        // here.
        auto bundles = content::BundleContent(bundlesDir.string(), error);
        if (!bundles) return false;
        source = bundles->tables;
        where = "bundles " + bundlesDir.string();
    }
    if (!tables.Load(source)) {
        // The prefix tells which of the two places the failing table came from.
        error = where + ": " + tables.LastError();
        return false;
    }
    return true;
}

}  // namespace zuli::server
