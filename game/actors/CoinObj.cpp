/*
 * Takes a coin from placement through collection to its release. LoadCoinActor sets up look,
 * effect and trigger and puts the coin in play; Update then scrolls it until it passes the left
 * edge or the player touches it. From that touch on State keeps Update away, and two tweens fade
 * and lift the coin until the lift's end releases it.
 */
#include "game/actors/CoinObj.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/actors/EnemyEffect.h"
#include "game/actors/IActorCourse.h"
#include "game/frame/widgets/EffectManager.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/actors/PlayerObj.h"

namespace zuli {

namespace {
// Built once, so a party coin's effect builds no text.
const std::string& CoinPartyEffect() {
    static const std::string path = "Prefab/Effect/CoinParty";
    return path;
}

void PlayCoinParty(engine::Vector3 at) {
    if (InstanceManager::IsInstanceExists()) EffectManager::Instance().PlayEffect(CoinPartyEffect(), at);
}
}  // namespace

void CoinObj::ReleaseEffect() {
    if (EnemyEffect) EnemyEffect->Release();
    EnemyEffect = nullptr;
}

void CoinObj::LoadCoinActor(int _Idx, engine::Vector3 _Pos, float _Size, int _Pattern, int _Total,
                            std::string_view lookPath) {
    // The effect component sits on a child of the current look, so its borrowed objects go back
    // before SetLook may give that look away.
    ReleaseEffect();
    if (!lookPath.empty()) SetLook(lookPath);
    if (resourceObject) {
        // Qualified with the namespace because the member EnemyEffect hides the class of the same
        // name here.
        EnemyEffect = &zuli::EnemyEffect::On(*resourceObject, Looks);
        EnemyEffect->LoadCoinEffect(resourceObject->transform());
    }
    m_ObjType = static_cast<ObjEnemyType>(_Idx);
    Pattern = _Pattern;
    Total = _Total;
    KinematicBody();
    auto* shape = gameObject().GetComponent<engine::CircleCollider2D>();
    if (!shape) shape = &gameObject().AddComponent<engine::CircleCollider2D>();
    shape->SetEnabled(true);
    shape->SetIsTrigger(true);
    shape->SetRadius(1.3f);
    shape->SetOffset({0, 0});
    transform().SetLocalScale({1, 1, 1});
    if (resourceObject) {
        if (auto* sprite = resourceObject->GetComponentInChildren<engine::SpriteRenderer>(true)) {
            // A reused look may still be faded out from an earlier collection.
            sprite->color = engine::Color::White();
            // Scales the sprite to the cell: a _Size of 2 over a sprite 1.6 wide gives 1.25. A
            // zero size would divide by zero, so the scale then stays 1.
            if (sprite->size.x > 0 && sprite->size.y > 0)
                transform().SetLocalScale({_Size / sprite->size.x, _Size / sprite->size.y, 1});
        }
    }
    // The coin fills the cell whose upper left corner is the slot point.
    transform().SetPosition({_Pos.x + _Size / 2, _Pos.y - _Size / 2, _Pos.z});
    bCoinMove = false;
    State = kInPlay;
}

void CoinObj::LoadCoinPartyActor(int _Idx, engine::Vector3 _Pos, float _Size, std::string_view lookPath) {
    LoadCoinActor(_Idx, _Pos, _Size, 0, 0, lookPath);
    if (EnemyEffect && resourceObject) EnemyEffect->AddBubbleEffect(resourceObject->transform(), 3);
    // Set only after LoadCoinActor, which clears it.
    bCoinMove = true;
    // The bobbing centre is the placed height, not the slot point: with _Pos.y 3 and _Size 2 it is
    // 2, and the coin swings between 1 and 3.
    fDefaultY = transform().position().y;
    fSinTime = 0;
    PlayCoinParty(transform().position());
}

void CoinObj::OnTriggerEnter2D(engine::Collider2D& other) {
    // A coin already rising ignores further contacts, so it is counted once.
    if (State != kInPlay) return;
    const int t = Id(m_ObjType);
    if (!IsCoin(t)) return;
    PlayerObj* player = other.gameObject().GetComponent<PlayerObj>();
    // The touching collider may belong to another object of the player's body, so the body's own
    // object is tried next.
    if (!player && other.attachedRigidbody()) player = other.attachedRigidbody()->gameObject().GetComponent<PlayerObj>();
    if (!player || !player->IsAvailable() || player->ObjectTeamType() != ObjTeamType::Player) return;
    State = kGoldGet;
    if (bCoinMove) PlayCoinParty(transform().position());
    // Taken up above the swimmer's head (higher for a giant), then it rises from there.
    const float lift = player->bGiantOn() ? 3 * player->GetSkillTypeValue(SkillType::Skill_Giant) : 2;
    const engine::Vector3 at = player->transform().position();
    // Without the giant skill the coin starts 3 above the player's position; with it and a skill
    // value of 2, it starts 7 above.
    transform().SetPosition({at.x, at.y + lift + 1, at.z});
    if (Course) Course->AddHitCoin(t);
    if (EnemyEffect) EnemyEffect->HitPlayEffect();
    if (resourceObject) {
        if (auto* sprite = resourceObject->GetComponentInChildren<engine::SpriteRenderer>(true)) {
            engine().tweens()
                .To([sprite] { return sprite->alpha(); }, [sprite](float a) { sprite->SetAlpha(a); }, 0.0f, 0.3f)
                .SetEase(engine::Ease::InCubic)
                .SetLink(gameObject());
        }
    }
    engine::Vector3 up = transform().position();
    up.y += 3;
    engine().tweens()
        .Move(transform(), up, 0.3f)
        .SetEase(engine::Ease::InOutQuad)
        .SetLink(gameObject())
        .OnComplete([this] {
            // The coin stays in kGoldGet until this point, so it does not count as free for reuse
            // while it is still rising.
            StopAllRoutines();
            Release();
        });
    if (Course) Course->PlaySound("Eff_Sound_Get_Coin");
}

void CoinObj::MagnetMove(engine::Vector3 PlayerPos) {
    if (!Course) return;
    engine::Vector3 p = transform().position();
    const float dx = PlayerPos.x - p.x, dy = PlayerPos.y - p.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Already on the target: there is no direction, and the division below would be by zero.
    if (len <= 0) return;
    // Never past the target, so a fast pull does not overshoot.
    const float step = std::min(len, Course->GetMoveObject() * 2 * engine().time().deltaTime());
    p.x += dx / len * step;
    p.y += dy / len * step;
    transform().SetPosition(p);
}

void CoinObj::Update() {
    if (State != kInPlay || !Course || !Course->IsGamePlaying()) return;
    engine::Vector3 p = transform().position();
    // Unlike ScrollLeft there is no 2 unit margin: the coin goes as soon as its centre is past the
    // edge.
    if (p.x < Course->WidthLeft()) {
        Release();
        return;
    }
    const float dt = engine().time().deltaTime();
    if (bCoinMove) {
        // Party coins drift at a fifth of the course speed, so they stay on screen longer than
        // pattern coins.
        p.x -= Course->GetMoveObject() * 0.2f * dt;
        p.y = fDefaultY + std::sin(fSinTime);
        fSinTime += 2 * dt;
    } else {
        p.x -= Course->GetMoveObject() * dt;
    }
    transform().SetPosition(p);
}

void CoinObj::Release() {
    State = kReleased;
    // Must come before the base release, which gives away the look that holds the effect
    // component.
    ReleaseEffect();
    BaseObj::Release();
}

}  // namespace zuli
