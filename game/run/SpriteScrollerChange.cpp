/*
 * Runs the goal passage of the scrolling scenery. ChangeSprite only picks the next scenery and
 * raises a flag; Update then moves the rock left each frame, swaps the scenery once the rock is
 * past x = 0, and calls EndPass when it has gone. SetGoalText has to come before the first Update
 * of a pass, since the goal display takes its values just once. In tutorial mode the goal display
 * is left out and the tutorial screen is told when the pass ends.
 */
#include "game/run/SpriteScrollerChange.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "game/actors/SpriteScrollerChangeSlot.h"
#include "game/run/BattleManager.h"
#include "game/run/GameScreen.h"
#include "game/run/GoalRock.h"

namespace zuli {

namespace {
// Where the rock has left the screen on the left.
constexpr float kRockGone = -36;
}  // namespace

void SpriteScrollerChange::OnCloned(const engine::CloneMap& map) {
    if (_BaseLayers) _BaseLayers = map.Map(_BaseLayers);
    if (_ChangeLayers) _ChangeLayers = map.Map(_ChangeLayers);
    if (_Rock) _Rock = map.Map(_Rock);
}

void SpriteScrollerChange::Awake() {
    bChangeSprite = false;
    // Kept as the start of every pass; resets put the rock back here.
    if (_Rock) RockBasePos = _Rock->transform().position();
    if (_ChangeLayers) _ChangeLayers->gameObject().SetActive(false);
}

// Also cancels a pass under way: the flag drops and the rock returns to its start, so no EndPass
// follows.
void SpriteScrollerChange::InitLobbySprite() {
    if (_BaseLayers) _BaseLayers->SpriteIdx = 0;
    bChangeSprite = false;
    if (_Rock) _Rock->transform().SetPosition(RockBasePos);
    if (_BaseLayers) _BaseLayers->OnMove();
}

void SpriteScrollerChange::InitGameSprite(int tutorial) {
    TutorialMode = tutorial != 0;
    InitLobbySprite();
    Score = Decimal();
    GameTime = AddTime = 0;
    // The sceneries a goal brings are big pictures: rasterised now, during the count-in, so
    // the change at a goal does not stall its frame.
    if (engine::RenderSystem* render = engine().render()) render->PrepareArt(gameObject());
    if (GameScreen* screen = GameScreen::Instance()) {
        if (screen->GoalRock_) screen->GoalRock_->gameObject().SetActive(false);
        screen->CloseCelebrationEffect();
    }
}

void SpriteScrollerChange::ShowScenery(int index) {
    index = index < 0 ? 0 : index >= kSceneries ? kSceneries - 1 : index;
    // Update compares the shown scenery with NextIdx, so setting both keeps a running pass from
    // changing it again.
    NextIdx = index;
    if (_BaseLayers) _BaseLayers->ChangeSprite(index);
}

void SpriteScrollerChange::ChangeSprite() {
    bChangeSprite = true;
    const int current = _BaseLayers ? _BaseLayers->SpriteIdx : 0;
    // Wraps after the last of the three: 0 leads to 1, 1 to 2, and 2 back to 0.
    NextIdx = current + 1 >= kSceneries ? 0 : current + 1;
}

void SpriteScrollerChange::SetScrollSpeed(float speed) {
    if (_BaseLayers) _BaseLayers->_scrollSpeed = speed;
}

void SpriteScrollerChange::SetGoalText(const Decimal& score, float lifeTime, float addTime) {
    Score = score;
    GameTime = lifeTime;
    AddTime = addTime;
}

void SpriteScrollerChange::Update() {
    if (!bChangeSprite || !_Rock) return;
    GameScreen* screen = TutorialMode ? nullptr : GameScreen::Instance();
    // The inactive goal display marks the first frame of a pass. Activating it makes this block
    // run once, and EndPass hides it again for the next pass. The clock is cut to whole seconds,
    // so 12.9 shows as 12.
    if (screen && screen->GoalRock_ && !screen->GoalRock_->gameObject().activeSelf()) {
        screen->GoalRock_->gameObject().SetActive(true);
        screen->SetCelebrationEffect();
        screen->GoalRock_->SetGoal(Score, static_cast<int>(GameTime), AddTime);
    }
    const float speed = BattleManager::Instance().GetMoveObject();
    engine::Vector3 p = _Rock->transform().position();
    // Scaled by frame time, so the rock keeps its pace at any frame rate: at speed 10, a frame of
    // 0.02 s moves it 0.2 units.
    p.x -= speed * engine().time().deltaTime();
    _Rock->transform().SetPosition(p);
    if (screen && screen->GoalRock_) screen->GoalRock_->UpdateGoal(p);
    // Tested before the end of the pass, so even one long frame that carries the rock from the
    // right side past kRockGone still changes the scenery.
    if (p.x < 0 && _BaseLayers && _BaseLayers->SpriteIdx != NextIdx) _BaseLayers->ChangeSprite(NextIdx);
    if (p.x <= kRockGone) EndPass();
}

void SpriteScrollerChange::EndPass() {
    _Rock->transform().SetPosition(RockBasePos);
    if (GameScreen* screen = GameScreen::Instance()) {
        if (screen->GoalRock_) screen->GoalRock_->gameObject().SetActive(false);
        screen->CloseCelebrationEffect();
    }
    // Cleared before the tutorial is told, so a new pass started from that call is not wiped out
    // here.
    bChangeSprite = false;
    if (TutorialMode && BattleManager::IsInstanceExists())
        if (IGameScreen* tutorial = BattleManager::Instance().Screen()) tutorial->TutorialAddGoal();
}

}  // namespace zuli
