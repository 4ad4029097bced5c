/*
 * Keeps the fever count and its display in step. FeverAdd raises the count and hands the filled
 * share to RefreshFeverBar, which at exactly 1 offers the button and starts the looping tweens. A
 * click spends the count through FeverSkill, while InUseSkill drains only the displayed fill over
 * time. Initialize has to come first, because it reads the gauge size and the rest poses that the
 * tweens start from.
 */
#include "game/run/FeverSystem.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/TableManager.h"
#include "game/frame/widgets/ClickListener.h"
#include "game/frame/localisation/CSharpFormat.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/run/BattleManager.h"
#include "game/run/DistanceSystem.h"

namespace zuli {

void FeverSystem::Initialize(IRunPlayer* obj) {
    PlayerObj_ = obj;
    const TableManager* tables = Battle ? Battle->Tables() : nullptr;
    // Without tables the size is 0, which makes both FeverAdd and FeverSkill return at once.
    FeverMax = tables ? static_cast<float>(tables->definelist.GetValue(defineList::DefineType::FeverMaxCnt)) : 0;
    FeverCurrent = 0;
    if (FeverArrowObj) ArrowPos = FeverArrowObj->transform().localPosition();
    if (FeverText) FeverScale = FeverText->transform().localScale();
    RefreshFeverBar(0);
}

void FeverSystem::FeverAdd(float v) {
    // Without a gauge size the gauge never fills, so the fever is never free.
    if (FeverMax <= 0) return;
    // The clamp makes a full gauge equal FeverMax exactly, so the share is exactly 1 and the
    // equality tests in RefreshFeverBar and FeverSkill hold. With a size of 50, 48 plus 5 stops at
    // 50.
    FeverCurrent = std::min(FeverMax, FeverCurrent + v);
    RefreshFeverBar(FeverCurrent / FeverMax);
}

void FeverSystem::RefreshFeverBar(float v) {
    fill = v;
    if (FeverImg) FeverImg->SetFillAmount(v);
    if (v == 1.0f) {
        FeverArrowOn();
        return;
    }
    // Withdrawing the offer also clears feverOnShown, which lets the next full gauge start the
    // tweens afresh.
    FeverOnOff(false);
    rateText.clear();
    // The cast drops the fraction, so a share of 0.999 reads 99%, not 100%.
    CSharpFormat::AppendDefault(rateText, FormatArg(static_cast<int>(v * 100)));
    rateText += '%';
    if (FeverRateText) FeverRateText->SetText(rateText);
}

void FeverSystem::FeverOnOff(bool b) {
    feverOnShown = b;
    buttonEnabled = b;
    if (FeverOn) FeverOn->SetActive(b);
    if (FeverOff) FeverOff->SetActive(!b);
    if (FeverButton) FeverButton->SetInteractable(b);
    if (Battle && Battle->Screen()) Battle->Screen()->FeverChargeEffect(b);
}

void FeverSystem::FeverArrowOn() {
    // Repeated refreshes at full would otherwise restart the tweens each time.
    if (feverOnShown) return;
    FeverOnOff(true);
    engine::TweenManager& tweens = engine().tweens();
    if (seqArrow->IsActive()) seqArrow->Kill();
    seqArrow = engine::Tween();
    if (FeverArrowObj) {
        engine::Transform& arrow = FeverArrowObj->transform();
        // A killed tween can leave the arrow partway, so it goes back to its rest position before
        // the new loop starts.
        arrow.SetLocalPosition(ArrowPos);
        seqArrow = tweens.LocalMoveY(arrow, ArrowPos.y + 20 * UiScaleY(), 0.3f)
                       .SetEase(engine::Ease::InQuad)
                       .SetLoops(-1, engine::LoopType::Yoyo)
                       .SetLink(*FeverArrowObj);
    }
    if (seqScale->IsActive()) seqScale->Kill();
    seqScale = engine::Tween();
    if (FeverText) {
        engine::Transform& caption = FeverText->transform();
        caption.SetLocalScale(FeverScale);
        seqScale = tweens.Scale(caption, 1.5f, 0.5f)
                       .SetEase(engine::Ease::InQuad)
                       .SetLoops(-1, engine::LoopType::Restart)
                       .SetLink(*FeverText);
    }
}

float FeverSystem::UiScaleY() const {
    // The interface root's, as the screen stands now; the field where there is no root.
    if (const UIMainRoot* root = UIMainRoot::Instance()) return root->ScaleFactor().y;
    return fUiScaleY;
}

void FeverSystem::FeverSkill() {
    // The count is emptied only after SkillAdd, so a click refused by any check here keeps the
    // full gauge.
    if (FeverMax <= 0 || FeverCurrent != FeverMax) return;
    const TableManager* tables = Battle ? Battle->Tables() : nullptr;
    if (!tables) return;
    const skillRow* row = tables->skilllist.GetRow(tables->definelist.GetValue(defineList::DefineType::FeverSkill));
    if (!row || !PlayerObj_ || PlayerObj_->bDashOn()) return;
    if (Distance && Distance->extraTimeOut_Ing) return;
    PlayerObj_->SkillAdd(*row);
    FeverCurrent = 0;
    RefreshFeverBar(0);
}

void FeverSystem::InUseSkill(float fTime) {
    // An earlier drain still running would write the bar in turn with the new one.
    StopRoutine(*coDown);
    coDown = StartRoutine(coDownProcess(fTime));
}

engine::Routine FeverSystem::coDownProcess(float fTime) {
    float t = 0;
    for (;;) {
        co_await engine::NextFrame();
        t += engine().time().deltaTime();
        // Leaving before the division keeps the share above zero and covers a time of 0. For a 4
        // second fever, t = 1 shows 0.75.
        if (t >= fTime) break;
        // A paused first frame would read as a full gauge and offer the button mid-fever.
        if (t > 0) RefreshFeverBar(1 - t / fTime);
    }
    // The tutorial gets its gauge back full, count included, so the fever can be used again.
    if (Battle && Battle->IsTutorialMode()) {
        FeverCurrent = FeverMax;
        RefreshFeverBar(1);
    } else {
        RefreshFeverBar(0);
    }
}

void FeverSystem::TutoralFull() {
    // The count is set along with the bar, because FeverSkill tests the count and not what is
    // shown.
    FeverCurrent = FeverMax;
    RefreshFeverBar(1);
}

// Points the copy at its own cloned elements, leaving unset ones null.
void FeverSystem::OnCloned(const engine::CloneMap& map) {
    if (FeverImg) FeverImg = map.Map(FeverImg);
    if (FeverOn) FeverOn = map.Map(FeverOn);
    if (FeverOff) FeverOff = map.Map(FeverOff);
    if (FeverRateText) FeverRateText = map.Map(FeverRateText);
    if (FeverArrowObj) FeverArrowObj = map.Map(FeverArrowObj);
    if (FeverText) FeverText = map.Map(FeverText);
    if (FeverButton) FeverButton = map.Map(FeverButton);
}

// The fever button spends a full gauge.
void FeverSystem::Awake() {
    if (FeverButton) feverListener_ = FeverButton->onClick.AddListener([this] { FeverSkill(); });
}

void FeverSystem::OnDestroy() {
    // The listener captures this component, so it must not outlive it.
    StopListeningToClick(*this, FeverButton, feverListener_);
    if (seqArrow->IsActive()) seqArrow->Kill();
    if (seqScale->IsActive()) seqScale->Kill();
}

}  // namespace zuli
