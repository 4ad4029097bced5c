/*
 * Collects the digits of a birth year, works out the age and hands it to two callbacks. The keypad
 * handlers change _lstYear and redraw the cells from it. The check then either shakes the panel
 * and keeps the digits for correction, or moves the panel off, hides it and reports. From
 * acceptance until the panel is hidden, answering_ makes the keypad and the check do nothing.
 * Cancel closes the popup without a report.
 */
#include "game/meta/start/UIPopup_AgeVerification.h"

#include <chrono>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/sound/SoundManager.h"

namespace zuli {

namespace {

int CurrentYear(const engine::Device& device) {
    const auto today = std::chrono::floor<std::chrono::days>(device.Now());
    // The time is floored to whole days because a calendar date is built from a day count; no time
    // zone is applied here.
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

}  // namespace

// The typed digits, the callbacks and the tweens are left out, so a copy starts empty and answers
// nobody until it is given callbacks of its own.
UIPopup_AgeVerification::UIPopup_AgeVerification(const UIPopup_AgeVerification& other)
    : UIPopup(other),
      _popup(other._popup),
      _textYear(other._textYear),
      _duration(other._duration),
      _endPosY(other._endPosY),
      btnNumber(other.btnNumber),
      btnRemove(other.btnRemove),
      btnCheck(other.btnCheck),
      btnCancel(other.btnCancel) {}

// The copied pointers still lead to the original's objects until they are mapped here.
void UIPopup_AgeVerification::OnCloned(const engine::CloneMap& map) {
    UIPopup::OnCloned(map);
    if (_popup) _popup = map.Map(_popup);
    for (engine::Text*& text : _textYear)
        if (text) text = map.Map(text);
    for (engine::Button*& button : btnNumber)
        if (button) button = map.Map(button);
    if (btnRemove) btnRemove = map.Map(btnRemove);
    if (btnCheck) btnCheck = map.Map(btnCheck);
    if (btnCancel) btnCancel = map.Map(btnCancel);
}

void UIPopup_AgeVerification::Awake() {
    UIPopup::Awake();
    // The place in btnNumber is the digit it types, so the order of the array matters; d is
    // captured by value to keep each button's own digit.
    for (int d = 0; d < static_cast<int>(btnNumber.size()); ++d)
        if (btnNumber[d]) btnNumber[d]->onClick.AddListener([this, d] { OnClick_Number(d); });
    if (btnRemove) btnRemove->onClick.AddListener([this] { OnClick_Remove(); });
    if (btnCheck) btnCheck->onClick.AddListener([this] { CheckAgeVerification(); });
    if (btnCancel) btnCancel->onClick.AddListener([this] { ClosePopup(false); });
}

void UIPopup_AgeVerification::OnEnable() {
    _lstYear.clear();
    // Room for the whole year is taken at once, so typing does not grow the vector.
    _lstYear.reserve(kDigits);
    answering_ = false;
    Redraw();
}

void UIPopup_AgeVerification::OnClick_Number(int digit) {
    if (answering_ || digit < 0 || digit > 9) return;
    // A fifth digit is dropped and the first four stay.
    if (static_cast<int>(_lstYear.size()) < kDigits) _lstYear.push_back(digit);
    Redraw();
}

void UIPopup_AgeVerification::OnClick_Remove() {
    if (answering_) return;
    if (!_lstYear.empty()) _lstYear.pop_back();
    Redraw();
}

void UIPopup_AgeVerification::Redraw() {
    for (int i = 0; i < kDigits; ++i) {
        if (!_textYear[i]) continue;
        const bool has = i < static_cast<int>(_lstYear.size());
        // Cells beyond the typed digits are blanked, which is how a removed digit disappears:
        // after 1 and 9, the last two cells are empty.
        _textYear[i]->SetText(has ? std::string(1, static_cast<char>('0' + _lstYear[i])) : std::string());
    }
}

void UIPopup_AgeVerification::CheckAgeVerification() {
    if (answering_ || static_cast<int>(_lstYear.size()) != kDigits) return;
    int year = 0;
    // The digits 1, 9, 9, 0 build up as 1, 19, 199, 1990.
    for (int d : _lstYear) year = year * 10 + d;
    // Only years are compared, so a birthday later in the year already counts: 2011 gives 13
    // throughout 2024.
    const int age = CurrentYear(engine().device()) - year;
    // Both 0 and kOldest are accepted. In 2024, typing 2030 gives -6 and typing 1900 gives 124,
    // and both are refused.
    if (age < 0 || age > kOldest) {
        Refuse();
    } else {
        Accept(age);
    }
}

void UIPopup_AgeVerification::Refuse() {
    SoundManager::Instance().Play("UI_Button_Close");
    if (!_popup) return;
    engine::Transform& t = _popup->transform();
    // A second refusal during a shake would otherwise start from a shifted panel and not from its
    // resting place.
    shake_.Kill();
    t.SetLocalPosition({0, 0, 0});
    shake_ = engine()
                 .tweens()
                 .ShakePosition(t, 0.5f, {10, 10, 0}, 20, 0)
                 .SetLink(*_popup)
                 .OnComplete([&t] { t.SetLocalPosition({0, 0, 0}); });
}

void UIPopup_AgeVerification::Accept(int age) {
    answering_ = true;
    auto report = [this, age] {
        // The panel is hidden and the lock lifted before the callbacks run, so an answer that
        // shows the panel again finds it ready.
        Hide();
        answering_ = false;
        // Taken first: an answer may open this popup again and set new callbacks.
        std::function<void(int)> onAge = CallbackAge;
        std::function<void(bool)> onOver13 = CallbackAgeOver13;
        if (onAge) onAge(age);
        if (onOver13) onOver13(age >= 13 && age <= kOldest);
    };
    if (!_popup) {
        report();
        return;
    }
    shake_.Kill();
    engine::Transform& t = _popup->transform();
    t.SetLocalPosition({0, 0, 0});
    engine::TweenManager& tweens = engine().tweens();
    leave_ = tweens.CreateSequence();
    // With the default _duration the report comes after one second: half a second of rest, then
    // half a second of movement.
    leave_.AppendInterval(0.5f)
        .Append(tweens.LocalMoveY(t, _endPosY, _duration))
        .SetLink(*_popup)
        .OnComplete([&t, report] {
            // The panel is back in its place for the next time it shows.
            t.SetLocalPosition({0, 0, 0});
            report();
        });
}

void UIPopup_AgeVerification::Hide() {
    // Only the instance the manager holds for this popup type is closed through it; a panel placed
    // directly in a screen is just switched off.
    if (popupType() == PopupType::AgeVerification && UIPopupManager::IsInstanceExists() &&
        UIPopupManager::Instance().GetPopup(PopupType::AgeVerification) == this) {
        ClosePopup(true);
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace zuli
