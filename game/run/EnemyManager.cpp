/*
 * Fills the course ahead of the player and recycles what it places. SetTime is the driver: it
 * starts missile and friend rounds by time, loads obstacle chunks by run distance and grants the
 * goal bonus. Loading runs in routines that spread the work over frames, and the Add methods take
 * a free actor from a pool list or make a new one. Wire has to come first, then Initialize and
 * StartMissilePattern before a run; Release stops the routines and destroys the actors. Table
 * distances are in cells and become world units through fObstacleSize_.
 */
#include "game/run/EnemyManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/CoinObj.h"
#include "game/actors/EnemyObj.h"
#include "game/actors/ItemObj.h"
#include "game/actors/TriggerObj.h"
#include "game/data/TableManager.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/run/BattleManager.h"
#include "game/run/DistanceSystem.h"
#include "game/actors/IRunPlayer.h"

namespace zuli {

namespace {
constexpr size_t kListReserve = 128;
constexpr int kFirstCoin = BaseObj::Id(BaseObj::ObjEnemyType::Coin), kLastCoin = BaseObj::Id(BaseObj::ObjEnemyType::Coin4);
constexpr int kLastObstacle = BaseObj::Id(BaseObj::ObjEnemyType::Obstacle_13);

// The first actor of list that is free, made active again; else a new one from make, appended.
template <class Actor, class Free, class Make>
Actor& TakeOrMake(std::vector<Actor*>& list, Free free, Make make) {
    // Searches from the front, so the list grows only when none of its actors is free.
    for (Actor* a : list) {
        if (!free(*a)) continue;
        a->gameObject().SetActive(true);
        return *a;
    }
    Actor& a = make();
    list.push_back(&a);
    return a;
}
}  // namespace

EnemyManager::EnemyManager() {
    ListMissile.reserve(16);
    EnemyObjList.reserve(kListReserve);
    CoinObjList.reserve(kListReserve * 2);
    ItemObjList.reserve(32);
    TriggerObjList.reserve(32);
    // Gives the derived positions usable values before a real play area is set: the bottom is at
    // -3.6 and a cell is 0.6 high.
    SetMoveRect(0, 7.2f, 0);
}

// Actors exist only once the director is wired, so the course reads a wired run.
float EnemyManager::Course::GetMoveObject() const { return owner_.battle().GetMoveObject(); }
float EnemyManager::Course::WidthLeft() const { return owner_.battle().m_WidthLeft; }
float EnemyManager::Course::WidthRight() const { return owner_.battle().m_WidthRight; }
bool EnemyManager::Course::IsGamePlaying() const { return owner_.GamePlaying(); }
void EnemyManager::Course::AddHitCoin(int type) { owner_.battle().AddHitCoin(type); }

// Several methods below read wiring_ without testing it, SetMissileRail for one, so this must run
// before anything is placed.
void EnemyManager::Wire(Wiring wiring) { wiring_.emplace(std::move(wiring)); }

float EnemyManager::RunDistance() const { return battle().fCurrentDistance; }
bool EnemyManager::GamePlaying() const { return battle().m_GamePlaying; }

void EnemyManager::SetMoveRect(float centerY, float height, float middleX) {
    height_ = height;
    bottom_ = centerY - height / 2;
    middleX_ = middleX;
    // The height is split into 12 cells, and the same size serves as the horizontal cell, so a
    // height of 7.2 makes one cell 0.6 in both directions.
    fObstacleSize_ = height / 12;
    ObstacleStartPos = {0, bottom_};
    // Ten lanes on the elevenths of the height, so that none lies on the top or bottom edge.
    for (int i = 0; i < 10; ++i) DicMissilePos_[i] = bottom_ + height / 11 * static_cast<float>(i + 1);
    // Top minus half the height: companions and trigger items swim in at the middle of the
    // play area wherever the area stands, not at its top edge.
    FriendStartPos = {middleX, bottom_ + height, height / 2};
    fMiddleHeight = height / 2;
    fMiddleWidth = middleX;
    TriggerPos = {bottom_, height};
}

// Keys are the tens from 10 to 100: key 30 gives index 2, which is 3/11 of the height above the
// bottom. Other keys give y 0, and the test also keeps the index inside the array.
float EnemyManager::MissileHeight(int key) const {
    if (key < 10 || key > 100 || key % 10 != 0) return 0;
    return DicMissilePos_[key / 10 - 1];
}

void EnemyManager::BuildLookPaths() {
    // Obstacles are indexed by their id itself, coins and items by the distance from their first
    // id. Ids without a table row keep an empty path.
    obstacleLooks_.assign(kLastObstacle + 1, {});
    coinLooks_.assign(kLastCoin - kFirstCoin + 1, {});
    itemLooks_.assign(BaseObj::kLastItemSlot - BaseObj::kFirstItemSlot + 1, {});
    if (!wiring_) return;
    for (const auto& [id, row] : tables().obstacleList.Data) {
        if (BaseObj::IsObstacle(id)) obstacleLooks_[static_cast<size_t>(id)] = "Prefab/Obstacle/" + row.res;
        if (BaseObj::IsCoin(id)) coinLooks_[static_cast<size_t>(id - kFirstCoin)] = "Prefab/Coin/" + row.res;
    }
    for (const auto& [id, row] : tables().itemlist.Data)
        if (BaseObj::IsItemSlot(id)) itemLooks_[static_cast<size_t>(id - BaseObj::kFirstItemSlot)] = "Prefab/Item/" + row.res;
}

// The view points into the given list, so it holds until BuildLookPaths fills the lists again. An
// index out of range gives the same empty result as an id without a row.
std::string_view EnemyManager::LookPath(const std::vector<std::string>& paths, int index) const {
    if (index < 0 || static_cast<size_t>(index) >= paths.size()) return {};
    return paths[static_cast<size_t>(index)];
}

void EnemyManager::Initialize(IRunPlayer* player) {
    player_ = player;
    BuildLookPaths();
    ResetFollowOffsets();
    // Recovers the centre from the stored bottom and applies the same area again, which brings the
    // values derived from it up to date.
    SetMoveRect(bottom_ + height_ / 2, height_, middleX_);
    // Actors left over from a run that was not released would go on scrolling and hitting the
    // player outside every list, so they go with the lists.
    DestroyActors();
    cPatternAddTime.Init();
    SetPatternLines();
}

void EnemyManager::StartMissilePattern(int /*round*/) {
    LoadObstacleCnt = 0;
    CurrentLoadSize = 0;
    iMissileRoundCnt = 0;
    // At 0 the first missile round is due as soon as the time rises above 0, whereas the friends
    // get a first wait from their table below.
    fNextMissilePatternTime = 0;
    iFriendRoundCnt = 0;
    fNextFriendPatternTime = 0;
    fMaxPatternDistance = 0;
    CurrentTableMaxDistance = 0;
    CurrentDistance = 0;
    // The 0 makes the next SetObstaclePattern look up the first level and set the progress bar to
    // it.
    CurrentPatternID = 0;
    CurrentLevelPatternID = 0;
    if (FriendPattern && wiring_) NextFriendPattern(0);
}

void EnemyManager::NextFriendPattern(float fTime) {
    if (const friends_levelRow* row = tables().friendLevelList.GetPatternData(iFriendRoundCnt))
        fNextFriendPatternTime = fTime + static_cast<float>(engine().random().Range(row->time_min, row->time_max));
}

void EnemyManager::SetTime(float fTime) {
    if (!wiring_) return;
    engine::Random& random = engine().random();
    if (MissilePattern && fTime > fNextMissilePatternTime) {
        // The pattern is drawn from the current round, but the wait that follows comes from the
        // next round's row, since the counter moves on in between.
        SetMissilePattern(tables().missileLevelList.GetPatternRate(iMissileRoundCnt, random), 0);
        ++iMissileRoundCnt;
        if (const missile_levelRow* row = tables().missileLevelList.GetPatternData(iMissileRoundCnt))
            fNextMissilePatternTime = fTime + static_cast<float>(random.Range(row->time_min, row->time_max));
    }
    if (FriendPattern && fTime > fNextFriendPatternTime) {
        if (const int friendId = tables().friendLevelList.GetPatternRate(iFriendRoundCnt, random); friendId > 0)
            AddFriend(friendId);
        ++iFriendRoundCnt;
        NextFriendPattern(fTime);
    }
    if (!ObstaclePattern) return;
    // Loading comes before the bonus check, because it is what sets the distance of the next goal.
    if (RunDistance() > fMaxPatternDistance) SetObstaclePattern();
    if (cPatternAddTime.GetData() && RunDistance() > cPatternAddTime.fDistance) GrantGoalBonus();
}

void EnemyManager::GrantGoalBonus() {
    DistanceSystem* distance = wiring_->distance;
    const float bonus = cPatternAddTime.fAddTime + battle().GameAbility.fAddGoalTime;
    // Called before the bonus reaches the clock, so the screen gets the time that was really left.
    if (battle().Screen()) battle().Screen()->GoalPassed(battle().BattleScore, distance ? distance->fLifeTime : 0, bonus);
    if (distance) distance->SetTime(bonus);
    // Clearing the goal makes the bonus a single payment and lets the next chunk set a new goal.
    cPatternAddTime.Init();
    const obstacle_levelRow* row = tables().obstacleLevelList.GetRow(CurrentLevelPatternID);
    // The level was switched when its predecessor's last chunk was loaded, ahead of the player, so
    // the bar follows here at the goal. distance_max is a length added to distance_min: with cells
    // of 0.6, 100 and 50 give a bar from 60 to 90.
    if (row && distance)
        distance->SetMove(fObstacleSize_ * row->distance_min, fObstacleSize_ * (row->distance_min + row->distance_max));
}

// Finds the level for CurrentDistance and takes over its pattern, length and row id. moveBar is
// false when the level is loaded in advance, as the player is still running the previous one.
void EnemyManager::LookUpLevel(bool moveBar) {
    const bool found = tables().obstacleLevelList.GetPattern(static_cast<int>(CurrentDistance), CurrentPatternID,
                                                             CurrentTableMaxDistance, CurrentLevelPatternID,
                                                             engine().random());
    DistanceSystem* distance = wiring_->distance;
    if (!found || !moveBar || !distance) return;
    if (const obstacle_levelRow* row = tables().obstacleLevelList.GetRow(CurrentLevelPatternID))
        distance->SetMove(fObstacleSize_ * row->distance_min, fObstacleSize_ * (row->distance_min + row->distance_max));
}

// Loads one chunk of LoadObstacleSize cells, moves on to the next level when the present one is
// used up, and works out the run distance at which the following chunk is due.
void EnemyManager::SetObstaclePattern() {
    if (!wiring_) return;
    if (CurrentPatternID == 0) LookUpLevel(true);
    // The bounds and the base go in as values, so the changes below don't disturb a routine that
    // is still placing its chunk.
    if (const auto* rows = tables().obstaclePatternList.GetObstaclePatternIdx(CurrentPatternID))
        StartRoutine(coObstacleCheck(rows, CurrentLoadSize, CurrentLoadSize + LoadObstacleSize, CurrentDistance));
    CurrentLoadSize += LoadObstacleSize;
    // A level without a length never ends; it would otherwise place a goal with every chunk.
    if (CurrentTableMaxDistance > 0 && CurrentLoadSize >= CurrentTableMaxDistance) {
        // The goal is placed relative to the player, hence the run distance is taken off its
        // absolute position.
        if (const obstacle_levelRow* row = tables().obstacleLevelList.GetRow(CurrentLevelPatternID))
            AddGoalObstacle(fObstacleSize_ * static_cast<float>(row->distance_min + row->distance_max) - RunDistance(), 0);
        CurrentLoadSize = 0;
        // Rows count from the start of their own level, so the base moves on by the finished
        // level's length.
        CurrentDistance += CurrentTableMaxDistance;
        LookUpLevel(false);
    }
    if (!cPatternAddTime.GetData()) {
        if (const obstacle_levelRow* row = tables().obstacleLevelList.GetRow(CurrentLevelPatternID))
            cPatternAddTime.SetData(fObstacleSize_ * (CurrentDistance + static_cast<float>(row->distance_max)) + 7.22f,
                                    static_cast<float>(row->AddTime));
    }
    // Half a chunk of lead: with chunks of 20 cells and a cell of 0.5 the limits are 5, 15 and 25,
    // so the second chunk, which begins at 10, is loaded at 5. LoadObstacleCnt must therefore be
    // raised after this line.
    fMaxPatternDistance = std::trunc(LoadObstacleSize * static_cast<float>(LoadObstacleCnt) * fObstacleSize_ +
                                     LoadObstacleSize * 0.5f * fObstacleSize_);
    ++LoadObstacleCnt;
}

engine::Routine EnemyManager::coObstacleCheck(const obstacle_patternList::Pattern* rows, float fMin, float fMax,
                                              float base) {
    for (const obstacle_patternRow& row : *rows) {
        const float d = static_cast<float>(row.distance);
        // The lower bound is left out and the upper one included, so a row on the border of two
        // chunks is placed once. With chunks of 20, distance 20 belongs to the first.
        if (!(fMin < d && d <= fMax)) continue;
        // Coins are stored first, not placed, because a figure may reach past this chunk; those
        // beyond its end wait for a later one.
        if (row.coinPattern > 0)
            Coins.AddCoinPattern(tables().coinPatternList, row.coinPattern, static_cast<int>(base + d));
        // Worked out anew after each wait, since the course moves meanwhile. With a cell of 0.6,
        // base 100, distance 20 and 60 already run, x is 72 - 60 = 12.
        const float x = fObstacleSize_ * std::trunc(base + d) - RunDistance();
        for (const obstacleSlotData& slot : row.ListSlot) AddObstacleAll(slot.obstacleIdx, x, SlotY(slot.Slot));
        co_await engine::WaitEndOfFrame();
    }
    // Coin keys are absolute cells while the chunk's bounds are within its level: take every
    // stored key up to the chunk's absolute end, each once, so later levels place theirs too.
    const int upTo = static_cast<int>(base + fMax);
    int key = 0;
    while (Coins.NextKey(upTo, key)) {
        const float x = fObstacleSize_ * static_cast<float>(key) - RunDistance();
        // TakeSlotData walks its vector while calling this, so the callback must not add coins to
        // Coins.
        Coins.TakeSlotData(key, [this, x](const CoinManager::CoinSlot& s) {
            AddGroupCoin(s.id, x, SlotY(s.Slot), s.pattern, s.total);
        });
        co_await engine::WaitEndOfFrame();
    }
    co_await engine::NextFrame();
}

// Type 0 launches its whole list at once, type 1 launches its list one by one, and type 2 starts a
// counted series aimed through the player. An unknown index or type does nothing.
void EnemyManager::SetMissilePattern(int index, int Value) {
    const missile_patternRow* row = tables().missilePatternList.GetRow(index);
    if (!row) return;
    switch (row->type) {
        case 2:
            // A running series is extended, not doubled: with 3 of 5 launched, a row of 4 raises
            // the limit to 9 and six more follow.
            if (coAutoMissile && bAutoMissile) {
                icoAutoMissileMaxCnt += row->missile;
            } else {
                icoAutoMissileMaxCnt = row->missile;
                icoAutoMissileCnt = 0;
                coAutoMissile = StartRoutine(MissileAuto(Value));
            }
            break;
        case 1:
            // The routine keeps a pointer to the row's list across its waits, so the table must
            // stay loaded and unchanged meanwhile.
            if (!row->Listlocation.empty()) StartRoutine(FixMissileAuto(&row->Listlocation, Value));
            break;
        case 0:
            for (int key : row->Listlocation) SetMissileRail(key, Value);
            break;
        default:
            break;
    }
}

engine::Routine EnemyManager::MissileAuto(int Value) {
    bAutoMissile = true;
    while (icoAutoMissileCnt < icoAutoMissileMaxCnt) {
        GetMissileRailObj().SetMissileAuto(wiring_->player, Value, this);
        ++icoAutoMissileCnt;
        // The wait also follows the last launch, so a row arriving within those two seconds still
        // extends this series.
        co_await engine::WaitSeconds(2);
    }
    bAutoMissile = false;
}

engine::Routine EnemyManager::FixMissileAuto(const std::vector<int32_t>* list, int Value) {
    for (int key : *list) {
        SetMissileRail(key, Value);
        co_await engine::WaitSeconds(2);
    }
}

// Starts at the right edge of the view, at the lane that MissileHeight gives for the key.
void EnemyManager::SetMissileRail(int key, int Value) {
    GetMissileRailObj().SetMissileFix(wiring_->player, {battle().m_WidthRight, MissileHeight(key), 0}, Value, this);
}

// Ends a rail's warning and puts the actual enemy in its place. The rail goes back to its pool in
// any case, but the enemy is added only while the run is being played.
void EnemyManager::SetMissileDeleteObj(MissileRail& rail, BaseObj::ObjEnemyType type, engine::Vector3 position,
                                       int triggerIdx) {
    rail.StopAllRoutines();
    rail.Stop();
    rail.gameObject().SetActive(false);
    if (GamePlaying()) AddEnemy(type, position.x, position.y, triggerIdx);
}

void EnemyManager::AllObjectMove() {
    if (wiring_ && wiring_->player) {
        const engine::Vector3 p = wiring_->player->position();
        for (EnemyObj* e : EnemyObjList) {
            if (e->State == EnemyObj::EnemyState::Die) continue;
            if (!BaseObj::IsThrownByDash(BaseObj::Id(e->m_ObjType))) continue;
            const engine::Vector3 q = e->transform().position();
            const float dx = q.x - p.x, dy = q.y - p.y, d2 = dx * dx + dy * dy;
            // MoveDestory is compared with a squared distance, so a value of 9 reaches 3 units.
            // This saves the root for actors out of reach.
            if (d2 >= MoveDestory) continue;
            const float len = std::sqrt(d2);
            // An actor exactly on the player has no direction, so it is thrown to the right
            // instead of dividing by 0.
            e->MoveDestroy(len > 0 ? engine::Vector2{dx / len, dy / len} : engine::Vector2{1, 0}, MoveDestoryRate);
        }
    }
    // Pending missiles are cancelled.
    for (MissileRail* rail : ListMissile) {
        if (!rail->gameObject().activeSelf()) continue;
        rail->StopAllRoutines();
        rail->Stop();
        rail->gameObject().SetActive(false);
    }
}

void EnemyManager::GetCoinMagnetMove() {
    if (!wiring_ || !wiring_->player) return;
    const engine::Vector3 p = wiring_->player->position();
    for (CoinObj* c : CoinObjList) {
        if (c->State == CoinObj::kReleased) continue;
        if (!BaseObj::IsCoin(BaseObj::Id(c->m_ObjType))) continue;
        const engine::Vector3 q = c->transform().position();
        const float dx = q.x - p.x, dy = q.y - p.y;
        // MagnetLen is a squared distance as well. The reach is measured from the player's
        // position, while the coins fly to a point 2 above it.
        if (dx * dx + dy * dy < MagnetLen) c->MagnetMove({p.x, p.y + 2, p.z});
    }
}

void EnemyManager::SetCoinParty(float coin_party) {
    if (!wiring_) return;
    // The sum is cut to a whole number before doubling, so 3.7 gives 6 coins, not 7.
    const int n = 2 * static_cast<int>(battle().GameAbility.fAddGameItemTime + coin_party);
    // A party under way gets the new coins added to its limit, so two routines don't share the
    // same counters.
    if (coCoinParty && bCoinParty) {
        icoinPartyMaxCnt += n;
        return;
    }
    icoinPartyMaxCnt = n;
    icoinPartyCnt = 0;
    coCoinParty = StartRoutine(CoinParty());
}

engine::Routine EnemyManager::CoinParty() {
    bCoinParty = true;
    for (;;) {
        if (icoinPartyCnt >= icoinPartyMaxCnt) {
            icoinPartyCnt = icoinPartyMaxCnt = 0;
            bCoinParty = false;
            co_return;
        }
        // While the player is unavailable the party pauses without using up coins. With no player
        // set it runs straight through.
        if (!player_ || player_->IsAvailable()) {
            AddCoinParty();
            ++icoinPartyCnt;
            co_await engine::WaitSeconds(0.3f);
        } else {
            co_await engine::NextFrame();
        }
    }
}

void EnemyManager::AddCoinParty() {
    engine::Random& random = engine().random();
    const int type = random.Range(kFirstCoin, kLastCoin + 1);
    const int lane = random.Range(1, 4);
    // m_WidthLeft and m_WidthRight are the viewport's x 0 and 0.95; the drop point is at 0.6.
    const float left = battle().m_WidthLeft, right = battle().m_WidthRight;
    const float x = left + (right - left) * (0.6f / 0.95f);
    // Lanes lie two cells apart, the first four cells above the bottom. With a cell of 0.6 and the
    // bottom at -3.6, lanes 1, 2 and 3 give -1.2, 0 and 1.2.
    const float y = fObstacleSize_ * static_cast<float>(lane * 2 + 1) + fObstacleSize_ + bottom_;
    GetCoinObject(type).LoadCoinPartyActor(type, {x, y, 0}, fObstacleSize_, LookPath(coinLooks_, type - kFirstCoin));
}

void EnemyManager::ResetFollowOffsets() {
    // Created on the first call and kept from then on; later calls reset them and rewind the start
    // values.
    if (!followOffsetYRandom) followOffsetYRandom.emplace(engine().random());
    if (!followOffsetXRandom) followOffsetXRandom.emplace(engine().random());
    followOffsetYRandom->Reset();
    followOffsetXRandom->Reset();
    followStartPosX = -1;
    followStartPosY = 0;
}

// Refills with 0 and 1, then with 2 and 3, then starts over, which spreads followers over four
// heights. The shift of up to half a unit keeps them from lining up exactly.
float EnemyManager::GetFollowOffsetY() {
    if (!followOffsetYRandom) ResetFollowOffsets();
    if (followOffsetYRandom->IsEmpty()) {
        followOffsetYRandom->AddSeed(followStartPosY, 10);
        followOffsetYRandom->AddSeed(followStartPosY + 1, 10);
        followStartPosY += 2;
        if (followStartPosY > 2) followStartPosY = 0;
    }
    int v = 0;
    followOffsetYRandom->GetAndRemove(v);
    return static_cast<float>(v) + engine().random().Range(-0.5f, 0.5f);
}

// Works like the Y offset but with one value per refill, so the distances go -1, -2 and so on to
// -5 and then back to -1.
float EnemyManager::GetFollowOffsetX() {
    if (!followOffsetXRandom) ResetFollowOffsets();
    if (followOffsetXRandom->IsEmpty()) {
        followOffsetXRandom->AddSeed(followStartPosX, 10);
        followStartPosX -= 1;
        if (followStartPosX <= -6) followStartPosX = -1;
    }
    int v = 0;
    followOffsetXRandom->GetAndRemove(v);
    return static_cast<float>(v) + engine().random().Range(-0.5f, 0.5f);
}

void EnemyManager::SetTrigger(int Idx) {
    int type = 0;
    const int a = tables().triggerList.GetPattern(Idx, type, engine().random());
    // Zero or less means that the trigger has nothing to launch.
    if (a <= 0) return;
    // The type decides what the drawn number means: a friend for 3, an item for 2, a missile
    // pattern for 1. Missiles also carry the trigger's own index along.
    if (type == 3) AddFriend(a);
    else if (type == 2) AddItem(a, FriendStartPos.x, FriendStartPos.y, FriendStartPos.z, 1);
    else if (type == 1) SetMissilePattern(a, Idx);
}

void EnemyManager::AddObstacleAll(int id, float x, float y) {
    // Pattern and total 0 mark a coin outside any figure; AddCoinPattern counts up before storing,
    // so its first figure is 1.
    if (BaseObj::IsCoinSlot(id)) AddGroupCoin(id, x, y, 0, 0);
    else if (BaseObj::IsItemSlot(id)) AddItem(id, x, y, 0, 0);
    else if (BaseObj::IsTriggerSlot(id)) AddTrigger(id, x, y);
    else AddObstacle(id, x, y);
}

void EnemyManager::AddObstacle(int id, float x, float y) {
    EnemyObj& e = GetEnemyObject(id);
    const std::string_view look = LookPath(obstacleLooks_, id);
    // A type without a row still takes part in the course, without a look.
    if (look.empty() && BaseObj::IsObstacle(id)) engine().log().Info("ObstacleTypeRes Error !!   ======== ", id);
    e.LoadObstacleActor(id, {x, y, 0}, fObstacleSize_, look);
}

void EnemyManager::AddGroupCoin(int id, float x, float y, int pattern, int total) {
    GetCoinObject(id).LoadCoinActor(id, {x, y, 0}, fObstacleSize_, pattern, total, LookPath(coinLooks_, id - kFirstCoin));
}

// flag is 0 for items lying in the course and 1 for those sent in by SetTrigger.
void EnemyManager::AddItem(int id, float x, float y, float z, int flag) {
    const std::string_view look = LookPath(itemLooks_, id - BaseObj::kFirstItemSlot);
    if (look.empty()) engine().log().Info("itemTypeRes Error !!   ======== ", id);
    GetItemObject().LoadItemActor(id, {x, y, z}, fObstacleSize_, flag, look);
}

void EnemyManager::AddTrigger(int id, float x, float y) {
    GetTriggerObject().LoadTriggerActor(id, {x, y, 0}, fObstacleSize_, TriggerPos);
}

void EnemyManager::AddEnemy(BaseObj::ObjEnemyType type, float x, float y, int triggerIdx) {
    GetEnemyObject(static_cast<int>(type))
        .LoadEnemyActor(type, {x, y, 0}, triggerIdx, fObstacleSize_, &tables().triggerList);
}

void EnemyManager::AddGoalObstacle(float x, float y) {
    // The goal comes from the same pool as the obstacles, so it is recycled and destroyed with
    // them.
    GetEnemyObject(static_cast<int>(BaseObj::ObjEnemyType::Goal)).LoadGoalObstacleActor({x, y, 0});
}

engine::GameObject& EnemyManager::NewActorObject(const char* name) {
    // One counter serves the different kinds of actor, so an "Item7" may be followed by
    // "Trigger8".
    ++iEnemyNameCount;
    name_ = name;
    name_ += std::to_string(iEnemyNameCount);
    return engine().CreateGameObject(name_);
}

// Connects a new actor to the course and the look source before it is loaded. Both pointers lead
// into this manager, so the actors must not outlive it.
template <class Actor>
Actor& EnemyManager::NewActor(const char* name) {
    auto& actor = NewActorObject(name).AddComponent<Actor>();
    actor.Course = &course_;
    actor.Looks = &wiring_->looks;
    return actor;
}

// type only names a newly made object; a reused one keeps its earlier name, so the name doesn't
// tell what the actor is now.
EnemyObj& EnemyManager::GetEnemyObject(int type) {
    return TakeOrMake(
        EnemyObjList, [](const EnemyObj& e) { return e.State == EnemyObj::EnemyState::Die; },
        [&]() -> EnemyObj& {
            auto& e = NewActor<EnemyObj>(BaseObj::TypeName(static_cast<BaseObj::ObjEnemyType>(type)));
            e.MoveDestoryRate = MoveDestoryRate;
            return e;
        });
}

CoinObj& EnemyManager::GetCoinObject(int type) {
    return TakeOrMake(
        CoinObjList, [](const CoinObj& c) { return c.State == CoinObj::kReleased; },
        [&]() -> CoinObj& { return NewActor<CoinObj>(BaseObj::TypeName(static_cast<BaseObj::ObjEnemyType>(type))); });
}

ItemObj& EnemyManager::GetItemObject() {
    return TakeOrMake(
        ItemObjList, [](const ItemObj& i) { return i.MoveState == ItemObj::kReleased; },
        [&]() -> ItemObj& { return NewActor<ItemObj>("Item"); });
}

TriggerObj& EnemyManager::GetTriggerObject() {
    return TakeOrMake(
        TriggerObjList, [](const TriggerObj& t) { return t.State == TriggerObj::kReleased; },
        [&]() -> TriggerObj& {
            auto& t = NewActor<TriggerObj>("Trigger");
            t.Owner = this;
            return t;
        });
}

// A rail counts as free while its object is inactive, so switching the object off is what returns
// it to the pool.
MissileRail& EnemyManager::GetMissileRailObj() {
    return TakeOrMake(
        ListMissile, [](const MissileRail& r) { return !r.gameObject().activeSelf(); },
        [&]() -> MissileRail& {
            // A rail has its look from the start and keeps it; it is not counted in the names.
            engine::GameObject& object = engine().CreateGameObject("Rail");
            if (const BaseObj::LookSource& looks = wiring_->looks) {
                if (engine::GameObject* look = looks("Prefab/Missile/Rail")) {
                    look->transform().SetParent(&object.transform(), false);
                    look->SetActive(true);
                }
            }
            auto& r = object.AddComponent<MissileRail>();
            r.Course = &course_;
            return r;
        });
}

FriendObj& EnemyManager::GetFriendObject() {
    return TakeOrMake(
        friendObjList, [](const FriendObj& f) { return f.State == FriendAnimatorState::Die; },
        [&]() -> FriendObj& {
            auto& f = NewActor<FriendObj>("Friend");
            f.Crowd = &friendCrowd_;
            f.Friends = &tables().friendResList;
            return f;
        });
}

// The actor is taken before it is known whether idx can be loaded. On failure it is released at
// once, so it doesn't stay behind as a half-loaded friend.
bool EnemyManager::AddFriend(int idx) {
    FriendObj& f = GetFriendObject();
    if (f.LoadFriendActor(idx, FriendStartPos)) return true;
    f.Release();
    return false;
}

int EnemyManager::FriendFollowerCount() const {
    int n = 0;
    for (const FriendObj* f : friendObjList)
        if (f->State != FriendAnimatorState::Die && f->MoveState == FriendMoveState::Add) ++n;
    return n;
}

bool EnemyManager::FriendCrowd::IsTutorial() const { return owner_.battle().IsTutorialMode(); }

// Routines are stopped before the actors go, because one that ran on would place new actors into
// the emptied lists.
void EnemyManager::Release() {
    iMissileRoundCnt = iFriendRoundCnt = 0;
    fNextMissilePatternTime = fNextFriendPatternTime = 0;
    icoAutoMissileMaxCnt = icoAutoMissileCnt = 0;
    icoinPartyMaxCnt = icoinPartyCnt = 0;
    StopRoutine(coAutoMissile);
    StopRoutine(coCoinParty);
    // Also catches the chunk loaders and fixed missile series, for which no handle is kept.
    StopAllRoutines();
    // A stopped routine doesn't reach the line that clears its flag. Left set, the flag could make
    // the next run extend a series that no longer exists.
    bAutoMissile = bCoinParty = false;
    for (MissileRail* r : ListMissile) engine().Destroy(r->gameObject());
    ListMissile.clear();
    // The run's labels and flashes still in flight would otherwise show over the lobby.
    if (const UIMainRoot* root = UIMainRoot::Instance())
        if (engine::GameObject* front = root->GetUIRoot(UIRootType::BG_Front))
            for (engine::Transform* child : front->transform().children()) engine().Destroy(child->gameObject());
    DestroyActors();
    // Coins still waiting for a later chunk would otherwise turn up in the next run under the same
    // keys.
    Coins.ClearPattern();
    ReleasePatternLines();
}

// The lists are emptied along with the objects, since TakeOrMake would otherwise read pointers to
// destroyed actors. Rails are not included; Release destroys them itself.
void EnemyManager::DestroyActors() {
    engine::Engine& e = engine();
    for (EnemyObj* o : EnemyObjList) e.Destroy(o->gameObject());
    for (CoinObj* o : CoinObjList) e.Destroy(o->gameObject());
    for (ItemObj* o : ItemObjList) e.Destroy(o->gameObject());
    for (TriggerObj* o : TriggerObjList) e.Destroy(o->gameObject());
    for (FriendObj* o : friendObjList) e.Destroy(o->gameObject());
    friendObjList.clear();
    EnemyObjList.clear();
    CoinObjList.clear();
    ItemObjList.clear();
    TriggerObjList.clear();
}

}  // namespace zuli
