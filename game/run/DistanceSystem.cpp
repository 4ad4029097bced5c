/*
 * Runs the countdown and draws it together with the progress bar. InitSet measures the bar, ReSet
 * refills the clock and the alert list, and SetMove gives the stretch of course the bar stands
 * for. After that UpdateMove does the per-frame work: it fills the bar, lowers the clock, asks
 * IsTimeout whether the run is over and shows at most one alert. The slow-down is a tween on
 * Battle's ExtraTimeFactor, and its progress is kept in the two extraTimeOut flags.
 */
#include "game/run/DistanceSystem.h"

#include <cstdio>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/CSharpFormat.h"
#include "game/run/BattleManager.h"

namespace zuli {
namespace {

const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};
constexpr int32_t kAlerts[] = {20, 10, 5, 4, 3, 2, 1};

}  // namespace

// Without a director or tables the life time counts as 0, which leaves just the costume bonus on
// the clock.
float DistanceSystem::StartingClock() const {
    const TableManager* tables = Battle ? Battle->Tables() : nullptr;
    const int lifeTime = tables ? tables->definelist.GetValue(defineList::DefineType::LifeTime) : 0;
    return static_cast<float>(lifeTime) + fCostumeAddTime;
}

void DistanceSystem::InitSet() {
    fLifeTime = StartingClock();
    // The light rides the bar up to half a goal mark short of its end.
    const engine::RectTransform* bar = FeverBar ? FeverBar->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const engine::RectTransform* end = EndObj ? EndObj->GetComponent<engine::RectTransform>() : nullptr;
    // A bar 400 wide with a goal mark 40 wide leaves the light 380 to travel.
    if (bar) LineWidth = bar->rect().w - (end ? 0.5f * end->rect().w : 0);
    if (const engine::RectTransform* light = LightObj ? LightObj->GetComponent<engine::RectTransform>() : nullptr)
        LineBasePos = light->anchoredPosition();
    SetRed(false);
    ShowValue(fLifeTime, false);
    RefreshFeverBar(0);
    extraTimeOut_Complete = extraTimeOut_Ing = false;
}

void DistanceSystem::ReSet() {
    KillSlowDown();
    fLifeTime = StartingClock();
    lightShown = true;
    lightPos = LineBasePos;
    SetRed(false);
    ShowValue(fLifeTime, false);
    RefreshFeverBar(0);
    // Needs the refilled clock, because the list is built from fLifeTime.
    ResetRemainingList();
    extraTimeOut_Complete = extraTimeOut_Ing = false;
    CurrentTime = 0;
    bShow = true;
}

// Keeps the alerts strictly below the present clock. At 15 seconds that is 10, 5, 4, 3, 2 and 1,
// and at exactly 20 the 20 is left out.
void DistanceSystem::ResetRemainingList() {
    remainAlertCount = 0;
    for (int32_t a : kAlerts) {
        if (static_cast<float>(a) < fLifeTime) remainAlertList[static_cast<size_t>(remainAlertCount++)] = a;
    }
}

void DistanceSystem::AddLifeTime(float fTime) {
    // The label may be in the hidden half of a blink, so it is switched on before the new time is
    // written.
    SetTimeShown(true);
    fLifeTime += fTime;
    ShowValue(fLifeTime, false);
}

// Adds to the clock rather than replacing it. Unlike AddLifeTime it also empties the bar and
// rebuilds the alerts, so warnings already given can come again.
void DistanceSystem::SetTime(float fTime) {
    AddLifeTime(fTime);
    SetRed(false);
    ShowValue(fLifeTime, false);
    RefreshFeverBar(0);
    ResetRemainingList();
}

// fStartDis becomes fill 0 and fEndDis fill 1. For a stretch from 100 to 300, a run distance of
// 150 fills the bar to 0.25.
void DistanceSystem::SetMove(float fStartDis, float fEndDis) {
    MoveMaxDis = fEndDis - fStartDis;
    StartDis = fStartDis;
    lightShown = true;
    lightPos = LineBasePos;
    ShowLight();
    RefreshFeverBar(0);
}

void DistanceSystem::RefreshFeverBar(float v) {
    barFill = v;
    if (FeverBar) FeverBar->SetFillAmount(v);
    // The light marks the moving edge of the fill, so it is hidden while the bar is empty or full.
    if (v <= 0 || v >= 1) {
        lightShown = false;
    } else {
        lightShown = true;
        lightPos = {LineBasePos.x + LineWidth * v, LineBasePos.y};
    }
    ShowLight();
}

void DistanceSystem::ShowLight() {
    if (!LightObj) return;
    if (LightObj->activeSelf() != lightShown) LightObj->SetActive(lightShown);
    if (engine::RectTransform* rt = LightObj->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(lightPos);
}

void DistanceSystem::UpdateMove(float fDis, float dt) {
    // Before a level is set the bar has no length; it stays empty rather than dividing by 0.
    RefreshFeverBar(MoveMaxDis > 0 ? (fDis - StartDis) / MoveMaxDis : 0);
    fLifeTime -= dt;
    // Taken before IsTimeout can set the clock to 0, and truncated, so 9.8 seconds counts as 9.
    const int whole = static_cast<int>(fLifeTime);

    // While the slow-down is still running this is false with the clock at 0, so the label goes on
    // blinking in the branch below.
    if (IsTimeout()) {
        SetTimeShown(true);
        fLifeTime = 0;
        SetRed(true);
        ShowValue(0, false);
        if (Battle) Battle->PlayerDie(true);
    } else if (fLifeTime <= (Battle ? Battle->FlashPlayerTime : 5.0f)) {
        CurrentTime += dt;
        if (CurrentTime > FlashTime) {
            CurrentTime = 0;
            bShow = !bShow;
        }
        SetTimeShown(bShow);
        if (bShow) {
            SetRed(true);
            ShowValue(fLifeTime, true);
        }
    } else {
        SetRed(false);
        // Passing the int shows 37 where the float would show its fraction.
        ShowValue(whole, false);
    }

    int found = -1;
    for (int i = 0; i < remainAlertCount; ++i) {
        // The list runs from high to low, so the first match is the highest alert due. If the
        // clock skips several, they come out one per call.
        if (remainAlertList[static_cast<size_t>(i)] >= whole) {
            found = i;
            break;
        }
    }
    if (found < 0) return;
    const int32_t a = remainAlertList[static_cast<size_t>(found)];
    // Closes the gap in place, which keeps the order the search above relies on.
    for (int i = found; i + 1 < remainAlertCount; ++i) remainAlertList[static_cast<size_t>(i)] = remainAlertList[static_cast<size_t>(i) + 1];
    --remainAlertCount;
    if (a <= 0) return;
    IGameScreen* screen = Battle ? Battle->Screen() : nullptr;
    if (!screen) return;
    scratch_.clear();
    const FormatArg args[] = {a};
    CSharpFormat::AppendComposite(scratch_, screen->LocalText("text_remain_time"), args, error_);
    screen->ShowGameLabel(0, 100, scratch_);
    screen->PlaySound("UI_Menu_Gameover_Count");
    if (a <= 5) screen->ScreenEffect();
}

// More than a query: the first call with the clock at 0 starts the slow-down, and the result turns
// true once that has completed. If time is added meanwhile, the next call cancels the slow-down
// and restores full speed.
bool DistanceSystem::IsTimeout() {
    if (fLifeTime <= 0) {
        if (!extraTimeOut_Ing) {
            extraTimeOut_Ing = true;
            KillSlowDown();
            if (Battle) {
                BattleManager* battle = Battle;
                // Set to full speed first, because the tween reads its starting value through the
                // getter.
                battle->ExtraTimeFactor = 1;
                extraMoveSeq = engine().tweens()
                                   .To([battle] { return battle->ExtraTimeFactor; },
                                       [battle](float v) { battle->ExtraTimeFactor = v; }, 0.0f, 2.0f)
                                   .SetEase(engine::Ease::Linear)
                                   .SetLink(battle->gameObject())
                                   .OnUpdate([battle] { battle->RefreshBgSpeed(); })
                                   .OnComplete([this] { extraTimeOut_Complete = true; });
                if (IGameScreen* screen = battle->Screen()) screen->ShowGameLabel(0, 0, screen->LocalText("text_timeout"));
            } else {
                extraTimeOut_Complete = true;  // nothing to slow down
            }
        }
        // Holding the clock at 0 lets time added during the slow-down count in full instead of
        // paying off a deficit.
        fLifeTime = 0;
    } else {
        if (extraTimeOut_Ing) {
            extraTimeOut_Ing = extraTimeOut_Complete = false;
            if (Battle) {
                Battle->ExtraTimeFactor = 1;
                Battle->RefreshBgSpeed();
            }
            KillSlowDown();
        }
        return false;
    }
    return extraTimeOut_Complete;
}

void DistanceSystem::KillSlowDown() {
    if (extraMoveSeq->IsActive()) extraMoveSeq->Kill();
    extraMoveSeq = engine::Tween();
}

void DistanceSystem::OnCloned(const engine::CloneMap& map) {
    if (TimeText) TimeText = map.Map(TimeText);
    if (FeverBar) FeverBar = map.Map(FeverBar);
    if (LightObj) LightObj = map.Map(LightObj);
    if (EndObj) EndObj = map.Map(EndObj);
}

// The completion callback writes through this, and the tween is linked to Battle's object, so it
// has to be stopped here.
void DistanceSystem::OnDestroy() { KillSlowDown(); }

void DistanceSystem::SetTimeShown(bool shown) {
    timeTextShown = shown;
    if (TimeText) TimeText->SetEnabled(shown);
}

void DistanceSystem::SetRed(bool red) {
    timeTextRed = red;
    if (TimeText) TimeText->SetColor(red ? kRed : kGreen);
}

void DistanceSystem::ShowValue(const FormatArg& value, bool twoDecimals) {
    timeTextValue.clear();
    if (twoDecimals) CSharpFormat::AppendFormatted(timeTextValue, value, "N2", error_);
    else CSharpFormat::AppendDefault(timeTextValue, value);
    if (TimeText) TimeText->SetText(timeTextValue);
}

}  // namespace zuli
