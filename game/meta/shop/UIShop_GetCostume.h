#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zuli {

// The acquisition panel: the costume (or treasure) just obtained, its number and grade.
class UIShop_GetCostume : public engine::Component {
public:
    void Show(int costumeID);
    void ShowTreasure(int treasureID);
    void Close();
    // The costume or treasure shown last, 0 when hidden.
    int shownId() const { return shown_; }

    engine::GameObject* _normal = nullptr;
    engine::GameObject* _rare = nullptr;
    engine::GameObject* _epic = nullptr;
    engine::GameObject* _treasure = nullptr;
    engine::Text* _no = nullptr;
    engine::Text* _name = nullptr;
    engine::Image* _iconImage = nullptr;
    engine::Button* _confirmButton = nullptr;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void ShowGrade(int grade);
    int shown_ = 0;
};

}  // namespace zuli
