#pragma once

#include <cstdint>

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
class GameObject;
}

namespace zuli {

class IActorCourse;

// The base of every course actor: its course type and the run it scrolls with.
class BaseObj : public engine::Component {
public:
    enum class ObjEnemyType : int32_t {
        None = -10, MissileFix = -9, MissileAuto = -8, Floor = -7, TopWall = -6, Goal = -5,
        Obstacle_01 = 1, Obstacle_02, Obstacle_03, Obstacle_04, Obstacle_05, Obstacle_06,
        Obstacle_07, Obstacle_08, Obstacle_09, Obstacle_10, Obstacle_11, Obstacle_12, Obstacle_13,
        Coin = 40, Coin2 = 41, Coin3 = 42, Coin4 = 43,
        ItemClock = 50, ItemCoinParty = 51, ItemDash = 52, ItemGiant = 53, ItemMagnet = 54,
        ItemTimeincrease = 55, ItemTreasure = 57,
        triggerMissile = 91, triggerItem = 92, triggerFriend = 93,
    };

    // Course types by kind; every check of a type's kind goes through these.
    static constexpr int32_t Id(ObjEnemyType type) { return static_cast<int32_t>(type); }
    static constexpr bool IsObstacle(int32_t type) {
        return type >= Id(ObjEnemyType::Obstacle_01) && type <= Id(ObjEnemyType::Obstacle_13);
    }
    static constexpr bool IsMissile(int32_t type) {
        return type == Id(ObjEnemyType::MissileFix) || type == Id(ObjEnemyType::MissileAuto);
    }
    static constexpr bool IsCoin(int32_t type) { return type >= Id(ObjEnemyType::Coin) && type <= Id(ObjEnemyType::Coin4); }
    // Thrown away when a dash ends: obstacles and everything below the floor (missiles, None),
    // not the goal, roof or floor.
    static constexpr bool IsThrownByDash(int32_t type) { return IsObstacle(type) || type < Id(ObjEnemyType::Floor); }

    // How a course slot's id is routed: 40 to 49 a coin, 50 to 90 an item, above 90 a trigger,
    // any other an obstacle.
    static constexpr int32_t kFirstCoinSlot = 40, kLastCoinSlot = 49, kFirstItemSlot = 50, kLastItemSlot = 90;
    static constexpr bool IsCoinSlot(int32_t id) { return id >= kFirstCoinSlot && id <= kLastCoinSlot; }
    static constexpr bool IsItemSlot(int32_t id) { return id >= kFirstItemSlot && id <= kLastItemSlot; }
    static constexpr bool IsTriggerSlot(int32_t id) { return id > kLastItemSlot; }

    // The type's name for object names: "Obstacle_03", "Coin", "Goal".
    static const char* TypeName(ObjEnemyType type);

    // Hands out a copy of the look template at a path (the object pool), or null.
    using LookSource = std::function<engine::GameObject*(std::string_view path)>;

    ObjEnemyType m_ObjType = ObjEnemyType::None;
    IActorCourse* Course = nullptr;
    const LookSource* Looks = nullptr;
    engine::GameObject* resourceObject = nullptr;

    // Puts the look of path under the actor at its origin, giving the old one back first;
    // without a source or a template the actor has no look.
    engine::GameObject* SetLook(std::string_view path);
    void ReleaseLook();

    // Back to the pool: the object is deactivated until a loader takes it again.
    virtual void Release();

protected:
    // The actor's body, made if missing: simulated, kinematic, without gravity, as the course
    // moves every actor itself.
    engine::Rigidbody2D& KinematicBody();
    // One frame of scrolling left at the course speed times rate; false once the actor has
    // left the screen more than 2 units beyond the left edge.
    bool ScrollLeft(float rate = 1.0f);
};

}  // namespace zuli
