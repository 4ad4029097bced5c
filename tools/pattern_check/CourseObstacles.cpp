#include "tools/pattern_check/CourseObstacles.h"

#include <algorithm>
#include <cmath>

#include "game/actors/EnemyObj.h"

namespace zuli::patterns {

namespace {

bool Swings(int type) { return type == 11 || type == 12; }

// EnemyMove's swing, frame by frame in its float arithmetic (a frame that would pass an end
// stops there and turns back), from -90 until it is back at -90 rising.
std::vector<float> SwingTurns(double frameTime) {
    std::vector<float> turns;
    const float dt = static_cast<float>(frameTime);
    if (dt <= 0) return turns;
    float fZ = -90;
    bool up = true;
    do {
        turns.push_back(fZ);
        fZ += (up ? 90.0f : -90.0f) * dt;
        if (fZ > 90) {
            fZ = 90;
            up = false;
        } else if (fZ < -90) {
            fZ = -90;
            up = true;
        }
    } while (!(up && fZ == -90) && turns.size() < 1000000);
    return turns;
}

}  // namespace

int CourseRun::FramesBefore(int step) const {
    // A step runs in the first frame whose time reaches it, as the engine's accumulator does.
    const double t = step * 0.02;
    const int frame = static_cast<int>(std::ceil(t / frameTime - 1e-9));
    return std::max(0, frame - 1);
}

int CourseRun::FirstStepAt(double distance) const {
    if (speed <= 0) return 0;
    int step = std::max(0, static_cast<int>(distance / (speed * 0.02)) - 2);
    while (DistanceAt(step) < distance) ++step;
    return step;
}

double ChunkLoadDistance(int n, double cell) {
    if (n <= 0) return -1;  // the first chunk comes with the start of the run
    // fMaxPatternDistance after chunk n - 1, in the spawn director's float arithmetic.
    const float c = static_cast<float>(cell);
    return std::trunc(kLoadObstacleSize * static_cast<float>(n - 1) * c + kLoadObstacleSize * 0.5f * c);
}

double CourseObstacle::TurnAt(double runTime) const {
    if (!swings || !swingTurns || swingTurns->empty()) return degrees;
    const long frames = std::max(0L, std::lround((runTime - spawnTime) / frameTime));
    return (*swingTurns)[static_cast<size_t>(frames) % swingTurns->size()];
}

Capsule CourseObstacle::At(double runDistance, double runTime) const {
    return PlaceCapsule(collider, {x - runDistance, y}, sx, sy, TurnAt(runTime));
}

std::vector<CourseObstacle> PlaceObstacles(const obstacle_patternList::Pattern& rows, const PatternLevel& level,
                                           const CourseGrid& grid, const CourseRun& run,
                                           const std::map<int, ObstacleLook>& looks) {
    std::vector<CourseObstacle> out;
    const double c = grid.cell;
    const auto swing = std::make_shared<const std::vector<float>>(SwingTurns(run.frameTime));
    for (int chunk = 0; chunk < level.chunks; ++chunk) {
        const double fMin = chunk * kLoadObstacleSize, fMax = fMin + kLoadObstacleSize;
        const int n = level.firstChunk + chunk;
        // The chunk routine starts on the first frame past the load distance, during the
        // frame: it places its first row at once and each next one at the end of a frame, the
        // first of those at the end of the frame it started in.
        const double load = ChunkLoadDistance(n, c);
        const double start = load < 0 || run.speed <= 0 ? 0 : std::floor(load / (run.speed * run.frameTime)) + 1;
        int placed = 0;
        for (const obstacle_patternRow& row : rows) {
            const double d = row.distance;
            if (!(fMin < d && d <= fMax)) continue;
            const double spawnTime = (start + std::max(0, placed - 1)) * run.frameTime;
            ++placed;
            const double slotX = c * std::trunc(level.base + d);
            for (const obstacleSlotData& slot : row.ListSlot) {
                const int type = slot.obstacleIdx;
                if (type >= BaseObj::kFirstCoinSlot) continue;  // coins, items and triggers
                const auto look = looks.find(type);
                if (look == looks.end() || !look->second.collider) continue;
                CourseObstacle o;
                o.column = row.distance;
                o.slot = slot.Slot;
                o.type = type;
                o.collider = *look->second.collider;
                o.spawnTime = spawnTime;
                o.frameTime = run.frameTime;
                o.swingTurns = swing;
                o.x = slotX;
                o.y = grid.SlotY(slot.Slot);
                if (const auto place = EnemyObj::ObstaclePlacement(type)) {
                    o.x += place->dx * c;
                    o.y = place->y ? *place->y : o.y - place->dy * c;
                    if (type == 11) {
                        o.sx = o.sy = 0.9;
                    } else if (type != 12 && look->second.spriteW > 0 && look->second.spriteH > 0) {
                        o.sx = place->width * c / look->second.spriteW;
                        o.sy = place->height * c / look->second.spriteH;
                    }
                }
                o.swings = Swings(type);
                o.degrees = o.swings ? -90 : 0;
                const CapsuleShape& s = o.collider;
                const double ox = std::fabs(s.offsetX * o.sx), oy = std::fabs(s.offsetY * o.sy);
                o.reach = std::hypot(ox, oy) + std::hypot(s.width * o.sx, s.height * o.sy) * 0.5;
                out.push_back(o);
            }
        }
    }
    return out;
}

}  // namespace zuli::patterns
