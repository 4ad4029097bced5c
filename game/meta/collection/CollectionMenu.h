#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "game/meta/collection/CollectionType.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace zuli {

// A tab button of the collection: on, off or locked, with its caption and alarm.
class CollectionMenu : public engine::Component {
public:
    CollectionMenu() = default;
    CollectionMenu(const CollectionMenu& other) = default;

    void SetData(eCollectionType type, std::string_view text);
    void MenuOn();
    void MenuOff(bool locked);
    void SetAlarm(bool on);
    void ClickOn();

    engine::GameObject* On = nullptr;
    engine::GameObject* Off = nullptr;
    engine::GameObject* Lock = nullptr;
    engine::Text* Text = nullptr;
    engine::GameObject* Alarm = nullptr;
    engine::Button* Btn = nullptr;
    eCollectionType CollectionType = eCollectionType::None;
    // The popup's tab opening.
    std::function<void(eCollectionType)> onClick;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
