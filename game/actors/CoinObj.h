#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "game/actors/BaseObj.h"

namespace engine {
class Collider2D;
}

namespace zuli {

class EnemyEffect;

// A coin of the course (types 40 to 43): scrolls with the course until it leaves the screen.
class CoinObj : public BaseObj {
public:
    static constexpr int32_t kInPlay = 1;
    static constexpr int32_t kGoldGet = 2;  // being collected
    static constexpr int32_t kReleased = 3;  // free for reuse

    int32_t State = kReleased;
    zuli::EnemyEffect* EnemyEffect = nullptr;
    int32_t Pattern = 0;
    int32_t Total = 0;

    void LoadCoinActor(int _Idx, engine::Vector3 _Pos, float _Size, int _Pattern, int _Total,
                       std::string_view lookPath = {});
    // A coin of the coin party: placed as a pattern coin, then bobbing slowly in.
    void LoadCoinPartyActor(int _Idx, engine::Vector3 _Pos, float _Size, std::string_view lookPath = {});
    bool bCoinMove = false;
    float fDefaultY = 0, fSinTime = 0;

    // One magnet step toward PlayerPos at twice the course speed.
    void MagnetMove(engine::Vector3 PlayerPos);
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Release() override;

private:
    void ReleaseEffect();
};

}  // namespace zuli
