#pragma once

#include <array>
#include <cstdint>

#include "game/actors/PlayerState.h"
#include "tools/pattern_check/Capsule.h"

namespace zuli::patterns {

// The player character as the check flies it: the character template's body and movement
// numbers, its contact shapes, and the bars PlayerObj adds for the floor and the roof.
struct PlayerBody {
    // Rigidbody2D of the template; the engine's gravity.
    float gravityScale = 1, mass = 1, drag = 0;
    float gravityY = -9.81f;
    // PlayerMove's tuning fields as the template sets them.
    float PlayerJump = 6, MoveUpSpeed = 0.45f, MoveDownSpeed = 0.2f, UpJump = 13, MoveDownSpeedFactor = 0.01f;
    // The template's capsule, and PlayerObj's two solid bars (boxes of size 3 x 0.1, taken as
    // the capsules of their boxes), all before the run scale.
    CapsuleShape body{2.6, 1.8, 0, 2.77, false};
    CapsuleShape topBar{3, 0.1, 0, 4.94, false};
    CapsuleShape bottomBar{3, 0.1, 0, 0.6, false};
    // Whether the bars touch obstacles too: in the game only the body does.
    bool barsTakeHits = false;
    // The lobby's 1.05 halved for a run.
    double scale = 1.05 * 0.5;
    // PlayerStartPos.
    double x = -7, startY = -1.37;
};

// The solid floor top and roof bottom that the bars rest against.
struct Arena {
    double floorY = -3.6, roofY = 3.6;
};

struct FlightState {
    float y = 0, vy = 0;
    PlayerState state = PlayerState::Move_Normal;
    bool held = false;
    bool onFloor = false;  // the floor contact goes on from the last step
};

class PlayerFlight {
public:
    static constexpr float kStep = 0.02f;

    // variableMoveDownSpeed: PlayerMove.VariableMoveDownSpeed of the speed stage.
    PlayerFlight(const PlayerBody& shape, Arena arena, float variableMoveDownSpeed);

    // At rest on the floor.
    FlightState Rest() const;
    // One physics step with the control held or not from its start: the press or release
    // between frames, the body's step (as Box2D integrates a dynamic body), the floor and
    // roof, then PlayerMove's step.
    FlightState Step(FlightState s, bool hold) const;

    // Every contact shape of the character at a height: the body capsule, the top bar and
    // the bottom bar; the ones an obstacle hits.
    std::array<Capsule, 3> Shapes(float y) const;
    bool TakesHits(size_t shape) const { return shape == 0 || body_.barsTakeHits; }
    // How far the shapes reach left and right of the character's x.
    double HalfWidth() const { return halfWidth_; }
    double X() const { return body_.x; }
    // The body's height when its bottom bar rests on the floor, and when its top bar is at the roof.
    double FloorY() const { return floorRestY_; }
    double RoofY() const { return roofRestY_; }

private:
    PlayerBody body_;
    Arena arena_;
    float up_, down_;
    double floorRestY_, roofRestY_, halfWidth_;
};

}  // namespace zuli::patterns
