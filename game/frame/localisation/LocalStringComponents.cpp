/*
 * Registers the two localised label components with the registry, so that templates can fill in
 * their key fields.
 */
#include "game/frame/localisation/LocalStringComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/frame/localisation/LocalTextForLabel.h"
#include "game/frame/localisation/UITextLocalString.h"

namespace zuli {

void RegisterLocalStringComponents(engine::ComponentRegistry& registry) {
    registry.Register<LocalTextForLabel>("LocalTextForLabel").Field("textKey", &LocalTextForLabel::textKey)
        .Names(engine::ContentName::TextKey);
    // ZULI_TEXT_KEYS expands to one name and value pair per key, so a key added to that list
    // reaches this table too.
    registry.Register<UITextLocalString>("UITextLocalString")
        .Enum<TextKey>("_key",
                       {
#define ZULI_TEXT_KEY_NAME(name, number) {#name, TextKey::name},
                           ZULI_TEXT_KEYS(ZULI_TEXT_KEY_NAME)
#undef ZULI_TEXT_KEY_NAME
                       },
                       &UITextLocalString::_key)
        .Names(engine::ContentName::TextKey);
}

}  // namespace zuli
