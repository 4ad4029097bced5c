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
    int32_t fevers = 0, continues = 0;  // fever dashes started, paid continues taken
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

    // After the result: confirm it (headless runs) and close the treasure boxes, so the run goes
    // back to the lobby.
    void SetConfirmResult(bool confirm) { confirmResult_ = confirm; }
    // Whether the pilot presses the fever button and takes continue offers (it does by
    // default); off, it only steers and leaves those buttons to the caller.
    void SetPilotChoices(bool on) { pilotChoices_ = on; }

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
    // The pilot's presses of the fever button and of the continue offer's pay button; each
    // counts what it started.
    void PressFever();
    void CloseTreasureReward();
    void TakeContinue();

    const TableManager& tables_;
    uint64_t seed_;
    Control control_;
    AutoPilot pilot_;
    int64_t frame_ = 0;
    // Frames the pilot lets the result count up before it confirms (the counts take 1.2 s).
    static constexpr int64_t kConfirmFrames = 120;
    int64_t resultFrame_ = -1;
    bool confirmResult_ = false;
    bool pilotChoices_ = true;
    std::optional<RunReport> report_;
    int32_t fevers_ = 0, continues_ = 0;
};

}  // namespace zuli::app
