// The template reader with the engine's components: any text parses to a description or is
// refused with a message naming the template.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateParser.h"
#include "engine/template/registry/RegisterComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::AnimatorControllerLoader controllers(nullptr);
    static const engine::ComponentRegistry& registry = []() -> const engine::ComponentRegistry& {
        static engine::ComponentRegistry r;
        engine::RegisterEngineComponents(r, controllers);
        return r;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto nested = [](std::string_view path) {
        return engine::TemplateResult<engine::TemplatePtr>::Fail(std::string(path) + ": not found");
    };
    const auto result = engine::ParseTemplate("Prefab/Fuzz", text, registry, nested);
    if (!result && result.error().rfind("Prefab/Fuzz", 0) != 0) std::abort();
    return 0;
}
