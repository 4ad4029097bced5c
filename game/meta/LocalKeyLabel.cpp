/*
 * Looks the key up at every activation and writes the text to the label beside it, if there is
 * one.
 */
#include "game/meta/LocalKeyLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"

namespace zuli {

void LocalKeyLabel::OnEnable() {
    if (engine::Text* text = gameObject().GetComponent<engine::Text>()) text->SetText(LocalString::Get(key));
}

}  // namespace zuli
