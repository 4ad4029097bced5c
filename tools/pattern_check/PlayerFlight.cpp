/*
 * Flies the character one physics step at a time and places its three capsules at a given height.
 * The constructor derives the resting heights and half width once; Rest then gives the starting
 * state and Step maps a state and the button to the next one. Step changes nothing in the object,
 * so a search can branch from one state with both choices.
 */
#include "tools/pattern_check/PlayerFlight.h"

#include <algorithm>
#include <cmath>

#include "game/actors/PlayerMoveRule.h"

namespace zuli::patterns {

namespace {

// Box2D's limit on a body's move in one step.
constexpr float kMaxTranslation = 2.0f;

double Lowest(const CapsuleShape& c, double scale) {
    return (c.offsetY - c.height * 0.5) * scale;
}
double Highest(const CapsuleShape& c, double scale) {
    return (c.offsetY + c.height * 0.5) * scale;
}

}  // namespace

PlayerFlight::PlayerFlight(const PlayerBody& shape, Arena arena, float variableMoveDownSpeed)
    : body_(shape),
      arena_(arena),
      up_(shape.MoveUpSpeed + variableMoveDownSpeed),
      down_(shape.MoveDownSpeed + variableMoveDownSpeed) {
    // The body's y at which the bottom bar meets the floor: with the floor at -3.6 and the bar's
    // lowest point at -0.5, it is -3.1.
    floorRestY_ = arena.floorY - Lowest(shape.bottomBar, shape.scale);
    roofRestY_ = arena.roofY - Highest(shape.topBar, shape.scale);
    halfWidth_ = 0;
    for (const CapsuleShape* c : {&shape.body, &shape.topBar, &shape.bottomBar})
        halfWidth_ = std::max(halfWidth_, (std::fabs(c->offsetX) + c->width * 0.5) * shape.scale);
}

// Starting with onFloor set keeps the first step from counting as a new landing.
FlightState PlayerFlight::Rest() const {
    FlightState s;
    s.y = static_cast<float>(floorRestY_);
    s.onFloor = true;
    return s;
}

FlightState PlayerFlight::Step(FlightState s, bool hold) const {
    float force = 0, impulse = 0;
    // Only the change from released to held is a press. A press that starts no rise leaves held
    // false, so holding on tries again next step.
    if (hold && !s.held) {
        const PlayerMoveRule::PressEffect press = PlayerMoveRule::OnPress(s.state);
        if (press == PlayerMoveRule::PressEffect::Force) force = body_.PlayerJump;
        if (press == PlayerMoveRule::PressEffect::Stop) s.vy = 0;
        if (press == PlayerMoveRule::PressEffect::Impulse) impulse = body_.UpJump;
        if (PlayerMoveRule::PressStartsRise(press)) {
            s.state = PlayerState::Move_Up;
            s.held = true;
        }
    } else if (!hold) {
        s.held = false;
    }

    // The body's step, in Box2D's order and precision.
    const float h = kStep;
    const float invMass = body_.mass > 0 ? 1.0f / body_.mass : 0.0f;
    // The impulse changes speed at once; gravity and force are scaled by the step time.
    s.vy += invMass * impulse;
    s.vy += h * invMass * (body_.gravityScale * body_.mass * body_.gravityY + force);
    s.vy *= 1.0f / (1.0f + h * body_.drag);
    // At a step of 0.02 s, a speed of 150 would move 3 units, so it is cut to 100.
    if (std::fabs(h * s.vy) > kMaxTranslation) s.vy *= kMaxTranslation / std::fabs(h * s.vy);
    s.y += h * s.vy;

    // Solid floor and roof: the bars stop there and the approaching speed is taken away.
    bool touching = false;
    // Only the floor sets touching; roof contact just stops the rise.
    if (s.y <= floorRestY_) {
        s.y = static_cast<float>(floorRestY_);
        s.vy = std::max(s.vy, 0.0f);
        touching = true;
    } else if (s.y >= roofRestY_) {
        s.y = static_cast<float>(roofRestY_);
        s.vy = std::min(s.vy, 0.0f);
    }
    // A new floor contact brings a rising or sinking character to rest.
    if (touching && !s.onFloor && (s.state == PlayerState::Move_Down || s.state == PlayerState::Move_Up))
        s.state = PlayerState::Move_Normal;
    s.onFloor = touching;

    // Runs after the move, so a speed set here first shifts y in the next step.
    const PlayerMoveRule::StepResult step = PlayerMoveRule::FixedStep(s.state, s.held, s.vy, up_, down_);
    if (step.setVelocity) s.vy = step.vy;
    if (step.sink) s.state = PlayerState::Move_Down;
    return s;
}

// Callers pass these indices to TakesHits, so the order body, top bar, bottom bar matters.
std::array<Capsule, 3> PlayerFlight::Shapes(float y) const {
    const Point origin{body_.x, y};
    return {PlaceCapsule(body_.body, origin, body_.scale, body_.scale, 0),
            PlaceCapsule(body_.topBar, origin, body_.scale, body_.scale, 0),
            PlaceCapsule(body_.bottomBar, origin, body_.scale, body_.scale, 0)};
}

}  // namespace zuli::patterns
