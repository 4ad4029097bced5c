#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateDescription.h"
#include "engine/template/TemplateResult.h"

namespace engine {

using TemplatePtr = std::shared_ptr<const TemplateDescription>;
// Loads a template named inside another ({"template": "Prefab/UI/Button"}).
using NestedTemplateLoader = std::function<TemplateResult<TemplatePtr>(std::string_view path)>;

// Reads the JSON text of the template at path and checks it against the registry: every
// component type, field name and field value. Reference paths are checked when a copy is
// built. Without a nested loader, nested templates are an error.
//
// The format (comments allowed):
//   {
//     "name": "Root",                  optional; the root defaults to the path's last part
//     "active": true, "layer": 0,      optional
//     "position": [x, y, z], "rotation": degrees, "scale": [x, y, z]   ([x, y] also taken, z
//                                      then 0 or 1; rotation also as [x, y, z], z counts)
//     "components": [
//       {"type": "BoxCollider2D", "enabled": true, "fields": {"size": [3, 0.1], "isTrigger": true}}
//     ],
//     "children": [ { ...the same, recursively... },
//                   {"template": "Prefab/UI/Button", "name": "Ok", "position": [0, -2],
//                    "overrides": [{"object": "Button/Label", "type": "Text", "fields": {...}}]} ]
//   }
// Fields are set in the order written. Values: numbers, whole numbers, true/false, texts,
// [x, y] and [x, y, z], colours as "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] from 0 to 1,
// ranges as a number or [min, max], enum names as texts, and references as paths from the
// root including its name ("Root/Panel/Button"), or null.
// A node with "template" is that template's root with the given settings on top; its
// components and children are added to those of the nested root, and its overrides set fields
// on the first component of a type on an object of the nested tree (a path from the nested
// root, as that template names it).
TemplateResult<TemplatePtr> ParseTemplate(std::string_view path, std::string_view json,
                                          const ComponentRegistry& registry,
                                          const NestedTemplateLoader& nested = {});

}  // namespace engine
