#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/wire/ResponseRecords.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace zuli {

// The treasure boxes of a run, opened on the game screen after the result: the chest opens,
// then the rewards appear one by one in a list, each picture flying in from the chest; when
// the last is shown the close button leads back to the lobby.
class TreasureReward : public engine::Component {
public:
    // The chest's opening, the stand-in of its skeletal clip.
    static constexpr float kOpenTime = 1.0f;

    TreasureReward() = default;
    TreasureReward(const TreasureReward& other) = default;

    void SetData(const std::vector<TavorneWebApi::UserBox_Data>& list);
    void UpdateSlot();
    void ClickClose();

    engine::RectTransform* TreasureSkeleton = nullptr;  // the chest
    engine::Image* ChestClosed = nullptr;
    engine::Image* ChestOpen = nullptr;
    engine::ScrollRect* TreasureScrollRect = nullptr;
    engine::RectTransform* TreasureContent = nullptr;
    engine::Button* OutButton = nullptr;
    engine::GameObject* effOpen_Before = nullptr;
    engine::GameObject* effOpen_End = nullptr;
    engine::RectTransform* spawnObj = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* OutText = nullptr;
    engine::RoutineHandle coAnimation;
    bool bOpen = false;
    int SlotIdx = 0;
    std::vector<TavorneWebApi::UserBox_Data> ListData;
    // The game screen's close (TreasureRewardClose).
    std::function<void()> onClose;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void StartShow();
    engine::Routine Watch();
    void ClearSlots();
    engine::Sequence chest_;
    bool chestDone_ = false;
    bool startPending_ = false;
};

}  // namespace zuli
