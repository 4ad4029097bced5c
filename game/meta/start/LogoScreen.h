#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "game/frame/screens/ScreenBase.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zuli {

// The game's logo (a version for Korean, one for the other languages), then the maker's; then
// the age screen. Five seconds in all; the screen enters at once and the logos play on.
class LogoScreen : public ScreenBase {
public:
    static constexpr float kFade = 0.5f;
    static constexpr float kHold = 1.0f;

    LogoScreen() = default;
    LogoScreen(const LogoScreen& other);

    void NextScreen();
    // For pictures: the sequence held where the game logo is fully shown.
    void HoldOnGameLogo();

    std::array<engine::GameObject*, 2> zuliRuvo{};
    engine::GameObject* tavorne = nullptr;

    engine::Routine OnLoading() override;
    void OnExit() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Sequence logoSeq_;
};

// Index 1 of a picture pair is the Korean version, 0 every other language's.
int LanguageVersionIndex();

}  // namespace zuli
