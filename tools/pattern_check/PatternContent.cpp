/*
 * Supplies the pattern check with tables and template texts, and reads from those texts the
 * numbers it needs. FolderPatternSource and BundlePatternSource each build a PatternSource whose
 * templates function maps a path without extension to JSON text, from loose files or from shipped
 * bundles. ReadPlayerTemplate and ReadObstacleLook parse such a text and share the small JSON
 * helpers, which leave their outputs alone when a value is absent, so defaults survive.
 * ObstacleLookPaths tells the caller which looks to fetch.
 */
#include "tools/pattern_check/PatternContent.h"

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/actors/BaseObj.h"
#include "game/frame/bundles/AssetBundle.h"
#include "game/frame/bundles/BundleCatalog.h"
#include "game/frame/bundles/IgnoreCase.h"
#include "game/content/ContentSource.h"

namespace zuli::patterns {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kAssetKeyPrefix = "Assets/Bundles/";

// A template path stays inside the content: no parent steps, no absolute or drive paths.
bool SafeTemplatePath(const std::string& path) {
    // The two-dot test works on the plain text, so a name such as "a..b" is refused as well as a
    // parent step.
    return !path.empty() && path.front() != '/' && path.find("..") == std::string::npos &&
           path.find_first_of("\\:") == std::string::npos;
}

// The shipped bundles by asset key, each opened on first use.
class BundleTexts {
public:
    BundleTexts(fs::path folder, const BundleCatalogFile& catalog) : folder_(std::move(folder)) {
        // If two catalogue entries list the same key, the later entry's bundle is used.
        for (const CatalogEntry& entry : catalog.entries)
            for (const std::string& key : entry.assetKeys) bundleOf_[key] = entry.bundleName;
    }

    std::optional<std::string> Text(const std::string& key) {
        const auto it = bundleOf_.find(key);
        if (it == bundleOf_.end() || !IsSafeBundleName(it->second)) return std::nullopt;
        auto open = bundles_.find(it->second);
        if (open == bundles_.end()) {
            std::string error;
            // A bundle that fails to load is stored too, as an empty optional, so later keys from
            // it return nothing without another attempt. The load error is not passed on.
            open = bundles_.emplace(it->second, AssetBundle::Load(folder_ / it->second, error)).first;
        }
        if (!open->second) return std::nullopt;
        auto bytes = open->second->Find(key);
        // A bundle may hold the asset under the key without its prefix, so
        // "Assets/Bundles/Prefab/X.json" is tried again as "Prefab/X.json". The key must be at
        // least as long as the prefix, or substr throws; the caller in BundlePatternSource puts
        // the prefix in front.
        if (!bytes) bytes = open->second->Find(std::string_view(key).substr(std::string_view(kAssetKeyPrefix).size()));
        if (!bytes) return std::nullopt;
        return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    }

private:
    fs::path folder_;
    std::unordered_map<std::string, std::string, IgnoreCaseHash, IgnoreCaseEqual> bundleOf_;
    std::unordered_map<std::string, std::optional<AssetBundle>> bundles_;
};

// Writes the output only on success; callers ignore the result where a missing or non-numeric
// value should leave the default.
bool Number(const json& j, const char* key, double& out) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return false;
    out = it->get<double>();
    return true;
}
bool Number(const json& j, const char* key, float& out) {
    // Reads into a local double first, so a failed lookup leaves the float as it was.
    double d = 0;
    if (!Number(j, key, d)) return false;
    out = static_cast<float>(d);
    return true;
}
bool Pair(const json& j, const char* key, double& x, double& y) {
    const auto it = j.find(key);
    // Both values are checked before either is written, so a pair is taken whole or not at all.
    if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return false;
    x = (*it)[0].get<double>();
    y = (*it)[1].get<double>();
    return true;
}

// Null means the node has no such component, while a component without fields gives an empty
// object, so that callers still see it and use defaults. The first component of the type counts.
// The pointer leads into the node, which must stay alive while it is used.
const json* Fields(const json& node, const char* type) {
    const auto comps = node.find("components");
    if (comps == node.end() || !comps->is_array()) return nullptr;
    for (const json& c : *comps) {
        if (!c.is_object() || c.value("type", "") != type) continue;
        const auto f = c.find("fields");
        static const json empty = json::object();
        return f != c.end() && f->is_object() ? &*f : &empty;
    }
    return nullptr;
}

// The engine's capsule defaults: size (0.5, 1), vertical, no offset.
CapsuleShape ReadCapsule(const json& fields, double atX, double atY) {
    CapsuleShape c{0.5, 1, 0, 0, true};
    Pair(fields, "size", c.width, c.height);
    Pair(fields, "offset", c.offsetX, c.offsetY);
    // Any direction other than "Horizontal" counts as vertical.
    c.vertical = fields.value("direction", "Vertical") != "Horizontal";
    // The node's position becomes part of the offset: offset (0, 0.1) on a node at (0.2, 0.3)
    // gives (0.2, 0.4).
    c.offsetX += atX;
    c.offsetY += atY;
    return c;
}

std::optional<json> ParseTemplate(const std::string& text, std::string& error) {
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // turns into an error message.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a template (no JSON object)";
        return std::nullopt;
    }
    return j;
}

// The first capsule and the first picture in the order the engine searches children: the
// object itself, then each child with its own children.
// The look itself is attached at the actor's origin, so only its children's positions count.
void FindLookParts(const json& node, double x, double y, bool root, ObstacleLook& look) {
    // Positions add up on the way down, without scale or rotation: a child at (1, 0) with its own
    // child at (0.5, 2) puts the latter at (1.5, 2).
    double px = 0, py = 0;
    if (!root && Pair(node, "position", px, py)) {
        x += px;
        y += py;
    }
    // Capsule and picture are sought independently and may come from different nodes; once found,
    // each is kept.
    if (!look.collider)
        if (const json* f = Fields(node, "CapsuleCollider2D")) look.collider = ReadCapsule(*f, x, y);
    // A renderer without a size leaves the width at 0, so the search goes on to later nodes.
    if (look.spriteW <= 0)
        if (const json* f = Fields(node, "SpriteRenderer")) Pair(*f, "size", look.spriteW, look.spriteH);
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return;
    for (const json& child : *children)
        if (child.is_object()) FindLookParts(child, x, y, false, look);
}

}  // namespace

PatternSource FolderPatternSource(const std::string& folder) {
    PatternSource source;
    const content::ContentSource tables = content::FolderContent(folder);
    source.description = tables.description;
    source.tables = tables.tables;
    const fs::path root(folder);
    // The lambda holds its own copy of the root path, so it stays usable after this function
    // returns.
    source.templates = [root](const std::string& path) -> std::optional<std::string> {
        if (!SafeTemplatePath(path)) return std::nullopt;
        return content::ReadTextFile((root / (path + ".json")).string());
    };
    return source;
}

std::optional<PatternSource> BundlePatternSource(const std::string& folder, std::string& error) {
    std::optional<content::ContentSource> tables = content::BundleContent(folder, error);
    if (!tables) return std::nullopt;
    std::optional<std::string> catalogText;
    std::error_code ec;
    // Takes the first matching file in directory order, which the standard leaves unspecified. A
    // folder that cannot be listed leaves catalogText empty and ends in the catalogue error below.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The suffix has 11 characters, and the name must be longer, so a file called just
        // ".local.list" does not match.
        if (name.size() > 11 && name.compare(name.size() - 11, 11, ".local.list") == 0) {
            catalogText = content::ReadTextFile(it->path().string());
            break;
        }
    }
    std::string parseError;
    std::optional<BundleCatalogFile> catalog;
    if (catalogText)
        catalog = ParseLocalCatalog(std::span(reinterpret_cast<const uint8_t*>(catalogText->data()), catalogText->size()),
                                    parseError);
    if (!catalog) {
        error = "the shipped catalogue in " + folder + " cannot be read" + (parseError.empty() ? "" : ": " + parseError);
        return std::nullopt;
    }
    // Copies of the lambda share this one object, so a bundle opened for one template also serves
    // the next.
    auto texts = std::make_shared<BundleTexts>(fs::path(folder), *catalog);
    PatternSource source;
    source.description = tables->description;
    source.tables = tables->tables;
    source.templates = [texts](const std::string& path) -> std::optional<std::string> {
        if (!SafeTemplatePath(path)) return std::nullopt;
        return texts->Text(kAssetKeyPrefix + path + ".json");
    };
    return source;
}

bool ReadPlayerTemplate(const std::string& text, PlayerBody& shape, std::string& error) {
    const std::optional<json> j = ParseTemplate(text, error);
    if (!j) return false;
    // Only the root object's components are looked at, not its children's. Rigidbody2D and
    // CapsuleCollider2D are required, while PlayerMove and PlayerObj may be absent. If the capsule
    // is missing, the rigidbody values have already been written to shape when false is returned.
    if (const json* body = Fields(*j, "Rigidbody2D")) {
        Number(*body, "gravityScale", shape.gravityScale);
        Number(*body, "mass", shape.mass);
        Number(*body, "drag", shape.drag);
    } else {
        error = "the character has no Rigidbody2D";
        return false;
    }
    if (const json* capsule = Fields(*j, "CapsuleCollider2D")) {
        shape.body = ReadCapsule(*capsule, 0, 0);
    } else {
        error = "the character has no CapsuleCollider2D";
        return false;
    }
    if (const json* move = Fields(*j, "PlayerMove")) {
        Number(*move, "PlayerJump", shape.PlayerJump);
        Number(*move, "MoveUpSpeed", shape.MoveUpSpeed);
        Number(*move, "MoveDownSpeed", shape.MoveDownSpeed);
        Number(*move, "UpJump", shape.UpJump);
        Number(*move, "MoveDownSpeedFactor", shape.MoveDownSpeedFactor);
    }
    if (const json* player = Fields(*j, "PlayerObj")) Pair(*player, "PlayerStartPos", shape.x, shape.startY);
    return true;
}

std::optional<ObstacleLook> ReadObstacleLook(const std::string& text, std::string& error) {
    const std::optional<json> j = ParseTemplate(text, error);
    if (!j) return std::nullopt;
    ObstacleLook look;
    // A template without a capsule or picture still gives a look, with that part left empty; only
    // text that is no JSON object is an error.
    FindLookParts(*j, 0, 0, true, look);
    return look;
}

std::map<int, std::string> ObstacleLookPaths(const TableManager& tables) {
    std::map<int, std::string> out;
    for (const auto& [id, row] : tables.obstacleList.Data)
        if (BaseObj::IsObstacle(id) && !row.res.empty()) out[id] = "Prefab/Obstacle/" + row.res;
    return out;
}

}  // namespace zuli::patterns
