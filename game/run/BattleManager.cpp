/*
 * Drives one run: Initialize resets the counters and readies the player, StartGame sets the course
 * moving, and a routine then calls PlayFrame to advance time, distance, score and speed. Speeds
 * come from a table row picked by distance, and obstacle cells are the unit that converts table
 * values to world units. Coins, score and treasures gather in members until StageResult packs them
 * for sending. The screen, enemy manager, tables and distance system are optional pointers tested
 * before use. TermiateBattle stops the routines and lets go of the player.
 */
#include "game/run/BattleManager.h"

#include <cstdint>

#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "game/data/TableManager.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/run/DistanceSystem.h"

namespace zuli {
namespace {

using DefineType = defineList::DefineType;

// The 1280 x 720 design under a camera of half-height 3.6 at x 0, where no camera draws.
constexpr float kHalfWidth = 3.6f * 1280.0f / 720.0f;

}  // namespace

// Without a renderer the half width is 6.4, so the edges are -6.4 and -6.4 + 0.95 * 12.8 = 5.76.
// With a camera, its output size and half-height are stored as well, because FollowScreenEdges
// compares against them to notice a changed view.
void BattleManager::UpdateScreenEdges() {
    const engine::RenderSystem* render = engine().render();
    if (!render) {
        m_WidthLeft = -kHalfWidth;
        m_WidthRight = -kHalfWidth + 0.95f * 2 * kHalfWidth;
        return;
    }
    const engine::Camera& camera = render->camera();
    m_WidthLeft = camera.ViewportToWorldPoint({0, 0, 0}).x;
    m_WidthRight = camera.ViewportToWorldPoint({0.95f, 0.1f, 0}).x;
    edgesOutput_ = camera.outputSize();
    edgesHalfHeight_ = camera.orthographicSize();
}

void BattleManager::FollowScreenEdges() {
    const engine::RenderSystem* render = engine().render();
    if (!render) return;
    const engine::Camera& camera = render->camera();
    if (camera.outputSize() != edgesOutput_ || camera.orthographicSize() != edgesHalfHeight_) UpdateScreenEdges();
}

int BattleManager::Define(defineList::DefineType type) const {
    return tables_ ? tables_->definelist.GetValue(type) : 0;
}

float BattleManager::ObstacleSize() const {
    // Without a spawn director, the play area's own height (7.2 world units) in 12 cells.
    return enemies_ ? enemies_->fObstacleSize() : 7.2f / 12.0f;
}

// The player is tested before the run's state is reset, so a failed call leaves the previous
// distance, coins and score in place and starts no routine. On success the old start routine is
// stopped before its handle is overwritten; otherwise two start sequences could run side by side.
bool BattleManager::Initialize(bool bTutorial) {
    TutorialMode = bTutorial;
    UpdateScreenEdges();
    Analytics_Hit = Analytics_Goal = 0;
    if (!m_Player) {
        engine().log().Info("===================== Player Create Fail");
        if (OnPlayerCreateFail) OnPlayerCreateFail();
        return false;
    }
    if (TutorialMode) m_Player->SetTutorialPlayer();
    else m_Player->SetGamePlayer();
    if (enemies_) enemies_->Initialize(m_Player);

    StopRoutine(coInitStart);
    fCurrentTime = fCurrentDistance = 0;
    iBattleCoin = 0;
    BattleScore = Decimal();
    iUseCoin = 0;
    BattleTreasure = 0;
    ExtraTimeFactor = 1;
    ResultAd = false;
    GameAbility.Reset();
    if (TutorialMode) {
        coInitStart = StartRoutine(TutorialStartProcess ? TutorialStartProcess() : coTutorialStartProcess());
    } else {
        // Must follow GameAbility.Reset, which would otherwise wipe the user's rate. The tutorial
        // skips this and keeps the rate that Reset leaves.
        GameAbility.fAddScoreRate = fUserScoreRate;
        UpdateScoreRate();
        coInitStart = StartRoutine(coBattleStartProcess());
    }
    return true;
}

engine::Routine BattleManager::coBattleStartProcess() {
    StopRoutine(coSpawnProcess);
    coSpawnProcess = StartRoutine(coStartProcess());
    co_await engine::WaitSeconds(0.5f);
}

// Places the player and shows the stage message with m_MoveChar off. The course does not start
// from here: that takes a call to StartGame.
engine::Routine BattleManager::coStartProcess() {
    if (m_Player) {
        m_Player->SetPlayerReviveCnt(Define(DefineType::ReviveCnt));
        m_Player->SetStartPos();
        m_Player->SetMoveNormal();
    }
    m_MoveChar = false;
    if (screen_) screen_->StartMsgStage();
    co_await engine::NextFrame();
}

// The distance and the added speed are cleared before SetSpeedData, which picks its row by the
// distance and builds objectSpeed from the added speed. Leftovers from an earlier run would give
// the wrong starting speed.
void BattleManager::StartGame() {
    fCurrentDistance = 0;
    m_MoveChar = true;
    m_GamePlaying = true;
    AddSpeedMove = 0;
    SetSpeedData();
    if (enemies_) {
        enemies_->StartMissilePattern(0);
        enemies_->SetObstaclePattern();
    }
    PlayGame();
}

void BattleManager::PlayGame() {
    // A second frame loop left running would advance time, distance and score twice per frame.
    StopRoutine(coStart);
    if (m_Player && tables_) {
        if (const costumeRow* row = tables_->costumelist.GetRow(costumeIdx_)) m_Player->SetcostumeSkill(*row);
    }
    ApplyBoosters();
    coStart = StartRoutine(coRespawnProcess());
}

void BattleManager::ApplyBoosters() {
    engine::PlayerPrefs& prefs = engine().prefs();
    // Only coin-priced slots are applied and charged.
    auto slot = [&](const char* key, DefineType type, DefineType value, DefineType item, int eventType) {
        // A slot counts when the player has chosen it and its type in the define table is 1. Its
        // price goes into iUseCoin, which StageResult later reports as consume_coin; the coins
        // collected in the run are not touched.
        if (prefs.GetInt(key) > 0 && Define(type) == 1) {
            if (m_Player) m_Player->ItemAdd(Define(item));
            iUseCoin += Define(value);
            if (AnalyticsLog) AnalyticsLog("booster", eventType);
        }
    };
    slot(PrefKeys::Slot2, DefineType::BoosterSlotType_2, DefineType::BoosterSlotValue_2, DefineType::BoosterSlotItem_2, 1);
    slot(PrefKeys::Slot3, DefineType::BoosterSlotType_3, DefineType::BoosterSlotValue_3, DefineType::BoosterSlotItem_3, 2);
    // The tutorial gift takes the place of slot 1: the item is given without adding to iUseCoin,
    // and the flag is cleared so the next run does not get it again.
    if (prefs.GetInt(PrefKeys::SlotTutorial) > 0) {
        if (m_Player) m_Player->ItemAdd(Define(DefineType::BoosterSlotItem_1));
        prefs.SetInt(PrefKeys::SlotTutorial, 0);
    } else {
        slot(PrefKeys::Slot1, DefineType::BoosterSlotType_1, DefineType::BoosterSlotValue_1, DefineType::BoosterSlotItem_1, 3);
    }
}

engine::Routine BattleManager::coRespawnProcess() {
    for (;;) {
        FollowScreenEdges();
        // Frames are held back in one case: the course is moving and the player exists but is not
        // available. Time, distance and score then stand still while the loop keeps waiting, and
        // they resume from the same values.
        if (!m_Player || m_Player->IsAvailable() || !m_MoveChar) PlayFrame(engine().time().deltaTime());
        co_await engine::NextFrame();
    }
}

// The score is fed the step of this frame, not the total distance, since it accumulates. At
// objectSpeed 2, factor 1 and dt 0.02 the step is 0.04 world units.
void BattleManager::PlayFrame(float dt) {
    fCurrentTime += dt;
    const float step = objectSpeed * ExtraTimeFactor * dt;
    fCurrentDistance += step;
    if (distance_) distance_->UpdateMove(fCurrentDistance, dt);
    UpdateDistanceScore(step);
    if (m_Player) m_Player->SkillTime(dt);
    const bool dashing = m_Player && (m_Player->bDashOn() || m_Player->bFeverDashOn());
    // During a dash the table lookup is put off. The distance stays past the threshold, so the
    // first frame after the dash catches up.
    if (!dashing && fCurrentDistance >= fNextSpeedDistance) SetSpeedData();
    if (enemies_) enemies_->SetTime(fCurrentTime);
}

// Returns zero while the player is missing or unavailable, which halts whatever moves by this
// value, including the background through RefreshBgSpeed.
float BattleManager::GetMoveObject() const {
    if (!m_Player || !m_Player->IsAvailable()) return 0;
    return objectSpeed * ExtraTimeFactor;
}

// The table gives distance_max in cells, so 100 with a cell of 0.6 sets the next change at 60
// world units. AddSpeedMove is in cells too: a base speed of 2 plus 1 added cell gives 2.6.
void BattleManager::SetSpeedData() {
    const float cell = ObstacleSize();
    const speedRow* row = tables_ ? tables_->speedlist.GetNextDistanceSpeed(fCurrentDistance, cell) : nullptr;
    if (!row) return;  // no speed table: the course keeps its speed
    SpeedMove = row->speed;
    fNextSpeedDistance = static_cast<float>(row->distance_max) * cell;
    objectSpeed = SpeedMove + AddSpeedMove * cell;
    if (row->id > 2 && m_Player) m_Player->SetVariableMoveDownSpeed(SpeedMove);
    RefreshBgSpeed();
}

// Changes add up, so a boost is undone by passing the same amount negated. The sum also survives a
// change of speed row, because SetSpeedData adds it again.
void BattleManager::SetChangeSpeed(float fSpeed) {
    AddSpeedMove += fSpeed;
    objectSpeed = SpeedMove + AddSpeedMove * ObstacleSize();
    RefreshBgSpeed();
}

// Overrides the current speed with v cells per second but leaves SpeedMove and AddSpeedMove alone,
// so the next SetSpeedData or SetChangeSpeed replaces it.
void BattleManager::SetObjectSpeed(float v) {
    objectSpeed = ObstacleSize() * v;
    RefreshBgSpeed();
}

void BattleManager::RefreshBgSpeed() {
    if (screen_) screen_->ChangeBgSpeed(GetMoveObject() * 0.1f);
}

void BattleManager::PlayerDieState() {
    if (screen_) screen_->ChangeBgSpeed(0);
}

void BattleManager::MoveControlDown() {
    if (OnControl) OnControl(true);
    if (m_GamePlaying && m_Player) m_Player->InputDown();
}

void BattleManager::MoveControlUp() {
    if (OnControl) OnControl(false);
    if (m_GamePlaying && m_Player) m_Player->InputUp();
}

// Coin types 40 to 43 take their value from the define table; another type is worth 0 and neither
// adds coins nor feeds the fever. A value of 5 at rate 2 adds 10. In the tutorial the screen is
// told and the run's coins stay as they are.
void BattleManager::AddHitCoin(int type) {
    if (TutorialMode) {
        if (screen_) screen_->TutorialAddGetCoin();
        return;
    }
    int value = 0;
    switch (type) {
        case 40: value = Define(DefineType::Coin1Value); break;
        case 41: value = Define(DefineType::Coin2Value); break;
        case 42: value = Define(DefineType::Coin3Value); break;
        case 43: value = Define(DefineType::Coin4Value); break;
        default: break;
    }
    // Widened before multiplying, so a large rate cannot overflow 32 bits.
    const int64_t amount = static_cast<int64_t>(value) * iCoinRate;
    if (amount > 0) {
        AddCoin(amount);
        if (m_Player) m_Player->AddCoinFever();
    }
}

void BattleManager::AddCoin(int64_t n) {
    iBattleCoin += n;
    if (screen_) screen_->UpdateCoin();
}

// The counter is refreshed when the flying icon lands (RunLinks::AddTreasure), not here.
void BattleManager::AddTreasure(int n) { BattleTreasure += n; }

void BattleManager::AddScoreTerm(float term) {
    BattleScore += Decimal::FromFloat(term);
    if (screen_) screen_->UpdateScore();
}

// The rate is a share added on top of the base, not a plain multiplier. With ScoreDis 10, a step
// of 0.04 and a rate of 1, the base 0.4 becomes 0.8.
void BattleManager::UpdateDistanceScore(float fDistance) {
    const float t = static_cast<float>(Define(DefineType::ScoreDis)) * fDistance;
    AddScoreTerm(t + t * GameAbility.fAddScoreRate);
}

void BattleManager::UpdateItemScore(int64_t iScore) {
    const float s = static_cast<float>(iScore);
    AddScoreTerm(GameAbility.fAddScoreRate * s + s);
}

void BattleManager::UpdateFriendScore() {
    if (TutorialMode) return;
    const float term = GameAbility.fAddScoreRate * static_cast<float>(Define(DefineType::ScoreFriend));
    AddScoreTerm(term);
    noteText_ = "+";
    noteText_ += Decimal::FromFloat(term).ToString();
    PlayerHeadUPText(HeadUpType::Score, noteText_);
}

void BattleManager::UpdateScoreRate() {
    if (screen_) screen_->UpdateScoreRate();
}

void BattleManager::PlayerHeadUP(HeadUpType type, float value) {
    if (screen_) screen_->SetHeadUp(type, value);
}

void BattleManager::PlayerHeadUPText(HeadUpType type, std::string_view text) {
    if (screen_) screen_->SetHeadUpText(type, text);
}

// A new hit during the flashing restarts the full duration instead of adding to what is left.
void BattleManager::PlayerHitinvincibility(float fTime) {
    if (!m_Player) return;
    m_Player->SetHitinvincibility(true);
    StopRoutine(coFlash);
    bShow = true;
    FlashTime = 0.1f;
    CurrentTime = 0;
    coFlash = StartRoutine(coFlashProcess(fTime));
}

// Visibility flips each time the gathered time exceeds FlashTime. With FlashTime 0.1 and frames of
// 0.03 s, that is on the fourth frame, at 0.12.
engine::Routine BattleManager::coFlashProcess(float fTime) {
    float elapsed = 0;
    while (elapsed <= fTime && m_Player && m_Player->IsAvailable()) {
        const float dt = engine().time().deltaTime();
        elapsed += dt;
        CurrentTime += dt;
        if (CurrentTime > FlashTime) {
            CurrentTime = 0;
            bShow = !bShow;
            m_Player->SetRendererShown(bShow);
        }
        co_await engine::NextFrame();
    }
    // The loop can end in a hidden phase or because the player became unavailable, so the player
    // is shown again and made vulnerable either way.
    if (m_Player) {
        m_Player->SetRendererShown(true);
        m_Player->SetHitinvincibility(false);
    }
}

// Stopping the flash routine skips its closing steps, so visibility and invincibility are restored
// here by hand. Without a revive the count is zeroed first, before the player handles its death.
void BattleManager::PlayerDie(bool bRevive) {
    if (!m_Player) return;
    if (!bRevive) m_Player->SetPlayerReviveCnt(0);
    StopRoutine(coFlash);
    m_Player->SetRendererShown(true);
    m_Player->SetHitinvincibility(false);
    m_Player->PlayerDie();
}

void BattleManager::PlayerAdReStart() {
    if (m_Player) m_Player->PlayerAdReStart();
}

void BattleManager::BattleResultPopup() {
    if (!screen_ || screen_->OpenResultPopup()) return;
    // Without a result popup the run would stand on the game screen for ever: it is reported
    // as it stands, and the answer leads back to the lobby.
    engine().log().Error("result popup could not be opened");
    StageResult();
}

// The coins are doubled before the popup opens, so the popup can show the new amount, and if it
// fails to open StageResult reports the doubled amount.
void BattleManager::ResultAdCoin() {
    if (ResultAd) return;
    iBattleCoin <<= 1;
    BattleResultPopup();
    ResultAd = true;
}

namespace {

// For example, 3000000000 becomes 2147483647.
int32_t ClampToInt32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

}  // namespace

void BattleManager::StageResult() {
    // stageResult_ is a member reused between runs, so without a player or tables the rescue list
    // is emptied; otherwise the list of an earlier run would be sent again.
    if (m_Player && tables_) BuildRescueList(tables_->friendlist, m_Player->ListFriend(), stageResult_.rescue);
    else stageResult_.rescue.clear();
    stageResult_.score = BattleScore.ToInt32();
    stageResult_.costume = costumeIdx_;
    // Sent as 32-bit values; clamped so a huge count is never sent as a negative one.
    stageResult_.result_coin = ClampToInt32(iBattleCoin);
    stageResult_.consume_coin = ClampToInt32(iUseCoin);
    stageResult_.box_count = BattleTreasure;
    if (SendStageResult) SendStageResult(stageResult_);
}

void BattleManager::StageResultFailed(std::string_view error) {
    engine().log().Error("스테이지 정보 저장 실패했습니다.", " ", error);
    if (screen_) screen_->ExitBattleResult();
}

// The frame routine must be stopped here, because coRespawnProcess also plays frames when m_Player
// is null and would keep counting distance and score after the run.
void BattleManager::TermiateBattle() {
    if (enemies_) enemies_->Release();
    m_GamePlaying = false;
    StopRoutine(coFlash);
    StopRoutine(coInitStart);
    StopRoutine(coSpawnProcess);
    StopRoutine(coStart);
    // The player actor releases and destroys itself; the controller only lets go of it.
    m_Player = nullptr;
}

}  // namespace zuli
