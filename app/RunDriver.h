#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/AutoPilot.h"

namespace zuli {
class TableManager;
}

namespace zuli::app {

// The totals of one run, as the run ends.
struct RunReport {
    uint64_t seed = 0;
    int64_t frames = 0;
    float distance = 0;  // cells
    int32_t score = 0;
    int64_t coins = 0;
    int32_t hits = 0, goals = 0, friends = 0, treasures = 0, items = 0;
    bool timeout = false;  // the clock ran out
    // After the booking: coins spent on boosters and continues, the user's coins after the
    // server's answer, the save's best score, and whether the server took the result.
    int32_t spent = 0;
    int64_t balance = 0;
    int32_t best = 0;
    bool booked = false;
};

// One line of JSON: {"seed":7,"frames":...,"timeout":true,"spent":0,"balance":1400,"best":8649,
// "booked":true}.
std::string RunReportJson(const RunReport& report);

// Takes the application into a run and through it: the run setup, the switch to the game
// screen, then each frame the pilot's presses. The run is over when it reaches its result.
class RunDriver {
public:
    enum class Control { Player, Pilot };

    RunDriver(const TableManager& tables, uint64_t seed, Control control);
    ~RunDriver();
    RunDriver(const RunDriver&) = delete;
    RunDriver& operator=(const RunDriver&) = delete;

    // After the result: confirm it (headless runs), so the run goes back to the lobby.
    void SetConfirmResult(bool confirm) { confirmResult_ = confirm; }

    // Switches to the game screen; call once the application has started.
    void Begin();
    // Before each frame is stepped, after its input came.
    void BeforeFrame();

    bool finished() const { return report_.has_value(); }
    // A missile warning line is on the screen, below the heads-up display's counters.
    static bool MissileWarningShown();
    const std::optional<RunReport>& report() const { return report_; }
    int64_t frame() const { return frame_; }

private:
    void TakeReport();

    const TableManager& tables_;
    uint64_t seed_;
    Control control_;
    AutoPilot pilot_;
    int64_t frame_ = 0;
    // Frames the pilot lets the result count up before it confirms (the counts take 1.2 s).
    static constexpr int64_t kConfirmFrames = 120;
    int64_t resultFrame_ = -1;
    bool confirmResult_ = false;
    std::optional<RunReport> report_;
};

}  // namespace zuli::app
