#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zuli {

struct costumeRow;

// The costume panel of the collection: number, name, grade, skills and the equip button,
// which equips through the server and applies the change only when the server took it.
class SubMarineInfo : public engine::Component {
public:
    SubMarineInfo() = default;
    SubMarineInfo(const SubMarineInfo& other) = default;

    void SetData(const costumeRow* row);
    void ClickSubMarine();

    engine::Text* TitleText = nullptr;
    engine::Image* MainImg = nullptr;
    engine::GameObject* GradeNormal = nullptr;
    engine::Text* NormalText = nullptr;
    engine::GameObject* GradeRare = nullptr;
    engine::Text* RareText = nullptr;
    engine::GameObject* GradeEpic = nullptr;
    engine::Text* EpicText = nullptr;
    engine::Text* SkillText = nullptr;
    engine::Button* ButtonEquip = nullptr;
    engine::Text* ButtonText = nullptr;
    const costumeRow* CostumeTableData = nullptr;
    // The server took the costume (its costume_id).
    std::function<void(int costumeId)> onEquipped;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
