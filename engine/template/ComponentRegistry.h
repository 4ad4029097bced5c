#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/template/FieldValue.h"

namespace engine {

// What a text field names elsewhere in the content, so a checker can find every such name
// without running the game.
enum class ContentName : uint8_t {
    None,
    SpritePath,      // a picture, "Art/UI/panel.svg"
    ControllerPath,  // an animator controller without its extension, "Prefab/Player/PlayerAnimator"
    TextKey,         // a row of the string table
    SoundName,       // a row of the sound table
};

// One settable field of a registered component type. Setters return an empty text, or why
// they refused the value.
struct FieldInfo {
    using Setter = std::function<std::string(Component&, const FieldValue&)>;
    // Reference fields: target is the resolved object, or null for a null reference.
    using ReferenceSetter = std::function<std::string(Component&, GameObject* target)>;

    std::string name;
    FieldKind kind = FieldKind::Float;
    std::vector<std::pair<std::string, int64_t>> enumNames;  // Enum: the accepted names
    ContentName names = ContentName::None;  // a String or Enum field's value (or enum names)
    Setter set;
    ReferenceSetter setReference;
};

// A component type known to templates by name: how to add one and how to set its fields.
struct ComponentTypeInfo {
    using Factory = std::function<Component&(GameObject&)>;
    using Finder = Component* (*)(const GameObject&);

    std::string name;
    Factory create;
    Finder find = nullptr;  // the object's first component of this type
    std::vector<std::unique_ptr<FieldInfo>> fields;  // stable addresses for parsed templates

    const FieldInfo* FindField(std::string_view fieldName) const;
};

template <class V>
constexpr FieldKind FieldKindOf() {
    if constexpr (std::is_same_v<V, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<V, int>) return FieldKind::Int;
    else if constexpr (std::is_same_v<V, bool>) return FieldKind::Bool;
    else if constexpr (std::is_same_v<V, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<V, Vector2>) return FieldKind::Vector2;
    else if constexpr (std::is_same_v<V, Vector3>) return FieldKind::Vector3;
    else if constexpr (std::is_same_v<V, FloatRange>) return FieldKind::Range;
    else {
        static_assert(std::is_same_v<V, Color>, "fields are float, int, bool, string, vectors, colours or ranges");
        return FieldKind::Color;
    }
}

template <class V>
V FieldValueAs(const FieldValue& v) {
    if constexpr (std::is_same_v<V, float>) return v.AsFloat();
    else if constexpr (std::is_same_v<V, int>) return v.AsInt();
    else if constexpr (std::is_same_v<V, bool>) return v.boolean;
    else if constexpr (std::is_same_v<V, std::string>) return v.text;
    else if constexpr (std::is_same_v<V, Vector2>) return v.AsVector2();
    else if constexpr (std::is_same_v<V, Vector3>) return v.AsVector3();
    else if constexpr (std::is_same_v<V, FloatRange>) return v.AsRange();
    else return v.AsColor();
}

// Adds fields to one registered type. Each helper takes a setter (a member function such as
// &BoxCollider2D::SetSize, or a lambda with an explicit value type) or a public data member:
//   registry.Register<Mover>("Mover")
//       .Field("fSpeed", &Mover::fSpeed)
//       .Field<Vector2>("size", [](Mover& m, Vector2 v) { m.Resize(v); })
//       .Enum<Mode>("mode", {{"Walk", Mode::Walk}, {"Swim", Mode::Swim}}, &Mover::mode)
//       .Reference<Rigidbody2D>("body", &Mover::body);
// Names(...) marks the field added last as naming content: .Field("icon", &Mover::icon).Names(
// ContentName::SpritePath).
template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentTypeInfo& info) : info_(&info) {}

    ComponentTypeBuilder& Names(ContentName what) {
        if (!info_->fields.empty()) info_->fields.back()->names = what;
        return *this;
    }

    template <class V>
    ComponentTypeBuilder& Field(std::string name, std::function<void(T&, V)> set) {
        using D = std::decay_t<V>;
        Add(std::move(name), FieldKindOf<D>(), [set = std::move(set)](Component& c, const FieldValue& v) {
            set(static_cast<T&>(c), FieldValueAs<D>(v));
            return std::string();
        });
        return *this;
    }
    // A setter that may refuse a value: returns why, or an empty text.
    template <class V>
    ComponentTypeBuilder& CheckedField(std::string name, std::function<std::string(T&, V)> set) {
        using D = std::decay_t<V>;
        Add(std::move(name), FieldKindOf<D>(), [set = std::move(set)](Component& c, const FieldValue& v) {
            return set(static_cast<T&>(c), FieldValueAs<D>(v));
        });
        return *this;
    }
    template <class V, class B>
    ComponentTypeBuilder& Field(std::string name, void (B::*set)(V)) {
        static_assert(std::is_base_of_v<B, T>);
        return Field<V>(std::move(name), [set](T& c, V v) { (c.*set)(v); });
    }
    template <class V, class B>
        requires(!std::is_function_v<V>)
    ComponentTypeBuilder& Field(std::string name, V B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        return Field<V>(std::move(name), [member](T& c, V v) { c.*member = std::move(v); });
    }

    template <class E>
    ComponentTypeBuilder& Enum(std::string name, std::initializer_list<std::pair<const char*, E>> names,
                               std::function<void(T&, E)> set) {
        std::vector<std::pair<std::string, int64_t>> list;
        for (const auto& [text, value] : names) list.emplace_back(text, static_cast<int64_t>(value));
        FieldInfo& f = Add(std::move(name), FieldKind::Enum, [set = std::move(set)](Component& c, const FieldValue& v) {
            set(static_cast<T&>(c), static_cast<E>(v.integer));
            return std::string();
        });
        f.enumNames = std::move(list);
        return *this;
    }
    template <class E, class B>
    ComponentTypeBuilder& Enum(std::string name, std::initializer_list<std::pair<const char*, E>> names,
                               void (B::*set)(E)) {
        static_assert(std::is_base_of_v<B, T>);
        return Enum<E>(std::move(name), names, [set](T& c, E v) { (c.*set)(v); });
    }
    template <class E, class B>
        requires std::is_enum_v<E>
    ComponentTypeBuilder& Enum(std::string name, std::initializer_list<std::pair<const char*, E>> names,
                               E B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        return Enum<E>(std::move(name), names, [member](T& c, E v) { c.*member = v; });
    }

    // A reference to another object of the template, by path from its root.
    ComponentTypeBuilder& Object(std::string name, std::function<void(T&, GameObject*)> set) {
        AddReference(std::move(name), FieldKind::ObjectRef, [set = std::move(set)](Component& c, GameObject* target) {
            set(static_cast<T&>(c), target);
            return std::string();
        });
        return *this;
    }
    template <class B>
    ComponentTypeBuilder& Object(std::string name, GameObject* B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        return Object(std::move(name), [member](T& c, GameObject* g) { c.*member = g; });
    }
    // A reference to the first component of type C on the object at the path.
    template <class C>
    ComponentTypeBuilder& Reference(std::string name, std::function<void(T&, C*)> set) {
        AddReference(std::move(name), FieldKind::ComponentRef, [set = std::move(set)](Component& c, GameObject* target) {
            C* found = target ? target->GetComponent<C>() : nullptr;
            if (target && !found) return "the object has no " + std::string(TypeName<C>());
            set(static_cast<T&>(c), found);
            return std::string();
        });
        return *this;
    }
    template <class C, class B>
    ComponentTypeBuilder& Reference(std::string name, C* B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        return Reference<C>(std::move(name), [member](T& c, C* v) { c.*member = v; });
    }

private:
    FieldInfo& Add(std::string name, FieldKind kind, FieldInfo::Setter set) {
        auto f = std::make_unique<FieldInfo>();
        f->name = std::move(name);
        f->kind = kind;
        f->set = std::move(set);
        info_->fields.push_back(std::move(f));
        return *info_->fields.back();
    }
    void AddReference(std::string name, FieldKind kind, FieldInfo::ReferenceSetter set) {
        auto f = std::make_unique<FieldInfo>();
        f->name = std::move(name);
        f->kind = kind;
        f->setReference = std::move(set);
        info_->fields.push_back(std::move(f));
    }

    ComponentTypeInfo* info_;
};

// Component type names to factories and field setters, for building objects from templates.
// Each component folder has a RegisterXxxComponents(ComponentRegistry&) (see
// engine/template/registry/) that the program calls once at start, before loading templates.
class ComponentRegistry {
public:
    // Registering a name again replaces its entry for templates parsed from then on.
    template <class T>
    ComponentTypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        return Register<T>(std::move(name), [](GameObject& g) -> Component& { return g.AddComponent<T>(); });
    }
    // For types that need constructor arguments.
    template <class T>
    ComponentTypeBuilder<T> Register(std::string name, ComponentTypeInfo::Factory create) {
        ComponentTypeInfo& info = Add(std::move(name), std::move(create));
        info.find = [](const GameObject& g) -> Component* { return g.GetComponent<T>(); };
        return ComponentTypeBuilder<T>(info);
    }

    const ComponentTypeInfo* Find(std::string_view name) const;
    std::vector<std::string_view> Names() const;

private:
    ComponentTypeInfo& Add(std::string name, ComponentTypeInfo::Factory create);

    std::vector<std::unique_ptr<ComponentTypeInfo>> types_;
    // Replaced entries stay alive: templates parsed earlier still point at them.
    std::vector<std::unique_ptr<ComponentTypeInfo>> replaced_;
};

}  // namespace engine
