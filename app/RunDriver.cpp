/*
 * Carries one run from the switch to the game screen to its report. Begin installs a run setup
 * whose result callback is TakeReport; BeforeFrame, called once for each frame, lets the pilot act
 * until the report exists and afterwards confirms the result and closes the treasure panel if
 * asked to. Storing the report is what marks the run as finished, so it drives the change from one
 * phase to the other. The driver must stay alive as long as its callback is installed.
 */
#include "app/RunDriver.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/actors/MissileRail.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/run/BattleManager.h"
#include "game/run/DistanceSystem.h"
#include "game/run/EnemyManager.h"
#include "game/run/GameScreen.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/run/FeverSystem.h"
#include "game/run/Popup_Playon.h"
#include "game/run/Popup_Result.h"
#include "game/run/RunLinks.h"
#include "game/run/RunWiring.h"
#include "game/run/TreasureReward.h"

namespace zuli::app {

std::string RunReportJson(const RunReport& r) {
    // The casts make each argument match its format specifier on every platform, since the width
    // behind int64_t and uint64_t differs.
    char line[512];
    std::snprintf(line, sizeof line,
                  "{\"seed\":%llu,\"frames\":%lld,\"distance\":%.2f,\"score\":%d,\"coins\":%lld,\"hits\":%d,"
                  "\"goals\":%d,\"friends\":%d,\"treasures\":%d,\"items\":%d,\"fevers\":%d,\"continues\":%d,"
                  "\"timeout\":%s,\"spent\":%d,\"balance\":%lld,\"best\":%d,\"booked\":%s}",
                  static_cast<unsigned long long>(r.seed), static_cast<long long>(r.frames),
                  static_cast<double>(r.distance), r.score, static_cast<long long>(r.coins), r.hits, r.goals,
                  r.friends, r.treasures, r.items, r.fevers, r.continues, r.timeout ? "true" : "false", r.spent,
                  static_cast<long long>(r.balance), r.best, r.booked ? "true" : "false");
    return line;
}

// The pilot gets the run's own seed, so the same seed gives it the same random sequence.
RunDriver::RunDriver(const TableManager& tables, uint64_t seed, Control control)
    : tables_(tables), seed_(seed), control_(control), pilot_(seed) {}

// Begin's callback holds a pointer to this driver, so an empty setup replaces it before the driver
// goes away.
RunDriver::~RunDriver() {
    RunSetup none;
    SetRunSetup(std::move(none));
}

void RunDriver::Begin() {
    // Starts from the setup already installed, so other callbacks, such as the one that sends the
    // result, survive; only the tables and onResult are replaced.
    RunSetup setup = CurrentRunSetup();
    setup.tables = &tables_;
    setup.onResult = [this] { TakeReport(); };
    // The setup must be in place before the screen switch, because the run starts from it.
    SetRunSetup(std::move(setup));
    ScreenManager::Instance().Set(ScreenState::Game);
}

// The confirm click is tied to one exact frame: a result taken at frame 5000 is confirmed when the
// count stands at 5120. If the popup is not there on that frame, the click is not tried again.
// Closing the treasure panel is instead attempted on every later frame.
void RunDriver::BeforeFrame() {
    if (control_ == Control::Pilot && !finished()) {
        // The pilot steers even when its choices are off; that switch only skips Choose and the
        // button presses.
        pilot_.Step();
        // The pilot's choices come from its own generator seeded by the run, so a replay, which
        // runs the pilot again, repeats them without logging them.
        switch (pilotChoices_ ? pilot_.Choose() : AutoPilot::Choice::None) {
            case AutoPilot::Choice::Fever: PressFever(); break;
            case AutoPilot::Choice::Continue: TakeContinue(); break;
            case AutoPilot::Choice::None: break;
        }
    }
    // The pilot reads the counts up to the end, then confirms.
    if (finished() && confirmResult_ && frame_ == resultFrame_ + kConfirmFrames && UIPopupManager::IsInstanceExists())
        if (auto* popup = UIPopupManager::Instance().GetPopup<Popup_Result>(PopupType::Result)) popup->EventOkClick();
    // ... and closes the treasure boxes once the last reward is shown.
    if (finished() && confirmResult_) CloseTreasureReward();
    // Counted last, so the first call works with frame 0 and the total equals the number of
    // completed calls.
    ++frame_;
}

void RunDriver::CloseTreasureReward() {
    GameScreen* screen = GameScreen::Instance();
    engine::GameObject* panel = screen ? screen->TreasureReward_ : nullptr;
    if (!panel || !panel->activeSelf()) return;
    // The close click waits for bOpen, so calls made before then do nothing and a later frame
    // tries again.
    if (auto* reward = panel->GetComponent<TreasureReward>(); reward && reward->bOpen) reward->ClickClose();
}

void RunDriver::PressFever() {
    const IRunPlayer* player = BattleManager::Instance().Player();
    GameScreen* screen = GameScreen::Instance();
    if (!screen || !screen->FeverSystem_ || !player) return;
    // The state before the press is kept so that only a change from no dash to dash is counted. A
    // press that starts nothing, or comes during a dash, leaves the total alone.
    const bool before = player->bFeverDashOn();
    screen->FeverSystem_->FeverSkill();
    if (!before && player->bFeverDashOn()) ++fevers_;
}

void RunDriver::TakeContinue() {
    const IRunPlayer* player = BattleManager::Instance().Player();
    auto* offer = UIPopupManager::IsInstanceExists() ? UIPopupManager::Instance().GetPopup<Popup_Playon>(PopupType::PlayOn)
                                                     : nullptr;
    // The offer exists only while its popup does, so finding none simply means there is nothing to
    // take.
    if (!offer || !player) return;
    offer->EventItem1Click();
    // Counted only if the player is available again right after the click; a payment that did not
    // bring the player back is left out.
    if (player->IsAvailable()) ++continues_;
}

bool RunDriver::MissileWarningShown() {
    // Without an EnemyManager there is no rail list to look through, so no warning is reported.
    if (!EnemyManager::IsInstanceExists()) return false;
    // Below the top of the heads-up display, where the line is not hidden behind the counters.
    constexpr float kHudBottom = 2.3f;
    for (const MissileRail* rail : EnemyManager::Instance().ListMissile)
        if (rail->gameObject().activeInHierarchy() && rail->transform().position().y < kHudBottom) return true;
    return false;
}

void RunDriver::TakeReport() {
    // Only the first result is kept; a repeated callback must not replace the totals or move the
    // confirm frame.
    if (report_) return;
    const BattleManager& battle = BattleManager::Instance();
    RunReport r;
    r.seed = seed_;
    r.frames = frame_;
    // Without an EnemyManager the cell size is 0 and the distance is reported as 0, which avoids a
    // division by zero. Otherwise world units become cells: 600 units with cells of 1.5 give 400.
    const float cell = EnemyManager::IsInstanceExists() ? EnemyManager::Instance().fObstacleSize() : 0;
    r.distance = cell > 0 ? battle.fCurrentDistance / cell : 0;
    r.score = battle.BattleScore.ToInt32();
    r.coins = battle.iBattleCoin;
    r.hits = battle.Analytics_Hit;
    r.goals = battle.Analytics_Goal;
    r.friends = battle.m_Player ? static_cast<int32_t>(battle.m_Player->ListFriend().size()) : 0;
    r.treasures = battle.BattleTreasure;
    r.items = CurrentRunLinks().itemCount();
    r.fevers = fevers_;
    r.continues = continues_;
    const GameScreen* screen = GameScreen::Instance();
    // A run counts as timed out when its remaining life time is zero or less; without a distance
    // system it is reported as false.
    r.timeout = screen && screen->DistanceSystem_ && screen->DistanceSystem_->fLifeTime <= 0;
    // From here on finished() is true. The fields for spent, balance, best and booked still hold
    // their defaults, as they are not filled here.
    report_ = r;
    resultFrame_ = frame_;
}

}  // namespace zuli::app
