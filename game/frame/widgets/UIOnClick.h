#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/NotCopied.h"

namespace engine {
class Button;
}

namespace zuli {

// Ready-made click actions. Code calls them directly; a template picks one with `action` and
// its argument, and the component wires it to the Button on its object.
class UIOnClick : public engine::Component {
public:
    enum class Action : uint8_t { None, PlaySound, Back, MessageBox };

    Action action = Action::None;
    std::string sound;                    // PlaySound
    engine::GameObject* target = nullptr;  // Back
    std::string key;                      // MessageBox

    // Plays the named sound.
    void OnClick_PlaySound(const std::string& sound);
    // Plays "click" and hides target.
    void OnClick_Back(engine::GameObject* target);
    // A message box with the text of key in the current language.
    void OnClick_MessageBox(const std::string& key);

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Run();
    engine::NotCopied<engine::Button*> button_;
    engine::NotCopied<int> listener_;
};

}  // namespace zuli
