#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/actors/BaseObj.h"
#include "game/actors/FriendObj.h"
#include "game/actors/IActorCourse.h"
#include "game/actors/MissileRail.h"
#include "game/actors/TriggerObj.h"
#include "game/data/CustomRandomizer.h"
#include "game/data/obstacle_patternList.h"
#include "game/frame/utilities/MonoSingleton.h"
#include "game/run/CoinManager.h"
#include "game/run/IEnemyManager.h"
#include "game/run/PatternAddTime.h"

namespace engine {
class GameObject;
class Transform;
}

namespace zuli {

class BattleManager;
class CoinObj;
class DistanceSystem;
class EnemyObj;
class IRunPlayer;
class ItemObj;
class TableManager;
class ToolMissileLine;
class ToolObstacleLine;
class TriggerObj;

// The spawn director: fills the course from the pattern tables as the run advances, fires
// missile rounds and keeps every actor it made in lists for reuse.
class EnemyManager : public MonoSingleton<EnemyManager>, public IEnemyManager, public IMissileRailOwner,
                     public ITriggerOwner {
public:
    EnemyManager();

    // What the director works with, handed over by the run's wiring before Initialize; until
    // then the director places nothing.
    struct Wiring {
        const TableManager& tables;
        BattleManager& battle;
        DistanceSystem* distance = nullptr;   // the clock and the progress bar, when the run has them
        engine::Transform* player = nullptr;  // the magnet and a dash's end measure from it
        BaseObj::LookSource looks = {};       // where actors take their looks; without one they have none
    };
    void Wire(Wiring wiring);
    // The play area: its world centre height, its height and its horizontal middle.
    void SetMoveRect(float centerY, float height, float middleX);

    // IEnemyManager.
    float fObstacleSize() const override { return fObstacleSize_; }
    void Initialize(IRunPlayer* player) override;
    void StartMissilePattern(int round) override;
    void SetObstaclePattern() override;
    void SetTime(float fTime) override;
    void Release() override;
    // The tutorial's waves (game/run/tutorial/EnemyManagerTutorial.cpp).
    void AddTutorialCoin(int cell, int slot) override;
    void AddTutorialFriend(int idx) override;
    void AddTutorialGoal(float x) override;
    void AddTutorialMagnet(int cell, int slot) override;
    void DeleteFriend() override;
    void DeleteCoin() override;

    // Asked by actors.
    void SetTrigger(int Idx) override;
    void SetMissileDeleteObj(MissileRail& rail, BaseObj::ObjEnemyType type, engine::Vector3 position,
                             int triggerIdx) override;
    void AllObjectMove();
    void GetCoinMagnetMove();
    void SetCoinParty(float coin_party);
    void AddCoinParty();
    float GetFollowOffsetX();
    float GetFollowOffsetY();

    // Spawning.
    void SetMissilePattern(int index, int Value);
    void AddObstacleAll(int id, float x, float y);
    void AddObstacle(int id, float x, float y);
    void AddGroupCoin(int id, float x, float y, int pattern, int total);
    void AddItem(int id, float x, float y, float z, int flag);
    void AddTrigger(int id, float x, float y);
    void AddEnemy(BaseObj::ObjEnemyType type, float x, float y, int triggerIdx);
    void AddGoalObstacle(float x, float y);

    // Actor reuse.
    EnemyObj& GetEnemyObject(int type);
    CoinObj& GetCoinObject(int type);
    ItemObj& GetItemObject();
    TriggerObj& GetTriggerObject();
    MissileRail& GetMissileRailObj();
    FriendObj& GetFriendObject();
    // A companion of this id swims in at FriendStartPos; false without its row.
    bool AddFriend(int idx);
    // Companions rescued and following now.
    int FriendFollowerCount() const;

    float SlotY(int slot) const { return fObstacleSize_ * slot + fObstacleSize_ + bottom_; }
    float MissileHeight(int key) const;

    // Switches of the game screen.
    bool MissilePattern = true, ObstaclePattern = true, FriendPattern = true;
    // The authoring overlays on the play area (EnemyManagerLines.cpp), drawn when their switch is on.
    struct PatternLines {
        bool missile = false, obstacle = false;
        engine::GameObject* area = nullptr;
        ToolMissileLine* missileLine = nullptr;
        ToolObstacleLine* obstacleLine = nullptr;
    };
    PatternLines patternLines;
    void SetPatternLines();
    void ReleasePatternLines();
    float MagnetLen = 36, MoveDestory = 100, MoveDestoryRate = 30;

    // Geometry.
    engine::Vector2 ObstacleStartPos{0, 0};
    engine::Vector3 FriendStartPos{0, 0, 0};
    engine::Vector2 TriggerPos{0, 0};
    float fMiddleHeight = 0, fMiddleWidth = 0;

    std::vector<MissileRail*> ListMissile;
    std::vector<EnemyObj*> EnemyObjList;
    std::vector<CoinObj*> CoinObjList;
    std::vector<ItemObj*> ItemObjList;
    std::vector<TriggerObj*> TriggerObjList;
    std::vector<FriendObj*> friendObjList;

    // Course progress.
    float CurrentDistance = 0;
    float CurrentTableMaxDistance = 0;
    int32_t CurrentLevelPatternID = 0;
    int32_t CurrentPatternID = 0;
    float CurrentLoadSize = 0;
    float LoadObstacleSize = 100;
    int32_t LoadObstacleCnt = 0;
    float fMaxPatternDistance = 0;
    PatternAddTime cPatternAddTime;

    // Timed spawning.
    int32_t iMissileRoundCnt = 0;
    float fNextMissilePatternTime = 0;
    int32_t iFriendRoundCnt = 0;
    float fNextFriendPatternTime = 0;
    engine::RoutineHandle coAutoMissile;
    bool bAutoMissile = false;
    int32_t icoAutoMissileMaxCnt = 0, icoAutoMissileCnt = 0;
    engine::RoutineHandle coCoinParty;
    bool bCoinParty = false;
    int32_t icoinPartyMaxCnt = 0, icoinPartyCnt = 0;
    int32_t iEnemyNameCount = 0;

    CoinManager Coins;
    // Bags of companion follow offsets; built on the engine's generator at the first use.
    std::optional<CustomRandomizer<int>> followOffsetYRandom, followOffsetXRandom;
    int32_t followStartPosX = -1, followStartPosY = 0;

private:
    // Reads the run controller for the actors.
    class Course final : public IActorCourse {
    public:
        explicit Course(const EnemyManager& owner) : owner_(owner) {}
        float GetMoveObject() const override;
        float WidthLeft() const override;
        float WidthRight() const override;
        bool IsGamePlaying() const override;
        void AddHitCoin(int type) override;

    private:
        const EnemyManager& owner_;
    };

    // What a companion asks of the director.
    class FriendCrowd final : public IFriendCrowd {
    public:
        explicit FriendCrowd(EnemyManager& owner) : owner_(owner) {}
        float GetFollowOffsetX() override { return owner_.GetFollowOffsetX(); }
        float GetFollowOffsetY() override { return owner_.GetFollowOffsetY(); }
        int FollowerCount() const override { return owner_.FriendFollowerCount(); }
        bool IsTutorial() const override;

    private:
        EnemyManager& owner_;
    };

    const TableManager& tables() const { return wiring_->tables; }
    BattleManager& battle() const { return wiring_->battle; }
    float RunDistance() const;
    bool GamePlaying() const;
    void LookUpLevel(bool moveBar);
    void GrantGoalBonus();
    void NextFriendPattern(float fTime);
    void SetMissileRail(int key, int Value);
    void ResetFollowOffsets();
    void DestroyActors();
    engine::Routine coObstacleCheck(const obstacle_patternList::Pattern* rows, float fMin, float fMax, float base);
    engine::Routine MissileAuto(int Value);
    engine::Routine CoinParty();
    engine::Routine FixMissileAuto(const std::vector<int32_t>* list, int Value);
    engine::GameObject& NewActorObject(const char* name);
    // A new actor on a new object named name and the running count, reading this run's course.
    template <class Actor>
    Actor& NewActor(const char* name);
    void BuildLookPaths();
    std::string_view LookPath(const std::vector<std::string>& paths, int index) const;

    std::optional<Wiring> wiring_;
    IRunPlayer* player_ = nullptr;
    Course course_{*this};
    FriendCrowd friendCrowd_{*this};
    float fObstacleSize_ = 0.6f;
    float bottom_ = -3.6f;
    float height_ = 7.2f;
    float middleX_ = 0;
    float DicMissilePos_[10]{};
    std::string name_;  // reused for actor names
    // Look paths by type, built once per run so placing an actor builds no text.
    std::vector<std::string> obstacleLooks_, coinLooks_, itemLooks_;
};

}  // namespace zuli
