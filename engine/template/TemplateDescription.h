#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/template/FieldValue.h"

namespace engine {

struct ComponentTypeInfo;
struct FieldInfo;
struct TemplateDescription;

struct TemplateField {
    const FieldInfo* info = nullptr;
    FieldValue value;
};

struct TemplateComponent {
    const ComponentTypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<TemplateField> fields;
    // Overrides only: the object inside the nested template, by path from its root, whose
    // first component of this type takes the fields.
    std::string object;
};

// One object of a template, checked against the registry when the template was parsed.
struct TemplateNode {
    std::string name;
    std::string path;  // from the root, "Root/Panel/Button", for error texts
    bool active = true;
    int layer = 0;
    Vector3 position;
    float rotation = 0;  // degrees about the view axis
    Vector3 scale{1, 1, 1};
    // A node made from another template: its root, with the settings given here on top.
    std::shared_ptr<const TemplateDescription> nested;
    bool hasName = false, hasActive = false, hasLayer = false, hasPosition = false,
         hasRotation = false, hasScale = false;
    std::vector<TemplateComponent> overrides;  // fields set on the nested template's components
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

// A parsed template: the resource path it came from and its object tree.
struct TemplateDescription {
    std::string path;
    TemplateNode root;
    int nodeCount = 0;
};

}  // namespace engine
