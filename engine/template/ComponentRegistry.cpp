/*
 * Holds the component types that templates can name and looks them up, and their fields, by a
 * linear search on exact names. Entries sit behind unique_ptr, so the pointers given out stay
 * valid while the lists grow or an entry is replaced.
 */
#include "engine/template/ComponentRegistry.h"

namespace engine {

std::string_view ExpectedText(FieldKind kind) {
    switch (kind) {
        case FieldKind::Float: return "expected a number";
        case FieldKind::Int: return "expected a whole number";
        case FieldKind::Bool: return "expected true or false";
        case FieldKind::String: return "expected a text";
        case FieldKind::Vector2: return "expected [x, y]";
        case FieldKind::Vector3: return "expected [x, y] or [x, y, z]";
        case FieldKind::Color: return "expected a colour";
        case FieldKind::Range: return "expected a number or [min, max]";
        case FieldKind::Enum: return "expected one of the names";
        case FieldKind::ObjectRef: return "expected a path to an object";
        case FieldKind::ComponentRef: return "expected a path to an object";
    }
    return "expected something else";
}

// The first match wins, so a second field added under the same name is not reached from here.
const FieldInfo* ComponentTypeInfo::FindField(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f->name == fieldName) return f.get();
    return nullptr;
}

ComponentTypeInfo& ComponentRegistry::Add(std::string name, ComponentTypeInfo::Factory create) {
    auto info = std::make_unique<ComponentTypeInfo>();
    info->name = std::move(name);
    info->create = std::move(create);
    for (auto& existing : types_) {
        if (existing->name != info->name) continue;
        // The old entry must move out before its slot is overwritten, or the assignment would
        // delete it. The new one takes the same slot, so the order of Names stays.
        replaced_.push_back(std::move(existing));
        existing = std::move(info);
        return *existing;
    }
    types_.push_back(std::move(info));
    return *types_.back();
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    for (const auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

// The views point into the entries' own strings and must not outlive the registry.
std::vector<std::string_view> ComponentRegistry::Names() const {
    std::vector<std::string_view> names;
    names.reserve(types_.size());
    for (const auto& t : types_) names.emplace_back(t->name);
    return names;
}

}  // namespace engine
