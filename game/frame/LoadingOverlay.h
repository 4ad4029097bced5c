#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace zuli {

// The object of a loading overlay: a copy of its template from the pool, under the top layer of
// the interface root when there is one. Without the template (a tool, a test, broken content)
// a bare object stands in, so an overlay never stops the work it wraps.
engine::GameObject& MakeLoadingOverlayObject(std::string_view templatePath, std::string_view name);

// A full-screen image under parent (an input catcher or the fade), built when the template has
// none.
engine::GameObject& MakeFullScreenImage(engine::GameObject& parent, std::string_view name);

}  // namespace zuli
