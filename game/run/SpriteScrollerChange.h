#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/run/Decimal.h"
#include "game/run/IScrollingBackground.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine

namespace zuli {

class SpriteScrollerChangeSlot;

// The scenery behind the lobby and the runs ("Bg_Ruvo", kept across screens): three sceneries
// of parallax layers; at each goal a rock passes, the scenery changes behind it as it crosses
// the middle, and the goal display shows the score, the clock and the bonus meanwhile.
class SpriteScrollerChange : public engine::Component, public IScrollingBackground {
public:
    static constexpr const char* kTemplatePath = "Prefab/Bg_Ruvo";
    static constexpr int kSceneries = 3;

    SpriteScrollerChangeSlot* _BaseLayers = nullptr;
    SpriteScrollerChangeSlot* _ChangeLayers = nullptr;
    engine::GameObject* _Rock = nullptr;
    engine::Vector3 RockBasePos{0, 0, 0};
    bool bChangeSprite = false;
    int NextIdx = 0;
    Decimal Score;
    float GameTime = 0;
    float AddTime = 0;
    bool TutorialMode = false;

    // IScrollingBackground.
    void ChangeSprite() override;
    void SetScrollSpeed(float speed) override;
    void InitGameSprite(int tutorial) override;
    void SetGoalText(const Decimal& score, float lifeTime, float addTime) override;
    void InitLobbySprite();
    // Shows scenery index (0 to 2; others are clamped) at once, with no rock pass; a pass under
    // way ends on it too.
    void ShowScenery(int index);

    void Awake() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void EndPass();
};

}  // namespace zuli
