#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/actors/BaseObj.h"
#include "game/actors/PlayerState.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace zuli {

class PlayerObj;
class friendsList;

enum class FriendAnimatorState : int32_t { Idle = 0, Bubble1 = 1, MoveF = 2, Down = 3, Up = 4, Hit = 5, Die = 6 };
enum class FriendMoveState : int32_t { Idle = 0, Show = 1, Move = 2, Add = 3 };

// What a companion asks of the spawn director: its place in the swarm and the crowd size.
class IFriendCrowd {
public:
    virtual ~IFriendCrowd() = default;
    virtual float GetFollowOffsetX() = 0;
    virtual float GetFollowOffsetY() = 0;
    // Companions now following, the asking one included.
    virtual int FollowerCount() const = 0;
    virtual bool IsTutorial() const { return false; }
};

// A companion in a bubble: drifts in from the right, is rescued on the player's touch and then
// follows the player in a loose swarm until the run releases it.
class FriendObj : public BaseObj {
public:
    static constexpr int kMaxFollowers = 15;

    FriendAnimatorState State = FriendAnimatorState::Die;
    FriendMoveState MoveState = FriendMoveState::Idle;
    int32_t friendIdx = 0;
    IFriendCrowd* Crowd = nullptr;
    const friendsList* Friends = nullptr;

    // Bobbing while swimming in, and the place behind the player once rescued.
    float fSinTime = 0, fDefaultY = 0;
    float _followSpeed = 1, _offsetX = 0, _offsetY = 0;

    // False (and nothing placed) when the companion id has no row.
    bool LoadFriendActor(int _Idx, engine::Vector3 _Pos);
    // Swimming in and not yet rescued: the player's touch rescues it.
    bool IsRescuable() const { return MoveState == FriendMoveState::Move && State != FriendAnimatorState::Die; }
    // The rescue: out of the bubble, following target. A second call does nothing.
    void SetPlayerObj(engine::Transform& target);
    // The collection's display: still, untouchable, twice and a half the course size, at _Pos.
    bool LoadRenderFriendActor(int _Idx, engine::Vector3 _Pos);
    // Tints every picture of the look.
    void ChangeColor(float r, float g, float b, float a);
    // The player's swim state as the companion's (not used by the run).
    void SetPlayerState(PlayerState state);
    void RunDestroy();
    void SetState(FriendAnimatorState s);

    bool IsLeaving() const { return bLeaving; }

    void Update() override;
    void Release() override;

private:
    bool LoadLook(int _Idx);
    engine::Animator* LookAnimator() const;

    engine::Transform* Target = nullptr;
    bool bLeaving = false;
    std::string lookPath_;
    std::vector<engine::SpriteRenderer*> tinted_;  // reused by ChangeColor
};

}  // namespace zuli
