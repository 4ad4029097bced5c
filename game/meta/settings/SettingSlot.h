#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace zuli {

// One language of the settings' list: its name in the current language and a mark when it is
// the current one. A click asks before the language changes.
class SettingSlot : public engine::Component {
public:
    SettingSlot() = default;
    SettingSlot(const SettingSlot& other);

    // index: the Language value; action is told whether the list is to close with a change.
    void InitData(int index, std::function<void(bool)> action);
    void UpdateSetImg();
    void SetImg(bool selected);
    void ClickSlot();

    engine::GameObject* On = nullptr;
    engine::GameObject* Off = nullptr;
    engine::Text* LangText = nullptr;
    engine::Button* btnSlot = nullptr;
    std::function<void(bool)> cbDelete;
    int SlotIdx = 0;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
