#include "tools/pattern_check/PatternSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace zuli::patterns {

namespace {

// How far ahead the search looks for the next opening, in steps, and how it steers there.
constexpr int kLookAhead = 60, kLookStride = 3;
constexpr double kStopDeceleration = 20;  // world units per second squared, a little under the release's
constexpr double kKickWorth = 10;         // world units per second short of the wanted rise speed
constexpr double kSteerBand = 0.02;       // world units
// Steps without a blocked height ahead that make open water (1.5 s), and how much coarser
// its bins are.
constexpr int kOpenWaterSteps = 75;
constexpr double kOpenWaterBins = 8;

struct Node {
    int step;
    FlightState state;
};

// Obstacles ordered by how far left they can reach, for the ones near the player at a step.
class Nearby {
public:
    Nearby(const std::vector<CourseObstacle>& obstacles, double playerX, double playerHalfWidth)
        : obstacles_(obstacles), playerX_(playerX), halfWidth_(playerHalfWidth) {
        for (size_t i = 0; i < obstacles.size(); ++i) order_.push_back(i);
        std::sort(order_.begin(), order_.end(), [&](size_t a, size_t b) { return Left(a) < Left(b); });
        for (size_t i : order_) maxReach_ = std::max(maxReach_, obstacles[i].reach);
    }

    // Calls fn for every obstacle that can reach the player's x at the run distance.
    template <class Fn>
    void ForEach(double distance, Fn&& fn) const {
        const double left = playerX_ + distance - halfWidth_, right = playerX_ + distance + halfWidth_;
        auto it = std::lower_bound(order_.begin(), order_.end(), left - 2 * maxReach_,
                                   [&](size_t i, double value) { return Left(i) < value; });
        for (; it != order_.end() && Left(*it) <= right; ++it) {
            const CourseObstacle& o = obstacles_[*it];
            if (o.x + o.reach >= left) fn(o);
        }
    }

    // The first obstacle that touches a shape of the character that takes hits, or nothing.
    const CourseObstacle* Hit(const PlayerFlight& flight, float y, double distance, double time) const {
        const std::array<Capsule, 3> shapes = flight.Shapes(y);
        const CourseObstacle* hit = nullptr;
        ForEach(distance, [&](const CourseObstacle& o) {
            if (hit) return;
            const Capsule shape = o.At(distance, time);
            for (size_t i = 0; i < shapes.size(); ++i)
                if (flight.TakesHits(i) && Overlap(shapes[i], shape)) hit = &o;
        });
        return hit;
    }

    // Run distance past which every obstacle is behind the player.
    double ClearDistance() const {
        double last = -1e300;
        for (const CourseObstacle& o : obstacles_) last = std::max(last, o.x + o.reach);
        return last - (playerX_ - halfWidth_);
    }

private:
    double Left(size_t i) const { return obstacles_[i].x - obstacles_[i].reach; }

    const std::vector<CourseObstacle>& obstacles_;
    double playerX_, halfWidth_;
    double maxReach_ = 0;
    std::vector<size_t> order_;
};

// Per step, the heights between floor and roof at which the character is clear of every
// obstacle, worked out once for each step that needs them.
class Openings {
public:
    struct Step {
        std::vector<std::pair<double, double>> open;  // clear heights, low to high
        const CourseObstacle* widest = nullptr;       // the obstacle that blocks the most
    };

    Openings(const Nearby& nearby, const PlayerFlight& flight, const CourseRun& run, int first, int last)
        : nearby_(nearby), flight_(flight), run_(run), first_(first),
          steps_(static_cast<size_t>(std::max(0, last - first + 1))), blocked_(steps_.size(), 0) {
        for (int step = first; step <= last; ++step) {
            const auto i = static_cast<size_t>(step - first);
            Work(step, steps_[i]);
            blocked_[i] = Unblocked(steps_[i]) ? 0 : 1;
        }
        // Open water: nothing blocks for a while ahead.
        openWater_.assign(steps_.size(), 0);
        int nextBlocked = 1 << 30;
        for (int i = static_cast<int>(steps_.size()) - 1; i >= 0; --i) {
            if (blocked_[static_cast<size_t>(i)]) nextBlocked = i;
            openWater_[static_cast<size_t>(i)] = nextBlocked - i > kOpenWaterSteps ? 1 : 0;
        }
    }

    // No height is blocked within kOpenWaterSteps after the step: any state there can still
    // go anywhere before the next obstacle.
    bool OpenWater(int step) const { return openWater_[static_cast<size_t>(step - first_)] != 0; }

    const Step& At(int step) const { return steps_[static_cast<size_t>(step - first_)]; }

private:
    void Work(int step, Step& out) const {
        const double distance = run_.DistanceAt(step), time = run_.TimeAt(step);
        const double lo = flight_.FloorY(), hi = flight_.RoofY();
        std::vector<std::pair<double, double>> blocked;
        double widest = 0;
        const std::array<Capsule, 3> shapes = flight_.Shapes(0);
        nearby_.ForEach(distance, [&](const CourseObstacle& o) {
            const Capsule shape = o.At(distance, time);
            for (size_t k = 0; k < shapes.size(); ++k) {
                if (!flight_.TakesHits(k)) continue;
                auto span = TouchingSpan(shapes[k], shape);
                if (!span || span->second < lo || span->first > hi) continue;
                span->first = std::max(span->first, lo);
                span->second = std::min(span->second, hi);
                blocked.push_back(*span);
                if (span->second - span->first > widest) {
                    widest = span->second - span->first;
                    out.widest = &o;
                }
            }
        });
        std::sort(blocked.begin(), blocked.end());
        double from = lo;
        for (const auto& [b0, b1] : blocked) {
            if (b0 > from) out.open.push_back({from, b0});
            from = std::max(from, b1);
        }
        if (from < hi) out.open.push_back({from, hi});
    }

public:

    // Whether the character is clear of every obstacle at a height.
    bool Clear(int step, double y) const {
        const auto& open = At(step).open;
        // The flight rests at the floor and roof in float, a hair outside the range.
        y = std::clamp(y, flight_.FloorY(), flight_.RoofY());
        auto it = std::upper_bound(open.begin(), open.end(), y,
                                   [](double value, const std::pair<double, double>& run) { return value < run.first; });
        if (it == open.begin()) return false;
        --it;
        return y <= it->second;
    }

    bool Unblocked(const Step& s) const {
        return s.open.size() == 1 && s.open[0].first <= flight_.FloorY() && s.open[0].second >= flight_.RoofY();
    }

    // The middle of the opening nearest to y at the first step ahead with heights blocked;
    // with none in sight the middle of the water, where every opening is nearest.
    double Target(int step, double y, int last) const {
        std::optional<double> first, urgent;
        double urgency = 0;
        const int end = std::min(last, step + kLookAhead);
        for (int j = step + 1; j <= end; j += kLookStride) {
            if (!blocked_[static_cast<size_t>(j - first_)]) continue;
            const Step& s = At(j);
            const std::pair<double, double>* best = nullptr;
            double away = 0;
            for (const auto& run : s.open) {
                const double d = y < run.first ? run.first - y : (y > run.second ? y - run.second : 0);
                if (!best || d < away) {
                    best = &run;
                    away = d;
                }
            }
            if (!best) continue;
            const double mid = (best->first + best->second) / 2;
            if (!first) first = mid;
            // The opening that needs the fastest move to reach in time steers.
            if (away / (j - step) > urgency) {
                urgency = away / (j - step);
                urgent = mid;
            }
        }
        if (urgent) return *urgent;
        if (first) return *first;
        return (flight_.FloorY() + flight_.RoofY()) / 2;
    }

private:
    const Nearby& nearby_;
    const PlayerFlight& flight_;
    const CourseRun& run_;
    int first_;
    std::vector<Step> steps_;
    std::vector<uint8_t> blocked_;  // some heights blocked at the step
    std::vector<uint8_t> openWater_;
};

// The searched bins: open addressing over one array, as the search inserts millions of keys.
class BinSet {
public:
    BinSet() : slots_(1u << 16, 0) {}
    // False when the key was already in.
    bool Insert(uint64_t key) {
        ++key;  // 0 marks a free slot
        if (2 * (count_ + 1) > slots_.size()) Grow();
        if (!Place(slots_, key)) return false;
        ++count_;
        return true;
    }

private:
    static bool Place(std::vector<uint64_t>& slots, uint64_t key) {
        const size_t mask = slots.size() - 1;
        uint64_t* data = slots.data();
        for (size_t i = (key * 0x9E3779B97F4A7C15ull) >> 20 & mask;; i = (i + 1) & mask) {
            if (data[i] == key) return false;
            if (data[i] == 0) {
                data[i] = key;
                return true;
            }
        }
    }
    void Grow() {
        std::vector<uint64_t> bigger(slots_.size() * 2, 0);
        for (uint64_t k : slots_)
            if (k) Place(bigger, k);
        slots_.swap(bigger);
    }

    std::vector<uint64_t> slots_;
    size_t count_ = 0;
};

// In open water the bins are coarser: which of two near states goes on matters little there.
uint64_t Key(const Node& n, const PlayerFlight& flight, const SearchGrid& grid, bool openWater) {
    const double coarse = openWater ? kOpenWaterBins : 1;
    const auto y = static_cast<int64_t>(std::lround((n.state.y - flight.FloorY()) / (grid.height * coarse)));
    const auto v = static_cast<int64_t>(std::lround(n.state.vy / (grid.speed * coarse)));
    uint64_t key = static_cast<uint64_t>(n.step) & 0xfffff;
    key = (key << 17) | (static_cast<uint64_t>(y) & 0x1ffff);
    key = (key << 20) | (static_cast<uint64_t>(v) & 0xfffff);
    key = (key << 3) | (static_cast<uint64_t>(n.state.state) & 7);
    key = (key << 2) | (n.state.held ? 2u : 0u) | (n.state.onFloor ? 1u : 0u);
    return key;
}

// The steering that orders the two choices: toward the middle of the next opening, rising no
// faster than a release can still stop in time, sinking until there.
bool PrefersHold(const Openings& openings, const Node& node, int last) {
    const FlightState& s = node.state;
    const double gap = openings.Target(node.step, s.y, last) - s.y;
    if (gap <= 0) return s.vy < 0 && gap > -kSteerBand;
    const double wanted = std::sqrt(2 * kStopDeceleration * gap);
    if (s.vy >= wanted) return false;
    // Far too slow while held: let go for a step, so the next press kicks.
    if (s.held && s.state == PlayerState::Move_Up && wanted - s.vy > kKickWorth) return false;
    return true;
}

// Depth first, the steered choice first. A state of a step whose height and speed fall into a
// bin already searched is not searched again.
void DepthFirst(const Nearby& nearby, const Openings& openings, const PlayerFlight& flight, const CourseRun& run,
                int first, int last, const SearchGrid& grid, bool steer, SearchResult& result) {
    BinSet seen;
    std::vector<Node> open{{first, flight.Rest()}};
    seen.Insert(Key(open.back(), flight, grid, openings.OpenWater(first)));
    int deepestHit = -1;
    while (!open.empty()) {
        const Node node = open.back();
        open.pop_back();
        ++result.states;
        if (grid.maxStates && result.states > grid.maxStates) {
            result.undecided = true;
            return;
        }
        const int step = node.step + 1;
        const double distance = run.DistanceAt(step), time = run.TimeAt(step);
        const bool preferred = steer ? PrefersHold(openings, node, last) : node.state.held;
        // Pushed in reverse, so the preferred choice is searched first.
        for (bool hold : {!preferred, preferred}) {
            const Node next{step, flight.Step(node.state, hold)};
            if (!openings.Clear(step, next.state.y)) {
                if (step > deepestHit) {
                    deepestHit = step;
                    const CourseObstacle* hit = nearby.Hit(flight, next.state.y, distance, time);
                    if (!hit) hit = openings.At(step).widest;
                    if (hit) result.blockedBy = *hit;
                }
                continue;
            }
            result.farthestDistance = std::max(result.farthestDistance, distance);
            if (step >= last) {
                result.passed = true;
                result.blockedBy.reset();
                return;
            }
            if (seen.Insert(Key(next, flight, grid, openings.OpenWater(step)))) open.push_back(next);
        }
    }
}

}  // namespace

SearchResult SearchPath(const std::vector<CourseObstacle>& obstacles, const PlayerFlight& flight,
                        const CourseRun& run, double startDistance, const SearchGrid& grid) {
    SearchResult result;
    const Nearby nearby(obstacles, flight.X(), flight.HalfWidth());
    if (obstacles.empty() || run.speed <= 0) {
        result.passed = true;
        return result;
    }
    const int first = run.FirstStepAt(startDistance);
    const int last = run.FirstStepAt(nearby.ClearDistance());
    result.farthestDistance = run.DistanceAt(first);
    if (last <= first) {
        result.passed = true;
        return result;
    }
    const Openings openings(nearby, flight, run, first, last);
    // A step without any clear height blocks every path, whatever was done before it.
    for (int step = first + 1; step <= last; ++step) {
        const Openings::Step& s = openings.At(step);
        if (!s.open.empty()) continue;
        if (s.widest) result.blockedBy = *s.widest;
        result.farthestDistance = run.DistanceAt(step - 1);
        return result;
    }
    // Coarse bins first: a way found there is as real as any; only a block is searched again
    // with the finer bins, where fewer ways are pruned.
    SearchGrid coarse = grid;
    coarse.height = std::max(grid.height, 0.02);
    coarse.speed = std::max(grid.speed, 0.1);
    DepthFirst(nearby, openings, flight, run, first, last, coarse, true, result);
    if (result.passed || result.undecided || (coarse.height == grid.height && coarse.speed == grid.speed))
        return result;
    // The coarse bins may have pruned the one tight way; the finer ones keep more states apart.
    DepthFirst(nearby, openings, flight, run, first, last, grid, true, result);
    return result;
}

}  // namespace zuli::patterns
