#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/actors/BaseObj.h"

namespace engine {
class Animator;
class CapsuleCollider2D;
}  // namespace engine

namespace zuli {

class EnemyEffect;
class EnemyMove;
class PlayerObj;
class triggerList;

// Every course actor the player must avoid: obstacles 1 to 13, the two missiles, the goal.
class EnemyObj : public BaseObj {
public:
    enum class EnemyState : int32_t { None = 0, Idle = 1, Hit = 2, Die = 3 };
    enum class MissileType : int32_t { None = 0, HurdleType = 1, MissileType = 2 };

    // Where an obstacle stands relative to its slot point, and the block of cells it covers.
    struct Placement {
        float dx, dy;            // cells right of and below the slot point
        float width, height;     // cells
        std::optional<float> y;  // a fixed height instead of the slot's
    };
    static std::optional<Placement> ObstaclePlacement(int type);

    EnemyState State = EnemyState::Die;
    MissileType EnemyMissileType = MissileType::None;
    int32_t TriggerIdx = 0;
    EnemyMove* movement = nullptr;
    zuli::EnemyEffect* EnemyEffect = nullptr;
    // The look's contact shape (obstacles 1 to 12 and the goal).
    engine::CapsuleCollider2D* Collider = nullptr;

    // Unknown obstacle types keep the slot point and are still released normally.
    // The look is "Prefab/Obstacle/" + the type's res (lookPath), scaled to its block of cells.
    void LoadObstacleActor(int _Idx, engine::Vector3 _Pos, float _Size, std::string_view lookPath = {});
    void LoadEnemyActor(ObjEnemyType _Type, engine::Vector3 _Pos, int _TriggerIdx, float _Size,
                        const triggerList* triggers);
    void LoadGoalObstacleActor(engine::Vector3 _Pos);
    // Throws the actor in 1 s to the world point _Nor x rate, then releases it.
    void MoveDestroy(engine::Vector2 _Nor, float rate);
    // The player touched the actor: missiles end in their hit, obstacles are thrown away by a
    // giant or dashing player; both then hit the player. The goal, floor and roof do nothing.
    void HitCheck(PlayerObj& player);
    void SetState(EnemyState s);
    float MoveDestoryRate = 30;
    void Release() override;

private:
    engine::Routine AnimationHit();
    engine::Routine AnimatedHit();
    // The look's "EffectPos" effect, made when the look has none.
    zuli::EnemyEffect* TakeEffect();
    void ReleaseEffect();
    void CommonSetUp(ObjEnemyType type);
    engine::RoutineHandle coAnimationHit;
    engine::Animator* animator_ = nullptr;
    // Scales the actor so its look's first picture covers width x height world units.
    void FitLook(float width, float height);
};

}  // namespace zuli
