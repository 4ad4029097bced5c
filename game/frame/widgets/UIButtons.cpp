/*
 * Adds behaviour to the engine::Button on the same object: a press by the back key, a rest after a
 * tap, or the waiting indicator. The two tap components add a click listener in Awake and take it
 * off in OnDestroy, while the back buttons share a static list of live numbers that OnEnable and
 * OnDisable maintain.
 */
#include "game/frame/widgets/UIButtons.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/widgets/ClickListener.h"
#include "game/frame/widgets/UIIndicators.h"

namespace zuli {

// Numbers only grow, so the last entry of live_ is the button enabled last; when it goes, the one
// before it takes over.
void UIAndroidBackButton::OnEnable() {
    number_ = ++counter_;
    live_.push_back(number_);
}

void UIAndroidBackButton::OnDisable() {
    std::erase(live_, number_);
    number_ = -1;
}

// A click may hide this button and make an older one the last in live_, whose Update could then
// see the same key press. Hence handledFrame_ is set before the click runs.
void UIAndroidBackButton::Update() {
    const engine::InputSystem* input = engine().input();
    if (!input || !input->GetBackDown() || live_.empty() || live_.back() != number_) return;
    const int64_t frame = engine().time().frameCount();
    if (handledFrame_ == frame) return;
    handledFrame_ = frame;
    auto* button = gameObject().GetComponent<engine::Button>();
    if (button && button->IsInteractable()) button->onClick.Invoke();
}

// A listener of -1 means none was added, and StopListeningToClick then returns at once.
void UIButtonInteractalbe::Awake() {
    button_ = gameObject().GetComponent<engine::Button>();
    *listener_ = -1;
    if (*button_) listener_ = (*button_)->onClick.AddListener([this] { resting_ = StartRoutine(Rest()); });
}

engine::Routine UIButtonInteractalbe::Rest() {
    SetUsable(false);
    // On the unscaled clock: a guarded button in the pause popup must come back.
    co_await engine::WaitSecondsRealtime(_time);
    SetUsable(true);
}

// Alpha becomes exactly 0.5 or 1, replacing any other value the CanvasGroup had.
void UIButtonInteractalbe::SetUsable(bool usable) {
    if (*button_) (*button_)->SetInteractable(usable);
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(usable ? 1.0f : 0.5f);
}

// A button hidden while resting must not come back unusable.
void UIButtonInteractalbe::OnDisable() { SetUsable(true); }

void UIButtonInteractalbe::OnDestroy() { StopListeningToClick(*this, *button_, *listener_); }

void UIButtonUILoadingDot::Awake() {
    button_ = gameObject().GetComponent<engine::Button>();
    *listener_ = -1;
    if (*button_)
        listener_ = (*button_)->onClick.AddListener([] {
            // Tested at the tap, so the lobby may install Show after this Awake.
            if (UILoadingDot::Show) UILoadingDot::Show(true);
        });
}

void UIButtonUILoadingDot::OnDestroy() { StopListeningToClick(*this, *button_, *listener_); }

}  // namespace zuli
