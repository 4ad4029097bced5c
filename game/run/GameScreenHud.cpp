#include "game/run/GameScreen.h"

#include "engine/core/CloneMap.h"

// Display operations of the game screen; placeholders until the heads-up display is built.
namespace zuli {

void GameScreen::UpdateCoin() {}
void GameScreen::UpdateScore() {}
void GameScreen::UpdateScoreRate() {}
void GameScreen::UpdateTreasure() {}
void GameScreen::SetSpeedLineEffect() {}
void GameScreen::CloseSpeedLineEffect() {}
void GameScreen::SetCelebrationEffect() {}
void GameScreen::CloseCelebrationEffect() {}
void GameScreen::SetFeverChargeEffect(bool) {}
void GameScreen::StartMsgStage() {}
void GameScreen::EndMsgStage() {}
engine::Routine GameScreen::coEndMsg() { co_return; }
void GameScreen::SetHeadUp(HeadUpType, engine::Vector3, float) {}
void GameScreen::SetHeadUpText(HeadUpType, engine::Vector3, std::string_view) {}
void GameScreen::SetHeadUp(HeadUpType, float) {}
void GameScreen::SetHeadUpText(HeadUpType, std::string_view) {}
void GameScreen::HidePlayerHeadUp() {}
engine::Vector2 GameScreen::WorldToCanvas(engine::Vector3) const { return {0, 0}; }
void GameScreen::ColliectTreasure(engine::Vector3, int, std::function<void()> onCompleted) {
    if (onCompleted) onCompleted();
}
void GameScreen::ColliectSkillItem(engine::Vector3, int, std::function<void()> onCompleted) {
    if (onCompleted) onCompleted();
}
void GameScreen::ShowGameLabel(float, float, std::string_view) {}
void GameScreen::PlaySound(std::string_view) {}
void GameScreen::ScreenEffect() {}
std::string_view GameScreen::LocalText(std::string_view key) { return key; }
engine::GameObject* GameScreen::TakeHeadUp() { return nullptr; }
void GameScreen::ReleaseHeadUps() {}
void GameScreen::ResetHud() {}
void GameScreen::OnCloned(const engine::CloneMap&) {}

}  // namespace zuli
