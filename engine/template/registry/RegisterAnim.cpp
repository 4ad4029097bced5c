/*
 * Ties the field names of a template's Animator entry to setters on the component, using lambdas
 * where a value can be refused and the reason has to go back as text.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/registry/RegisterComponents.h"

namespace engine {

// The "controller" lambda holds this reference and runs each time that field is set, after this
// function has returned, so controllers must outlive such use of the registry.
void RegisterAnimComponents(ComponentRegistry& registry, AnimatorControllerLoader& controllers) {
    registry.Register<Animator>("Animator")
        .CheckedField<std::string>("controller",
                                   [&controllers](Animator& a, const std::string& path) -> std::string {
                                       auto loaded = controllers.Load(path);
                                       // Returning before SetController leaves the Animator with
                                       // the controller it had.
                                       if (!loaded) return loaded.error();
                                       a.SetController(loaded.value());
                                       return "";
                                   })
        .Names(ContentName::ControllerPath)
        .CheckedField<std::string>("skin",
                                   [](Animator& a, const std::string& skin) -> std::string {
                                       // The refusal is worded against the controller and fields
                                       // are set in the order written, so a template puts
                                       // "controller" before "skin".
                                       if (a.SetSkin(skin)) return "";
                                       return "the controller has no skin '" + skin + "'";
                                   })
        .Field("speed", &Animator::SetSpeed)
        .Field("useUnscaledTime", &Animator::SetUseUnscaledTime);
}

}  // namespace engine
