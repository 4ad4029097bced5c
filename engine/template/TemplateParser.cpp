/*
 * Turns the JSON text of a template into a TemplateDescription and checks it against the component
 * registry on the way. ParseTemplate reads the text and hands its root to a Parser, which goes
 * down the tree node by node; component fields go through ReadFieldValue, which picks a reader by
 * the field's kind. The first mistake ends the parse: Fail records where it stands and the callers
 * pass false upwards. A nested template comes from the given loader and is linked to its node, not
 * copied in.
 */
#include "engine/template/TemplateParser.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/JsonInput.h"

namespace engine {

namespace {

// Ordered, so fields are set in the order the template gives them.
using Json = nlohmann::ordered_json;

// On failure out keeps its old value, so a caller can try a plain number first and then another
// form.
bool ReadNumber(const Json& j, float& out) {
    if (!j.is_number()) return false;
    // Finite as a float too: 1e300 would become infinity.
    const auto f = static_cast<float>(j.get<double>());
    if (!std::isfinite(f)) return false;
    out = f;
    return true;
}

// out must have room for maxCount numbers. Entries past the array's end keep what the caller put
// there, so defaults go in first: [2, 3] read over {0, 0, 1} gives {2, 3, 1}. On failure, entries
// before the bad one may already be overwritten.
bool ReadNumbers(const Json& j, size_t minCount, size_t maxCount, float* out) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i)
        if (!ReadNumber(j[i], out[i])) return false;
    return true;
}

// Gives 0 to 15 for a digit in either case, or -1, which ReadColor takes as a refusal.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes "#" with 6 or 8 hex digits, or a list of 3 or 4 numbers from 0 to 1. Alpha is set to 1
// first, so the short forms come out opaque.
bool ReadColor(const Json& j, float* out) {
    out[3] = 1;
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // With the '#', 7 or 9 characters leave whole pairs of digits, so s[i + 1] below stays
        // inside the text.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        for (size_t i = 1, part = 0; i < s.size(); i += 2, ++part) {
            const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) return false;
            // "#FF8000" gives 255 / 255 = 1, then 128 / 255, about 0.502, then 0.
            out[part] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return true;
    }
    if (!ReadNumbers(j, 3, 4, out)) return false;
    // All four can be tested even after a list of three, because alpha already holds 1.
    for (int i = 0; i < 4; ++i)
        if (out[i] < 0 || out[i] > 1) return false;
    return true;
}

// Empty when the value fits the field; otherwise what was expected.
std::string ReadFieldValue(const Json& j, const FieldInfo& field, const std::string& rootName, FieldValue& out) {
    out.kind = field.kind;
    const std::string expected(ExpectedText(field.kind));
    switch (field.kind) {
        case FieldKind::Float:
            return ReadNumber(j, out.number[0]) ? "" : expected;
        case FieldKind::Int: {
            if (!j.is_number_integer()) return expected;
            const auto v = j.get<int64_t>();
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return "the number is too large";
            // A number above the int64_t range wraps when read as signed: 18446744073709551615
            // becomes -1 and would pass the check above. Reading it again as unsigned catches
            // that.
            if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return "the number is too large";
            out.integer = v;
            return "";
        }
        case FieldKind::Bool:
            if (!j.is_boolean()) return expected;
            out.boolean = j.get<bool>();
            return "";
        case FieldKind::String:
            if (!j.is_string()) return expected;
            out.text = j.get<std::string>();
            return "";
        case FieldKind::Vector2:
            return ReadNumbers(j, 2, 2, out.number) ? "" : expected;
        case FieldKind::Vector3:
            // With two numbers z stays at the 0 that FieldValue starts with.
            return ReadNumbers(j, 2, 3, out.number) ? "" : expected;
        case FieldKind::Color:
            return ReadColor(j, out.number) ? "" : expected;
        case FieldKind::Range:
            // A single number is a range with equal ends: 3 becomes min 3, max 3.
            if (ReadNumber(j, out.number[0])) {
                out.number[1] = out.number[0];
                return "";
            }
            if (!ReadNumbers(j, 2, 2, out.number)) return expected;
            return out.number[0] <= out.number[1] ? "" : "the least value comes first";
        case FieldKind::Enum: {
            if (j.is_string()) {
                const std::string& name = j.get_ref<const std::string&>();
                for (const auto& [text, value] : field.enumNames) {
                    if (text != name) continue;
                    out.integer = value;
                    out.text = name;
                    return "";
                }
            }
            // Both an unknown name and a value that is not a text end up here, and the error lists
            // the names the field accepts.
            std::string names;
            for (const auto& e : field.enumNames) names += (names.empty() ? "" : ", ") + e.first;
            return "expected one of " + names;
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: {
            if (j.is_null()) {
                out.isNull = true;
                return "";
            }
            if (!j.is_string()) return expected;
            out.text = j.get<std::string>();
            const std::string_view p = out.text;
            // Without a slash, find gives npos and substr takes the whole text, so the root's bare
            // name is a valid path to the root itself. Only this first part is checked here: under
            // a root "HeadUp", "HeadUp/Panel" passes whether or not there is a Panel.
            const size_t slash = p.find('/');
            if (p.substr(0, slash) != rootName)
                return "paths start at the root '" + rootName + "', not at '" + std::string(p.substr(0, slash)) + "'";
            return "";
        }
    }
    return expected;
}

// Holds the state of one parse. It keeps references to the registry and the nested loader, so both
// must outlive it.
class Parser {
public:
    Parser(std::string_view path, const ComponentRegistry& registry, const NestedTemplateLoader& nested)
        : path_(path), registry_(registry), nested_(nested) {}

    bool Parse(const Json& j, TemplateDescription& out) {
        out.path = path_;
        // The root's default name is the last part of the path: "Prefab/UI/HeadUp" gives "HeadUp".
        // Without a slash, npos + 1 is 0 and the whole path is the name.
        std::string defaultName = path_.substr(path_.rfind('/') + 1);
        if (const auto it = j.find("name"); j.is_object() && it != j.end() && it->is_string())
            defaultName = it->get<std::string>();
        // Set before the walk starts, because reference fields at any depth are checked against
        // it.
        rootName_ = defaultName;
        return ParseNode(j, defaultName, "", out.root, out);
    }

    const std::string& error() const { return error_; }

private:
    // Returns false so that callers can report and leave in one statement. A finished text looks
    // like "Prefab/UI/HeadUp: HeadUp/Panel field 'layer': expected a whole number from 0 to 31".
    bool Fail(const std::string& where, const std::string& message) {
        error_ = path_ + ": " + where + ": " + message;
        return false;
    }

    // Fills node from j and calls itself for the children. It works in three steps: the name, then
    // the node's own settings in one pass over the keys, then the lists, which need the finished
    // path and the nested template.
    bool ParseNode(const Json& j, const std::string& defaultName, const std::string& parentPath, TemplateNode& node,
                   TemplateDescription& out) {
        const std::string here = parentPath.empty() ? defaultName : parentPath + "/" + defaultName;
        if (!j.is_object()) return Fail(here, "expected an object");
        node.name = defaultName;
        // Read ahead of the other keys, wherever it stands in the text, because the path in their
        // error texts is built from it.
        if (const auto it = j.find("name"); it != j.end()) {
            if (!it->is_string() || it->get_ref<const std::string&>().empty())
                return Fail(here + " field 'name'", "expected a text");
            node.name = it->get<std::string>();
            node.hasName = true;
        }
        node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        // Counts the nodes written in this template; a nested template adds just the one node that
        // holds it.
        ++out.nodeCount;

        // Each setting also raises its has... flag, which tells a value that was given from a
        // default, even when the two are equal. A key not known here is an error, so a misspelt
        // one is not silently dropped.
        for (const auto& [key, value] : j.items()) {
            const std::string where = node.path + " field '" + key + "'";
            float v[3] = {0, 0, 0};
            if (key == "name" || key == "components" || key == "children" || key == "overrides") {
                continue;
            } else if (key == "active") {
                if (!value.is_boolean()) return Fail(where, "expected true or false");
                node.active = value.get<bool>();
                node.hasActive = true;
            } else if (key == "layer") {
                // A number too big for int64_t wraps to a negative one and is refused by the same
                // test.
                if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 31)
                    return Fail(where, "expected a whole number from 0 to 31");
                node.layer = value.get<int>();
                node.hasLayer = true;
            } else if (key == "position") {
                if (!ReadNumbers(value, 2, 3, v)) return Fail(where, "expected [x, y] or [x, y, z]");
                node.position = {v[0], v[1], v[2]};
                node.hasPosition = true;
            } else if (key == "rotation") {
                // Degrees about the view axis, or [x, y, z] of which only z turns a 2D object.
                if (ReadNumber(value, v[2]) || ReadNumbers(value, 3, 3, v)) {
                    // A bare number was read into v[2] too, so both forms leave the angle in the
                    // same place.
                    node.rotation = v[2];
                    node.hasRotation = true;
                } else {
                    return Fail(where, "expected degrees or [x, y, z]");
                }
            } else if (key == "scale") {
                // A scale of two numbers keeps z at 1, where a position of two numbers gets z 0.
                v[2] = 1;
                if (!ReadNumbers(value, 2, 3, v)) return Fail(where, "expected [x, y] or [x, y, z]");
                node.scale = {v[0], v[1], v[2]};
                node.hasScale = true;
            } else if (key == "template") {
                if (!value.is_string()) return Fail(where, "expected a template path");
                if (!nested_) return Fail(where, "nested templates need a template loader");
                auto loaded = nested_(value.get<std::string>());
                // The nested template's own error goes inside this one, so the text shows the way
                // down to the mistake.
                if (!loaded) return Fail(where, loaded.error());
                node.nested = loaded.value();
                if (!node.hasName) {
                    // A nested root keeps its own name unless this node gives one.
                    node.name = node.nested->root.name;
                    node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
                }
            } else {
                return Fail(node.path, "unknown key '" + key + "'");
            }
        }

        // Handled after the key loop, since "overrides" may stand before "template" in the text
        // and node.nested is set only once the loop is done.
        if (const auto it = j.find("overrides"); it != j.end()) {
            if (!node.nested) return Fail(node.path + " field 'overrides'", "only a node made from a template has overrides");
            if (!it->is_array()) return Fail(node.path + " field 'overrides'", "expected a list");
            for (const Json& c : *it)
                if (!ParseComponent(c, node, true)) return false;
        }
        if (const auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) return Fail(node.path + " field 'components'", "expected a list");
            for (const Json& c : *it)
                if (!ParseComponent(c, node, false)) return false;
        }
        if (const auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) return Fail(node.path + " field 'children'", "expected a list");
            // Room for the whole list at once, so finished subtrees are not moved as later
            // children are added.
            node.children.reserve(it->size());
            for (const Json& c : *it) {
                // The child is made in its final place and filled through a reference. The
                // recursion adds only to lists below that child, so the reference stays valid.
                node.children.emplace_back();
                if (!ParseNode(c, "GameObject", node.path, node.children.back(), out)) return false;
            }
        }
        return true;
    }

    // Reads one entry of "components" or "overrides". They share a form, but an override also
    // names the object it changes. The entry is added to the node only after all of it has been
    // accepted.
    bool ParseComponent(const Json& j, TemplateNode& node, bool isOverride) {
        const std::string kind = isOverride ? " override" : " component";
        if (!j.is_object()) return Fail(node.path + kind, "expected an object");
        TemplateComponent component;
        std::string at = node.path;
        if (isOverride) {
            // The nested template's objects, by path from its root as that template names it.
            const auto objectIt = j.find("object");
            // The caller has made sure that node.nested is set before it asks for overrides.
            const std::string& nestedRoot = node.nested->root.name;
            if (objectIt == j.end() || !objectIt->is_string())
                return Fail(node.path + kind, "expected an \"object\" path");
            component.object = objectIt->get<std::string>();
            // Compares the part before the first slash, or the whole text when there is none, with
            // the nested root's own name. A new name given by this node does not count here.
            if (std::string_view(component.object).substr(0, component.object.find('/')) != nestedRoot)
                return Fail(node.path + kind, "paths start at the nested root '" + nestedRoot + "'");
            at += " override " + component.object;
        }
        // The type is settled before the other keys, because the fields can be looked up only in
        // its registry entry and later errors name it.
        const auto typeIt = j.find("type");
        if (typeIt == j.end() || !typeIt->is_string())
            return Fail(at + (isOverride ? "" : kind), "expected a \"type\" text");
        const std::string typeName = typeIt->get<std::string>();
        const ComponentTypeInfo* type = registry_.Find(typeName);
        if (!type) return Fail(at, "unknown component type '" + typeName + "'");
        const std::string where = at + " component " + typeName;

        component.type = type;
        for (const auto& [key, value] : j.items()) {
            // On a plain component "object" is not skipped, so it is reported as an unknown key.
            if (key == "type" || key == "fields" || (isOverride && key == "object")) continue;
            if (key == "enabled") {
                if (!value.is_boolean()) return Fail(where + " field 'enabled'", "expected true or false");
                component.enabled = value.get<bool>();
                continue;
            }
            return Fail(where, "unknown key '" + key + "'");
        }
        if (const auto it = j.find("fields"); it != j.end()) {
            if (!it->is_object()) return Fail(where + " field 'fields'", "expected an object");
            component.fields.reserve(it->size());
            for (const auto& [key, value] : it->items()) {
                const FieldInfo* field = type->FindField(key);
                if (!field) return Fail(where, "unknown field '" + key + "'");
                TemplateField f;
                // Points into the registry instead of copying, so the registry must outlive the
                // description. Its entries are held by unique_ptr and keep their addresses when
                // more fields or types are added.
                f.info = field;
                // Reference paths are checked against the root of the template being parsed, in
                // overrides too.
                if (std::string why = ReadFieldValue(value, *field, rootName_, f.value); !why.empty())
                    return Fail(where + " field '" + key + "'", why);
                component.fields.push_back(std::move(f));
            }
        }
        (isOverride ? node.overrides : node.components).push_back(std::move(component));
        return true;
    }

    std::string path_;
    const ComponentRegistry& registry_;
    const NestedTemplateLoader& nested_;
    // The name that reference paths must start with.
    std::string rootName_;
    // Written by Fail, so it has a meaning only after Parse has returned false.
    std::string error_;
};

}  // namespace

// Gives either a complete description or an error text that starts with the template's path.
TemplateResult<TemplatePtr> ParseTemplate(std::string_view path, std::string_view json,
                                          const ComponentRegistry& registry, const NestedTemplateLoader& nested) {
    // Deep enough for any screen (a node is two levels: its object and its children list), and
    // shallow enough that building the tree, which recurses per node, never runs out of stack.
    constexpr int kMaxDepth = 128;
    std::string problem;
    std::optional<Json> parsed = ParseOutsideJson<Json>(json, kMaxDepth, problem, true);
    if (!parsed) return TemplateResult<TemplatePtr>::Fail(std::string(path) + ": " + problem);
    const Json& j = *parsed;
    auto description = std::make_shared<TemplateDescription>();
    Parser parser(path, registry, nested);
    // On failure the half-filled description is dropped with its shared_ptr, so callers do not see
    // a partial tree.
    if (!parser.Parse(j, *description)) return TemplateResult<TemplatePtr>::Fail(parser.error());
    return TemplateResult<TemplatePtr>::Ok(std::move(description));
}

}  // namespace engine
