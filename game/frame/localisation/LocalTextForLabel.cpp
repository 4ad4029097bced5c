#include "game/frame/localisation/LocalTextForLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"

namespace zuli {

void LocalTextForLabel::Rewrite() {
    // Looked up each time rather than kept, so a label removed meanwhile is never written.
    if (engine::Text* label = gameObject().GetComponent<engine::Text>()) label->SetText(LocalString::Get(textKey));
}

}  // namespace zuli
