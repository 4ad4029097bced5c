#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "services/ads/AdDisplay.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zuli {

// The full-screen advertisement card: a countdown on unscaled time (the game's time scale is 0
// while an ad shows), then a way out. A rewarded card can be closed only once its countdown
// has run; an interstitial can be skipped at any time.
class UIAdCard : public engine::Component {
public:
    using Done = std::function<void(services::AdOutcome)>;

    UIAdCard() = default;
    UIAdCard(const UIAdCard& other);

    engine::Text* countdownText = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Image* progressFill = nullptr;  // filled as the countdown runs
    float rewardedSeconds = 5;
    float interstitialSeconds = 3;

    // Starts the countdown; done is called once, when the card is closed.
    void Open(services::AdKind kind, Done done);
    // The close button: watched after the countdown, closed early before it.
    void Close();
    bool isOpen() const { return open_; }
    float remaining() const { return remaining_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void ShowCountdown();

    Done done_;
    services::AdKind kind_ = services::AdKind::Rewarded;
    float total_ = 0;
    float remaining_ = 0;
    int shownSeconds_ = -1;
    bool open_ = false;
    bool holdsBack_ = false;  // the back key is ours while the card is up
    void HoldBack(bool hold);
};

}  // namespace zuli
