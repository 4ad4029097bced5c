#include "game/frame/localisation/UITextLocalString.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"

namespace zuli {

const TextKeyEntry kTextKeys[33] = {
#define ZULI_TEXT_KEY_ENTRY(name, number) {TextKey::name, #name},
    ZULI_TEXT_KEYS(ZULI_TEXT_KEY_ENTRY)
#undef ZULI_TEXT_KEY_ENTRY
};

std::string_view TextKeyName(TextKey key) {
    for (const TextKeyEntry& e : kTextKeys) {
        if (e.key == key) return e.name;
    }
    return {};
}

void UITextLocalString::Rewrite() {
    // The engine's one label kind takes rich text, so it serves both of the label cases.
    if (engine::Text* label = gameObject().GetComponent<engine::Text>()) label->SetText(LocalString::Get(TextKeyName(_key)));
}

}  // namespace zuli
