#include "game/actors/CoinObj.h"
#include "game/run/EnemyManager.h"

namespace zuli {

namespace {
// The tutorial's waves are of the first coin.
constexpr int kBronzeCoin = 40;
}  // namespace

// The course origin stays at 0 in the tutorial, so a wave is placed where its cells lie
// ahead of the origin and scrolls in from there.
void EnemyManager::AddTutorialCoin(int cell, int slot) {
    if (!wiring_) return;
    AddGroupCoin(kBronzeCoin, fObstacleSize_ * static_cast<float>(cell), SlotY(slot), 0, 0);
}

void EnemyManager::AddTutorialFriend(int idx) {
    if (wiring_) AddFriend(idx);
}

void EnemyManager::AddTutorialGoal(float x) {
    if (wiring_) AddGoalObstacle(x, 0);
}

void EnemyManager::AddTutorialMagnet(int cell, int slot) {
    if (!wiring_) return;
    constexpr int kMagnet = 54;
    AddItem(kMagnet, fObstacleSize_ * static_cast<float>(cell), SlotY(slot), 0, 0);
}

void EnemyManager::DeleteFriend() {
    for (FriendObj* f : friendObjList)
        if (f->State != FriendAnimatorState::Die && f->MoveState != FriendMoveState::Add && !f->IsLeaving())
            f->RunDestroy();
}

void EnemyManager::DeleteCoin() {
    for (CoinObj* c : CoinObjList)
        if (c->State != CoinObj::kReleased) c->Release();
}

}  // namespace zuli
