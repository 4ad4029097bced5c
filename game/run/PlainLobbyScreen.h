#pragma once

#include "game/frame/screens/ScreenBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zuli {

// The lobby until the real one is built: the last run's totals and a start button.
class PlainLobbyScreen : public ScreenBase {
public:
    PlainLobbyScreen() = default;
    PlainLobbyScreen(const PlainLobbyScreen& other);

    void OnClickStart();

    engine::Button* btnStart = nullptr;
    engine::Text* labelLast = nullptr;

    // The last run's score and what it left on the balance (earned less spent), shown when the
    // lobby comes back.
    static void SetLastRun(int score, long long coins);

    void Awake() override;
    void OnEnter() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    int listener_ = 0;
};

}  // namespace zuli
