#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "game/meta/collection/CollectionType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zuli {

struct costumeRow;
struct friendRow;
struct TreasureRow;

// One entry of the collection's list: a costume, a friend or a treasure with its picture,
// number, name and state; a tap selects it.
class CollectionSlot : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/CollectionSlot";

    CollectionSlot() = default;
    CollectionSlot(const CollectionSlot& other) = default;

    void SetSubMarineSlot(eCollectionType type, const costumeRow* row);
    void SetFriendSlot(eCollectionType type, const friendRow* row);
    void SetTreasureSlot(eCollectionType type, const TreasureRow* row);
    void ShowType();
    void ClickSlot();

    engine::Text* TitleText = nullptr;
    engine::Image* BaseBg = nullptr;
    engine::GameObject* GradeGroup = nullptr;
    engine::GameObject* GradeNormal = nullptr;
    engine::Text* NormalText = nullptr;
    engine::GameObject* GradeRare = nullptr;
    engine::Text* RareText = nullptr;
    engine::GameObject* GradeEpic = nullptr;
    engine::Text* EpicText = nullptr;
    engine::GameObject* Alarm = nullptr;
    engine::Image* MainImg = nullptr;
    engine::Text* Text = nullptr;
    engine::GameObject* _checkImage = nullptr;
    engine::Button* Btn = nullptr;

    eCollectionType CollectionType = eCollectionType::None;
    const costumeRow* costumeTableData = nullptr;
    const friendRow* friendTableData = nullptr;
    const TreasureRow* treasureTableData = nullptr;
    engine::Color MaskColor = engine::Color::White();
    // The popup's selection: the tab and the row id.
    std::function<void(eCollectionType, int)> onClick;

    void Awake() override;
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void ShowCostume();
    void ShowFriend();
    void ShowTreasure();
    // A picture at a share of the slot's picture box; false when the art is missing.
    bool SetPicture(const std::string& path, float share);
    int listener_ = -1;
};

// The grade badges of a costume (1 normal, 2 rare, 3 epic) with their captions; shared by
// the slot and the costume panel.
void ShowGrade(int grade, engine::GameObject* normal, engine::Text* normalText, engine::GameObject* rare,
               engine::Text* rareText, engine::GameObject* epic, engine::Text* epicText);

}  // namespace zuli
