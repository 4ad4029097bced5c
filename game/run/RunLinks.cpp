/*
 * Passes what the player does on to the objects that run the game around it. Bind sets the four
 * targets, and each forwarding method checks the ones it needs and does nothing, or returns zero,
 * when one is null, so a player can run with only part of the game present. Popups, sounds and
 * effects go through their managers instead and need no Bind. Beyond forwarding, the class keeps
 * the item count, the user's coins and the state of the camera shake.
 */
#include "game/run/RunLinks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/actors/FriendObj.h"
#include "game/frame/widgets/EffectManager.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/run/BattleManager.h"
#include "game/run/EnemyManager.h"
#include "game/run/FeverSystem.h"
#include "game/run/Popup_Playon.h"
#include "game/run/GameScreen.h"
#include "game/run/InGameBoosterSlot.h"
#include "game/run/RunWiring.h"
#include "game/run/SkillSlot.h"

namespace zuli {

// The item count and the user's coins are not touched here; a new run sets them through
// ResetCounts and SetUserCoin.
void RunLinks::Bind(BattleManager* battle, GameScreen* screen, FeverSystem* fever, EnemyManager* enemies) {
    battle_ = battle;
    screen_ = screen;
    shake_ = engine::Tween{};  // a new run may stand on a new engine
    fever_ = fever;
    enemies_ = enemies;
}

void RunLinks::PlayerHitinvincibility(float seconds) {
    if (battle_) battle_->PlayerHitinvincibility(seconds);
}

void RunLinks::UpdateItemScore(int64_t score) {
    // Counted before the null check, so items add up even when no run controller is bound.
    ++itemCount_;
    if (battle_) battle_->UpdateItemScore(score);
}

void RunLinks::UpdateFriendScore() {
    if (battle_) battle_->UpdateFriendScore();
}

void RunLinks::SetObjectSpeed(float cellsPerSecond) {
    if (battle_) battle_->SetObjectSpeed(cellsPerSecond);
}

void RunLinks::SetChangeSpeed(float speed) {
    if (battle_) battle_->SetChangeSpeed(speed);
}

void RunLinks::AddTreasure(int count, engine::GameObject* itemObj) {
    if (!battle_) return;
    battle_->AddTreasure(count);
    // Without an item object the flight starts at the world origin.
    const engine::Vector3 from = itemObj ? itemObj->transform().position() : engine::Vector3{0, 0, 0};
    GameScreen* screen = screen_;
    // The treasure is already booked when the flight starts; the screen's display follows when the
    // flight calls back. By then another screen may have taken over, so the captured pointer is
    // compared with the current instance before it is used.
    GameScreen::ColliectTreasure(from, 1, [screen] {
        if (screen && GameScreen::Instance() == screen) screen->UpdateTreasure();
    });
}

void RunLinks::PlayerDieState() {
    if (battle_) battle_->PlayerDieState();
}

void RunLinks::BattleResultPopup() {
    if (battle_) battle_->BattleResultPopup();
}

void RunLinks::AddAnalyticsHit() {
    if (battle_) ++battle_->Analytics_Hit;
}

// With no run controller bound nothing counts as spent, so the answer is zero.
int64_t RunLinks::iUseCoin() const { return battle_ ? battle_->iUseCoin : 0; }

void RunLinks::AddUseCoin(int64_t coins) {
    if (battle_) battle_->iUseCoin += coins;
}

void RunLinks::UpdateDistanceTime(float seconds) {
    if (screen_) screen_->UpdateDistanceTime(seconds);
}

void RunLinks::UpdateScoreRate() {
    if (screen_) screen_->UpdateScoreRate();
}

void RunLinks::EndMsgStage() {
    if (screen_) screen_->EndMsgStage();
}

void RunLinks::SetSpeedLineEffect() {
    if (screen_) screen_->SetSpeedLineEffect();
}

void RunLinks::CloseSpeedLineEffect() {
    if (screen_) screen_->CloseSpeedLineEffect();
}

void RunLinks::SetSkillSlot(int itemIdx, float seconds) {
    // The slot needs the player, which is reached through the run controller, so all three
    // pointers must be there.
    if (screen_ && screen_->SkillSlot_ && battle_) screen_->SkillSlot_->SetSkillSlot(battle_->m_Player, itemIdx, seconds);
}

void RunLinks::Item1Translucency(float alpha) {
    if (screen_ && screen_->BoosterSlot_) screen_->BoosterSlot_->Item1Translucency(alpha);
}

void RunLinks::ScreenEffect(float /*strength*/) {
    if (screen_) screen_->ScreenEffect();
}

// The camera shakes about where it stands, fading out; the wobble is a fixed pattern rather
// than the run's random draws, so a window and a headless run of one seed stay alike.
void RunLinks::ShakeCamera(float seconds, float strength, int vibrato, float /*randomness*/) {
    engine::Engine* e = engine::Engine::Current();
    engine::RenderSystem* render = e ? e->render() : nullptr;
    // A headless run has no renderer and so nothing to shake. A duration of zero or less is turned
    // away before it can reach the tween.
    if (!render || seconds <= 0) return;
    engine::Camera& camera = render->camera();
    // A shake that is still running has moved the camera off its place. Putting it back first
    // matters because the position read below becomes the new home; otherwise overlapping shakes
    // would let the camera drift.
    if (shake_.IsActive()) {
        shake_.Kill();
        camera.SetPosition(shakeHome_);
    }
    shakeCamera_ = &camera;
    shakeHome_ = camera.position();
    shakeT_ = 0;
    // Cycles over the whole shake, kept to what a frame can show; the strength in world units.
    // The callbacks capture only this, so they stay off the heap.
    shakeCycles_ = std::min(static_cast<float>(vibrato), seconds * 30.0f);
    // The state sits in members because the callbacks read it through this, so this object and the
    // camera must stay alive until the shake ends.
    shakeAmount_ = strength;
    shake_ = e->tweens()
                 .To([this] { return shakeT_; }, [this](float t) { shakeT_ = t; }, 1.0f, seconds)
                 .OnUpdate([this] {
                     // The offset shrinks in step with shakeT_, from full strength at 0 to half at
                     // 0.5 and none at 1.
                     const float fade = 1 - shakeT_;
                     // The limit above is 30 cycles a second: a vibrato of 10 over 0.2 s is cut to
                     // 6 cycles, while over 0.5 s all 10 remain. The factor of two pi turns cycles
                     // into radians, and the 1.3 below keeps the vertical swing out of step with
                     // the horizontal one, so the path is not a plain circle.
                     const float phase = shakeT_ * shakeCycles_ * 6.2831853f;
                     shakeCamera_->SetPosition({shakeHome_.x + shakeAmount_ * fade * std::sin(phase),
                                                shakeHome_.y + shakeAmount_ * fade * std::cos(phase * 1.3f),
                                                shakeHome_.z});
                 })
                 .OnComplete([this] { shakeCamera_->SetPosition(shakeHome_); });
}

void RunLinks::HidePlayerHeadUp() {
    if (screen_) screen_->HidePlayerHeadUp();
}

void RunLinks::FeverInitialize() {
    if (fever_ && battle_) fever_->Initialize(battle_->m_Player);
}

void RunLinks::FeverAdd(float amount) {
    if (fever_) fever_->FeverAdd(amount);
}

void RunLinks::InUseSkill(float seconds) {
    if (fever_) fever_->InUseSkill(seconds);
}

void RunLinks::SetCoinParty(float value) {
    // The spawn director gets the value even when there is no slot to show it.
    if (enemies_) enemies_->SetCoinParty(value);
    // The slot shows the party, a new one or a longer one alike.
    if (screen_ && screen_->SkillSlot_ && battle_) screen_->SkillSlot_->SetCoinPartySlot(battle_->m_Player, SkillSlot::ItemCoinParty);
}

void RunLinks::GetCoinMagnetMove() {
    if (enemies_) enemies_->GetCoinMagnetMove();
}

void RunLinks::AllObjectMove() {
    if (enemies_) enemies_->AllObjectMove();
}

void RunLinks::FriendRunDestroy(int friendIndex) {
    if (!enemies_) return;
    for (FriendObj* f : enemies_->friendObjList) {
        // Friends in another state or already leaving are passed over, so with two of the same
        // index each call sends off one. The loop ends right after RunDestroy and so does not
        // depend on the list staying unchanged.
        if (f->friendIdx == friendIndex && f->MoveState == FriendMoveState::Add && !f->IsLeaving()) {
            f->RunDestroy();
            return;
        }
    }
}

// Without a continue popup there is no offer: the player goes on to the result.
bool RunLinks::ShowPlayOn(PlayOnHandlers handlers) {
    Popup_Playon* popup = UIPopupManager::Instance().ShowPopup<Popup_Playon>(PopupType::PlayOn, true, false);
    // On false the handlers are dropped uncalled, so the caller has to carry on by itself.
    if (!popup) return false;
    popup->Set(std::move(handlers.pay), std::move(handlers.advertisement), std::move(handlers.close));
    return true;
}

void RunLinks::PlaySound(std::string_view name) {
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play(name);
}

// The swimmer keeps these until it gives them back: from the pool, not the timed effects.
engine::GameObject* RunLinks::TakeEffect(std::string_view path) { return InstanceManager::Instance().GetFromResources(path); }

void RunLinks::ReleaseEffect(engine::GameObject* effect) {
    // Counterpart of TakeEffect: each effect taken goes back to the pool here, and null is
    // accepted.
    if (effect) InstanceManager::Instance().Return(effect);
}

void RunLinks::PlayEffectAt(std::string_view path, engine::Vector3 position) {
    // The view need not end in a null character, so it is copied into a string; keeping that
    // string as a member lets its buffer be used again.
    effectPath_.assign(path.data(), path.size());
    EffectManager::Instance().PlayEffect(effectPath_, position);
}

void RunLinks::LogStagePlay(std::string_view key, int value) { LogRunEvent("stage_play", key, value); }

// The tutorial's task events go to the screen (the tutorial screen while it runs).
void RunLinks::TutorialAddFever() {
    if (screen_) screen_->TutorialAddFever();
}

void RunLinks::TutorialAddMagnet() {
    if (screen_) screen_->TutorialAddMagnet();
}

void RunLinks::TutorialAddFriend() {
    if (screen_) screen_->TutorialAddFriend();
}

}  // namespace zuli
