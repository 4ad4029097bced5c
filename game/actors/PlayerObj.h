/*
 * Declares the player character as the rest of the game sees it: an actor with looks and state
 * that also implements IRunPlayer, the interface for input, skills and restarts. State decides
 * what the other calls may do, and SetState is the way to change it, since writing the field
 * directly would skip the animation and its watchers. The tables, bonuses and run passed to SetRun
 * are borrowed pointers that must outlive their use here. Movement and particle effects are
 * delegated to separate components that LoadActor finds or creates.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/actors/BaseObj.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/actors/PlayerState.h"
#include "game/actors/SkillAbility.h"
#include "game/data/SkillType.h"
#include "game/data/defineList.h"
#include "game/actors/AddAbility.h"
#include "game/actors/IRunPlayer.h"

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
class Rigidbody2D;
}

namespace zuli {

class PlayerEffect;
class PlayerMove;
class PlayerRunLinks;
class TableManager;

// The costumed swimmer the user steers: its state, hits, skills, fever coins, rescued
// companions and the end-of-run escape with the continue offer.
class PlayerObj : public BaseObj, public IRunPlayer {
public:
    PlayerObj();

    // Tables, the run's bonuses and the run around the player; any may be null (the lobby).
    void SetRun(const TableManager* tables, AddAbility* ability, PlayerRunLinks* links);

    ObjTeamType m_TeamType = ObjTeamType::Player;
    ObjTeamType ObjectTeamType() const { return m_TeamType; }

    // Public for reading; PlayerMove bases each press, physics step and contact on it.
    PlayerState State = PlayerState::Move_Normal;
    engine::Vector2 PlayerStartPos{-7, -1.37f};
    // Coins since the last fever charge; it returns to 0 at the threshold and when a run starts.
    int32_t FeverCoinCnt = 0;
    bool TutorialMode = false;
    // While true, PlayerHit ignores hits. PlayerHit only asks the run for the protected time and
    // leaves this flag to SetHitinvincibility.
    bool Hitinvincibility = false;
    std::vector<SkillAbility> SkillAbilityList;
    std::vector<engine::GameObject*> EffectList;

    // Animator trigger ids hashed once in the constructor; being const, they also rule out
    // assigning one player to another.
    const int32_t _MoveDown, _MoveEscape, _MoveHit, _MoveNormal, _MoveUp;

    // Looks and placement.
    void LoadActor();
    void SetGravity(bool on);
    void SetLobbyPlayer();
    void RankRender(float x, float y, float z);
    void ClearTutorialPlayer();
    // Costume row index (0: row 1); false when the costume table has no such row.
    bool SetSkinCostume(int index);
    void SkinChangeCostume(const costumeRow& row);
    void Release() override;
    void ChangeColor(float r, float g, float b, float a);
    // Null until LoadActor has created it.
    PlayerEffect* playerEffect() const { return PlayerEffect_; }

    void SetState(PlayerState s);
    void PlayerHit(int damagedType);
    void ItemAdd(int ItemIdx, engine::GameObject* itemObj);
    void SkillAdd(const skillRow& skill, int ItemIdx, engine::GameObject* itemObj);
    void SkillRemove(int id);
    void SkillRemoveAll();
    // Does not change the player, so it can be asked at any point in a frame.
    float GetSkillTypeValue(SkillType type) const;
    // A companion swimming in was touched; the course friend index joins the list.
    void SetFriendObj(int friendIndex);
    void TutoralFriendDelete() override;
    bool bGiantOn() const { return bGiantOn_; }
    bool bMagnetOn() const override { return bMagnetOn_; }
    bool IsMoveUp() const override { return State == PlayerState::Move_Up; }
    PlayerMove* movement() const { return movement_; }
    // The run around the player; null outside a run.
    PlayerRunLinks* runLinks() const { return links_; }
    engine::Animator* animators() const { return animators_; }

    void PlaySound(std::string_view name);

    // IRunPlayer
    bool IsAvailable() const override { return State != PlayerState::Move_Escape; }
    // The exact opposite of IsAvailable: both read the same state, so they cannot disagree.
    bool IsEscape() const override { return State == PlayerState::Move_Escape; }
    bool bDashOn() const override { return bDashOn_; }
    bool bFeverDashOn() const override { return bFeverDashOn_; }
    void SetGamePlayer() override;
    void SetTutorialPlayer() override;
    // Sets how many continue offers the run may still show; SetDestory takes one off for each
    // offer shown.
    void SetPlayerReviveCnt(int count) override { PlayerReviveCnt_ = count; }
    int PlayerReviveCnt() const override { return PlayerReviveCnt_; }
    void SetStartPos() override;
    void SetMoveNormal() override { SetState(PlayerState::Move_Normal); }
    void SkillTime(float dt) override;
    void InputDown() override;
    void InputUp() override;
    void SetHitinvincibility(bool on) override { Hitinvincibility = on; }
    void AddCoinFever() override;
    void PlayerDie() override;
    void PlayerAdReStart() override;
    // Items and skills that come through the interface have no object in the world, hence the null
    // pointer.
    void ItemAdd(int itemId) override { ItemAdd(itemId, nullptr); }
    void SkillAdd(const skillRow& row) override { SkillAdd(row, 0, nullptr); }
    void SetVariableMoveDownSpeed(float speed) override;
    void SetcostumeSkill(const costumeRow& row) override;
    // A view into the player's own list: adding or clearing companions can invalidate it, so
    // callers should not keep it.
    std::span<const int> ListFriend() const override { return _ListFriend; }

    void OnDestroy() override;

private:
    int Define(defineList::DefineType type) const;
    void StartSkills(bool tutorial, float scale);
    void SetSkillAbilityEffect(const skillRow& skill, float fTime);
    void DelSkillAbilityEffect(const skillRow& skill);
    void DashStart();
    void DashOff(const skillRow& skill);
    void CreateSkillEffect(const skillRow& skill);
    void AddEffect(std::string_view res, int id);
    void RemoveSkillEffect(int id);
    void GiantOn(const skillRow& skill);
    void GiantOff(const skillRow& skill);
    void ScaleTo(float target, std::function<void()> done);
    // Destroys nothing itself; it runs after the escape clip and picks between the continue offer
    // and the end of the stage.
    void SetDestory();
    void PlayerReStart();
    void PlayerRestartData();
    // Shows the result, then removes the companions from the run but keeps their indices.
    void EndStage();
    void FriendDelete();
    engine::Routine HitWatcher();
    engine::Routine EscapeWatcher();
    engine::Routine MagnetRoutine(float fTime);
    engine::Routine AddOneShotEffect(const char* name);
    // "Prefab/Effect/" + res in a kept buffer, valid until the next call.
    std::string_view EffectPath(std::string_view res);
    void LoadEffects();

    const TableManager* tables_ = nullptr;
    // Points either to the caller's bonuses or to ownAbility_; null only until SetRun or LoadActor
    // has been called.
    AddAbility* ability_ = nullptr;
    AddAbility ownAbility_;
    // Null outside a run, so it is tested before use; sounds and fever charges are then simply
    // dropped.
    PlayerRunLinks* links_ = nullptr;
    PlayerMove* movement_ = nullptr;
    PlayerEffect* PlayerEffect_ = nullptr;
    engine::Animator* animators_ = nullptr;
    // Also tells LoadActor whether the two bars exist already.
    engine::BoxCollider2D* m_MoveTop = nullptr;
    engine::BoxCollider2D* m_MoveButton = nullptr;
    // Kept so that a running routine can be stopped before another of its kind starts.
    engine::RoutineHandle coAnimationHit, coAnimationDie, coMagnetOn, coAddEffect;
    // Both are killed in Release and OnDestroy, as their callbacks write to objects that may be
    // reset or gone afterwards.
    engine::TweenHandle seqDamaged, scaleTween_;
    std::vector<int> _ListFriend;
    std::string effectPath_;
    std::vector<int> SkillDelList;
    // Starts at 0, which means no continue offer until a count is set.
    int PlayerReviveCnt_ = 0;
    // StartSkills clears all four at the start of a run. During a fever dash, coins and companions
    // add no fever charge.
    bool bGiantOn_ = false, bDashOn_ = false, bFeverDashOn_ = false, bMagnetOn_ = false;
};

}  // namespace zuli
