#pragma once

#include "engine/core/Engine.h"
#include "engine/template/TemplateDescription.h"
#include "engine/template/TemplateResult.h"

namespace engine {

// Builds a copy of the template's tree under parent (or as a root). Every field and reference
// is set before any component of the copy wakes, so Awake sees its fields. On an error the
// copy never wakes and is destroyed (at the end of the current walk, or at once outside one).
TemplateResult<GameObject*> BuildTemplate(Engine& engine, const TemplateDescription& description,
                                          GameObject* parent = nullptr);

}  // namespace engine
