/*
 * Runs the ad card: a countdown in unscaled time, then one report of whether it was watched to the
 * end. Open sets the time and holds the back key, Update counts down and redraws, and Close
 * releases the key and calls `done`. The remaining time alone decides the outcome.
 */
#include "game/online/ads/UIAdCard.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/screens/ScreenManager.h"

namespace zuli {

// Copies the references and durations but not the countdown or callback of a running card. The
// references still point into the source until OnCloned maps them to the clone's own objects.
UIAdCard::UIAdCard(const UIAdCard& other)
    : engine::Component(other), countdownText(other.countdownText), closeButton(other.closeButton),
      progressFill(other.progressFill), rewardedSeconds(other.rewardedSeconds),
      interstitialSeconds(other.interstitialSeconds) {}

void UIAdCard::Awake() {
    if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
}

void UIAdCard::OnCloned(const engine::CloneMap& map) {
    countdownText = map.Map(countdownText);
    closeButton = map.Map(closeButton);
    progressFill = map.Map(progressFill);
}

void UIAdCard::Open(services::AdKind kind, Done done) {
    kind_ = kind;
    done_ = std::move(done);
    total_ = kind == services::AdKind::Rewarded ? rewardedSeconds : interstitialSeconds;
    remaining_ = total_;
    // No countdown value equals -1, so the first ShowCountdown writes the text even on a reused
    // card.
    shownSeconds_ = -1;
    open_ = true;
    HoldBack(true);
    // A rewarded card hides its close button until Update reaches zero; an interstitial can be
    // closed at once.
    if (closeButton) closeButton->gameObject().SetActive(kind != services::AdKind::Rewarded);
    ShowCountdown();
}

void UIAdCard::Close() {
    if (!open_) return;
    open_ = false;
    HoldBack(false);
    const services::AdOutcome outcome =
        remaining_ <= 0 ? services::AdOutcome::Watched : services::AdOutcome::ClosedEarly;
    // Moved out before the call because `done` may put this card away or open it again, which
    // would replace the member.
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(outcome);
}

void UIAdCard::HoldBack(bool hold) {
    // Passes on changes only, so Close followed by OnDisable releases the key once.
    if (holdsBack_ == hold) return;
    holdsBack_ = hold;
    ScreenManager::HoldBackKey(hold);
}

// A card put away while open (the session ends) gives the key back.
void UIAdCard::OnDisable() { HoldBack(false); }

void UIAdCard::Update() {
    if (!open_ || remaining_ <= 0) return;
    remaining_ -= engine().time().unscaledDeltaTime();
    if (remaining_ <= 0) {
        remaining_ = 0;
        if (closeButton) closeButton->gameObject().SetActive(true);
    }
    ShowCountdown();
}

void UIAdCard::ShowCountdown() {
    // With 2 of 5 seconds left the bar stands at 0.6; a zero duration shows it full instead of
    // dividing by zero.
    if (progressFill) progressFill->SetFillAmount(total_ > 0 ? 1 - remaining_ / total_ : 1);
    // Rounded up, so 0.2 seconds left still reads 1 and the closing text waits for the real end.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == shownSeconds_ || !countdownText) return;
    shownSeconds_ = seconds;
    const bool rewarded = kind_ == services::AdKind::Rewarded;
    if (seconds > 0) {
        countdownText->SetText((rewarded ? "Reward in " : "Ad ends in ") + std::to_string(seconds));
    } else {
        countdownText->SetText(rewarded ? "Reward earned!" : "Thanks for watching");
    }
}

}  // namespace zuli
