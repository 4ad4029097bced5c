/*
 * Steers a run by reading the scene once a frame. Step turns the obstacles ahead into forbidden
 * bands of height and the coins into heights worth a detour, lets ChooseTarget pick the cheapest
 * height, and holds or releases the control according to the vertical speed. Choose handles the
 * buttons separately: it returns which one to press after a randomly drawn wait and leaves the
 * press to its caller. The lists are rebuilt on each step that steers, while the hold state and
 * the two countdowns last between frames.
 */
#include "app/AutoPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/CoinObj.h"
#include "game/actors/EnemyObj.h"
#include "game/actors/MissileRail.h"
#include "game/actors/PlayerObj.h"
#include "game/run/BattleManager.h"
#include "engine/ui/Button.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/run/EnemyManager.h"
#include "game/run/FeverSystem.h"
#include "game/run/GameScreen.h"
#include "game/run/Popup_Playon.h"

namespace zuli::app {

namespace {

// The swimmer's picture sits this far above its origin and is about this tall.
constexpr float kBodyOffset = 1.45f;
// Added together, these two widen an enemy's band by 0.68 on either side, so the swimmer can be
// treated as a single point.
constexpr float kBodyHalfHeight = 0.5f;
constexpr float kMargin = 0.18f;
constexpr float kLookAheadSeconds = 1.1f;
// Where the swimmer can be: between the floor and the roof.
constexpr float kLowest = -2.35f, kHighest = 2.35f;
// A full gauge is spent within two seconds; two offers in three are taken after a look.
constexpr int kFeverWaitFrames = 120;
constexpr float kTakeOffer = 2.0f / 3;
constexpr int kOfferWaitMin = 30, kOfferWaitMax = 150;

struct Box {
    float left, right, bottom, top;
};

// World-space edges of the object's sprite, with rotation ignored. The pivot is a fraction of the
// size: a width of 2 with pivot 0.25 at x = 3 spans 2.5 to 4.5. Without a sprite of positive size
// it returns false and leaves out untouched.
bool PictureBox(const engine::GameObject& object, Box& out) {
    const engine::SpriteRenderer* r = object.GetComponentInChildren<engine::SpriteRenderer>();
    if (!r || r->size.x <= 0 || r->size.y <= 0) return false;
    const engine::Vector3 p = r->transform().position();
    const engine::Vector3 s = r->transform().lossyScale();
    const float w = r->size.x * std::fabs(s.x), h = r->size.y * std::fabs(s.y);
    out = {p.x - w * (r->pivot.x), p.x + w * (1 - r->pivot.x), p.y - h * r->pivot.y, p.y + h * (1 - r->pivot.y)};
    return true;
}

}  // namespace

AutoPilot::AutoPilot(uint64_t seed) : random_(seed * 0x9E3779B97F4A7C15ull + 0x5EED) {
    blocked_.reserve(64);
    coins_.reserve(64);
}

AutoPilot::Choice AutoPilot::Choose() {
    const Popup_Playon* offer =
        UIPopupManager::IsInstanceExists() ? UIPopupManager::Instance().GetPopup<Popup_Playon>(PopupType::PlayOn) : nullptr;
    if (offer) {
        // Both choices are drawn once per offer, on the first frame it is seen; drawing them every
        // frame would sooner or later accept each offer.
        if (offerWait_ < 0) {
            offerWait_ = random_.Range(kOfferWaitMin, kOfferWaitMax);
            takeOffer_ = random_.Value() < kTakeOffer;
        }
        const bool payable = offer->ItemObj_ && offer->ItemObj_->interactable();
        // The order matters: the countdown runs only on frames where the offer is wanted and can
        // be paid. A wait of 30 gives Continue on the 30th such frame.
        if (takeOffer_ && payable && --offerWait_ <= 0) {
            offerWait_ = -1;
            return Choice::Continue;
        }
        return Choice::None;
    }
    offerWait_ = -1;

    const BattleManager& battle = BattleManager::Instance();
    const GameScreen* screen = GameScreen::Instance();
    const FeverSystem* fever = screen ? screen->FeverSystem_ : nullptr;
    const IRunPlayer* player = battle.Player();
    if (!fever || !fever->buttonEnabled || !battle.IsGamePlaying() || !player || !player->IsAvailable()) {
        feverWait_ = -1;
        return Choice::None;
    }
    // A wait of 3 returns None three times and Fever on the fourth call; a wait of 0 presses at
    // once.
    if (feverWait_ < 0) feverWait_ = random_.Range(0, kFeverWaitFrames);
    if (feverWait_-- > 0) return Choice::None;
    // Refused (a dash running, the clock's slow-down): the gauge stays full and a new wait is drawn.
    feverWait_ = -1;
    return Choice::Fever;
}

bool AutoPilot::Blocked(float y) const {
    for (const Span& s : blocked_)
        if (y > s.low && y < s.high) return true;
    return false;
}

// Tries heights in steps of 0.05 and returns the cheapest. Distance costs its own length, a
// blocked height 100 more, and each coin within 0.3 gives back 0.4. From y = 0 with a coin at 0.6,
// height 0.35 costs about -0.05 and beats staying. If everything is blocked, it still returns the
// least costly height.
float AutoPilot::ChooseTarget(float y, float low, float high) const {
    float best = y, bestCost = 1e9f;
    for (float c = low; c <= high; c += 0.05f) {
        float cost = std::fabs(c - y);
        if (Blocked(c)) cost += 100;
        for (float coin : coins_)
            if (std::fabs(coin - c) < 0.3f) cost -= 0.4f;
        if (cost < bestCost) {
            bestCost = cost;
            best = c;
        }
    }
    return best;
}

void AutoPilot::Step() {
    BattleManager& battle = BattleManager::Instance();
    GameScreen* screen = GameScreen::Instance();
    PlayerObj* player = screen ? screen->player : nullptr;
    if (!battle.IsGamePlaying() || !player || !player->IsAvailable() || !player->gameObject().activeInHierarchy()) {
        // Lets go once when play stops, so the control is not left pressed.
        if (holding_) {
            holding_ = false;
            battle.MoveControlUp();
        }
        return;
    }
    const engine::Vector3 at = player->transform().position();
    const float y = at.y + kBodyOffset;
    const engine::Rigidbody2D* body = player->gameObject().GetComponent<engine::Rigidbody2D>();
    const float vy = body ? body->velocity().y : 0;
    // The view ahead grows with the scroll speed: at 10 it reaches 1.5 + 11 = 12.5 past the
    // swimmer.
    const float reach = at.x + 1.5f + battle.GetMoveObject() * kLookAheadSeconds;

    blocked_.clear();
    coins_.clear();
    EnemyManager& enemies = EnemyManager::Instance();
    for (const EnemyObj* e : enemies.EnemyObjList) {
        if (!e->gameObject().activeInHierarchy() || e->State != EnemyObj::EnemyState::Idle) continue;
        Box b;
        // PictureBox has to come first, as it fills b for the two tests after it.
        if (!PictureBox(e->gameObject(), b) || b.right < at.x - 0.8f || b.left > reach) continue;
        blocked_.push_back({b.bottom - kBodyHalfHeight - kMargin, b.top + kBodyHalfHeight + kMargin});
    }
    for (const MissileRail* rail : enemies.ListMissile) {
        if (!rail->gameObject().activeInHierarchy()) continue;
        const float ry = rail->transform().position().y;
        // No horizontal test here: an active rail blocks its height wherever it stands.
        blocked_.push_back({ry - 0.7f, ry + 0.7f});
    }
    for (const CoinObj* coin : enemies.CoinObjList) {
        if (!coin->gameObject().activeInHierarchy()) continue;
        const engine::Vector3 c = coin->transform().position();
        if (c.x > at.x && c.x < reach) coins_.push_back(c.y);
    }

    const float target = ChooseTarget(y, kLowest, kHighest);
    // The wanted speed grows with the distance: 0.5 below the target asks for 2 upwards, and from
    // 1.25 on it stays at 5.
    const float wanted = std::clamp((target - y) * 4.0f, -5.0f, 5.0f);
    bool hold = vy < wanted;
    // A press while still rising after a release is a big kick; wait for the turn instead.
    if (hold && !holding_ && vy > 0.5f) hold = false;
    // Only changes are sent, so each press is followed by one release before the next press.
    if (hold != holding_) {
        holding_ = hold;
        if (hold) battle.MoveControlDown();
        else battle.MoveControlUp();
    }
}

}  // namespace zuli::app
