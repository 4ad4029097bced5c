/*
 * Turns a prize wheel to a pie chosen by the caller and pays the prize once the turn is over.
 * SetPies collects the pies from the wheel's children, spreads them evenly and fills them from the
 * daily table; PlayWheelSpinner then tweens the wheel while Lights blinks alongside.
 * ActionSpinReward is called either at the sequence's end or by Close during a turn, and both take
 * it out of the field first, so one assignment pays at most once. The caller has to set it again
 * for the next turn.
 */
#include "game/meta/shop/UIShop_WheelSpinner.h"

#include <cmath>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataTypes.h"
#include "game/data/TableManager.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/utilities/SB.h"
#include "game/meta/shop/UIShopPage.h"

namespace zuli {

namespace {

void Sound(bool play) {
    if (!SoundManager::IsInstanceExists()) return;
    if (play) SoundManager::Instance().Play("UI_Shop_RandomMachine");
    else SoundManager::Instance().Stop("UI_Shop_RandomMachine");
}

// Pie k stands at -k pies. A picture turned by exactly a quarter the other way is drawn
// unturned by the software renderer, so such a pie stands a hundredth of a degree off it.
float PieTurn(float degrees) {
    const float turn = -degrees;
    // True for the odd quarters: 90 and 270 divide by 90 but not by 180. With eight pies, pie 2
    // gets -89.99 and pie 6 gets -269.99, while pies 0 and 4 stay exact.
    return std::fmod(degrees, 90.0f) == 0 && std::fmod(degrees, 180.0f) != 0 ? turn + 0.01f : turn;
}

}  // namespace

void UIShop_WheelSpinner_Pie::OnCloned(const engine::CloneMap& map) {
    LightOn = map.Map(LightOn);
    Coin = map.Map(Coin);
    Diamond = map.Map(Diamond);
    ValueText = map.Map(ValueText);
}

void UIShop_WheelSpinner::OnCloned(const engine::CloneMap& map) {
    _wheelObject = map.Map(_wheelObject);
    _close = map.Map(_close);
}

void UIShop_WheelSpinner::Awake() {
    if (_close) _close->onClick.AddListener([this] { Close(); });
    if (_lstPies.empty()) SetPies();
}

void UIShop_WheelSpinner::SetPies() {
    _lstPies.clear();
    if (!_wheelObject) return;
    for (engine::Transform* child : _wheelObject->transform().children())
        if (auto* pie = child->gameObject().GetComponent<UIShop_WheelSpinner_Pie>()) _lstPies.push_back(pie);
    // Leaves before the division by the pie count, so without pies _pieAngle keeps its last value,
    // 45 at first.
    if (_lstPies.empty()) return;
    _pieAngle = 360.0f / static_cast<float>(_lstPies.size());
    const TableManager* tables = UIShopPage::Tables();
    for (size_t k = 0; k < _lstPies.size(); ++k) {
        UIShop_WheelSpinner_Pie& pie = *_lstPies[k];
        pie.transform().SetLocalEulerAngles({0, 0, PieTurn(static_cast<float>(k) * _pieAngle)});
        // Row ids start at 1, so pie 0 shows row 1. A pie without a row gets an empty text.
        const gacha_table_dailyRow* row =
            tables ? tables->gacha_table_dailyList.GetRow(static_cast<int32_t>(k) + 1) : nullptr;
        if (pie.ValueText) pie.ValueText->SetText(row ? SB::NumberStr(row->mincount) : std::string());
        const int item = row ? row->itemId : 0;
        if (pie.Coin) pie.Coin->SetActive(item == static_cast<int>(DataTypes::ItemType::Coin));
        if (pie.Diamond) pie.Diamond->SetActive(item == static_cast<int>(DataTypes::ItemType::Free_Case));
        if (pie.LightOn) pie.LightOn->SetActive(false);
    }
}

float UIShop_WheelSpinner::angle() const {
    return _wheelObject ? _wheelObject->transform().localEulerAngles().z : 0;
}

int UIShop_WheelSpinner::litPies() const {
    int n = 0;
    for (const UIShop_WheelSpinner_Pie* pie : _lstPies) n += pie->LightOn && pie->LightOn->activeSelf() ? 1 : 0;
    return n;
}

void UIShop_WheelSpinner::Show() {
    // Its pies are read at once, so a turn answered before the wheel first woke finds them.
    if (_lstPies.empty()) SetPies();
    gameObject().SetActive(true);
}

void UIShop_WheelSpinner::Close() {
    // Leaving during a turn still pays the prize: the server has booked it already.
    if (spinning_) {
        // The killed sequence no longer reaches its closing callback, so the reward is paid here
        // instead.
        KillSpin();
        if (ActionSpinReward) {
            // Moved out and cleared before the call, so a reward that assigns a new
            // ActionSpinReward does not have it wiped afterwards.
            auto reward = std::move(ActionSpinReward);
            ActionSpinReward = nullptr;
            reward();
        }
    }
    gameObject().SetActive(false);
}

// Does by hand what the sequence's callbacks would have done later: clears the flag, stops the
// sound and frees the close button.
void UIShop_WheelSpinner::KillSpin() {
    _sequence.Kill();
    spinning_ = false;
    Sound(false);
    if (_close) _close->SetInteractable(true);
}

engine::Transform* UIShop_WheelSpinner::GetTagetPiePos_Coin(int pie) const {
    // Null for an index outside 0 to pieCount() - 1 and for a pie without this picture, so callers
    // must check the result.
    if (pie < 0 || pie >= pieCount() || !_lstPies[static_cast<size_t>(pie)]->Coin) return nullptr;
    return &_lstPies[static_cast<size_t>(pie)]->Coin->transform();
}

engine::Transform* UIShop_WheelSpinner::GetTagetPiePos_Diamond(int pie) const {
    if (pie < 0 || pie >= pieCount() || !_lstPies[static_cast<size_t>(pie)]->Diamond) return nullptr;
    return &_lstPies[static_cast<size_t>(pie)]->Diamond->transform();
}

void UIShop_WheelSpinner::PlayWheelSpinner(int tagetPie) {
    engine().log().Info("PlayWheelSpinner: ", tagetPie);
    if (_close) _close->SetInteractable(false);
    // The earlier routine goes first, or two of them would switch the same lights.
    StopRoutine(lights_);
    // Shown this frame, the wheel wakes at the frame's end: its OnEnable starts the lights then.
    if (isActiveAndEnabled()) lights_ = StartRoutine(Lights());
    _sequence.Kill();
    Sound(false);
    spinning_ = true;
    engine::TweenManager& tweens = engine().tweens();
    const float r = engine().random().Value();
    // Whole turns plus the way to the pie. With eight pies of 45 degrees, ten turns and pie 2, an
    // r from 0 to 1 gives 3600 + 45 * (1.75 to 2.25), so 3678.75 to 3701.25: the stop varies by up
    // to a quarter pie to either side of the exact 3690.
    const float target = static_cast<float>(spinCount) * 360.0f +
                         _pieAngle * (static_cast<float>(tagetPie) + 0.5f * r - 0.25f);
    engine::Transform& wheel = _wheelObject ? _wheelObject->transform() : transform();
    // The target counts from zero; starting at the last stop's angle would change the distance
    // turned.
    wheel.SetLocalEulerAngles({0, 0, 0});
    _sequence = tweens.CreateSequence();
    _sequence.Append(tweens.LocalRotate(wheel, {0, 0, target}, Duration).SetEase(EaseType));
    _sequence.InsertCallback(0.2f, [] { Sound(true); });
    _sequence.InsertCallback(Duration > 0.5f ? Duration - 0.5f : 0.0f, [] { Sound(false); });
    // The wheel rests on its pie for a second, so with a Duration of 3 the reward comes after 4
    // seconds.
    _sequence.AppendInterval(1.0f);
    _sequence.AppendCallback([this] {
        // Cleared before the reward runs, so a reward that calls Close does not enter its branch
        // for a turn in progress.
        spinning_ = false;
        if (_close) _close->SetInteractable(true);
        if (ActionSpinReward) {
            auto reward = std::move(ActionSpinReward);
            ActionSpinReward = nullptr;
            reward();
        }
    });
    _sequence.SetLink(gameObject());
}

// Has no end of its own and runs until StopRoutine, called from OnDisable or before a restart.
// Even and odd pies take turns, as _checkLight flips every half second.
engine::Routine UIShop_WheelSpinner::Lights() {
    co_await engine::WaitSeconds(0.5f);
    for (;;) {
        for (size_t k = 0; k < _lstPies.size(); ++k)
            if (_lstPies[k]->LightOn) _lstPies[k]->LightOn->SetActive((k % 2 == 0) == _checkLight);
        _checkLight = !_checkLight;
        co_await engine::WaitSeconds(0.5f);
    }
}

void UIShop_WheelSpinner::OnEnable() {
    if (spinning_) {
        StopRoutine(lights_);
        lights_ = StartRoutine(Lights());
    }
}

void UIShop_WheelSpinner::OnDisable() {
    StopRoutine(lights_);
    Sound(false);
}

// The sequence's callbacks hold this component's pointer, so they must not outlive it.
void UIShop_WheelSpinner::OnDestroy() { _sequence.Kill(); }

}  // namespace zuli
