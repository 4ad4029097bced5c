/*
 * Declares the step that registers the ranking components with the registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

void RegisterRankingComponents(engine::ComponentRegistry& r);

}  // namespace zuli
