#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/obstacle_patternList.h"
#include "tools/pattern_check/Capsule.h"

namespace zuli::patterns {

// The cells of one course chunk the spawn director loads.
inline constexpr float kLoadObstacleSize = 100;

// An obstacle look as its template has it: the first capsule contact shape (its offset taken
// with the positions of the objects above it) and the size of its first picture.
struct ObstacleLook {
    std::optional<CapsuleShape> collider;
    double spriteW = 0, spriteH = 0;  // 0 without a picture
};

// The spawn director's grid: fObstacleSize and the play area's bottom.
struct CourseGrid {
    double cell = 0.6, bottom = -3.6;
    double SlotY(int slot) const { return cell * slot + cell + bottom; }
};

// Where a pattern is played: its level's start in cells (the base its rows are placed
// from) and the run's chunk count when that level began, which times the chunk loads.
struct PatternLevel {
    double base = 0;
    int firstChunk = 0;
    int chunks = 0;  // chunks the level loads; rows beyond them are never placed
};

// How the course runs for the check: one speed from the start of the run, and the frame
// time that paces the chunk routine (one row a frame) and the swing.
struct CourseRun {
    double speed = 0;  // world units per second
    double frameTime = 1.0 / 60;

    // Physics step k (of 0.02 s from the start of the run) comes at the start of a frame,
    // before that frame moves the course: it sees the run distance and the swing of the
    // frames before it.
    int FramesBefore(int step) const;
    double DistanceAt(int step) const { return speed * frameTime * FramesBefore(step); }
    double TimeAt(int step) const { return frameTime * FramesBefore(step); }
    // The first step that sees at least the run distance.
    int FirstStepAt(double distance) const;
};

// One obstacle actor of a pattern, as EnemyObj places it. Its x is a course x: the world x
// plus the run distance, so the world x at run distance D is x - D.
struct CourseObstacle {
    int column = 0, slot = 0, type = 0;
    double x = 0, y = 0;
    double sx = 1, sy = 1;
    double degrees = 0;      // its turn when it does not swing
    bool swings = false;     // types 11 and 12: from -90 to 90 and back, 90 degrees a second
    double spawnTime = 0;    // run time of the frame its actor is placed
    double frameTime = 1.0 / 60;
    // The swing's turn after each frame of one whole swing there and back.
    std::shared_ptr<const std::vector<float>> swingTurns;
    CapsuleShape collider;
    double reach = 0;        // farthest point of the shape from the actor at any turn

    double TurnAt(double runTime) const;
    Capsule At(double runDistance, double runTime) const;
};

// The obstacles of a pattern's rows, in the order the chunk routine places them. Coins,
// items and triggers (ids 40 and up) cannot hit and are left out, as are looks without a
// capsule.
std::vector<CourseObstacle> PlaceObstacles(const obstacle_patternList::Pattern& rows, const PatternLevel& level,
                                           const CourseGrid& grid, const CourseRun& run,
                                           const std::map<int, ObstacleLook>& looks);

// The run distance, world units, past which the spawn director loads the run's chunk n.
double ChunkLoadDistance(int n, double cell);

}  // namespace zuli::patterns
