/*
 * Plays two logos one after the other as a single tween sequence, then switches to the age screen.
 * OnLoading hides the logos, readies the one for the current language and builds the sequence,
 * then waits just one frame, so the screen is entered while the logos are still playing. The
 * sequence's completion calls NextScreen, and OnExit kills it, so a screen already left does not
 * trigger the switch.
 */
#include "game/meta/start/LogoScreen.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/screens/ScreenManager.h"

namespace zuli {

namespace {

engine::Tween FadeTo(engine::TweenManager& tweens, engine::Image* image, float alpha, float seconds) {
    return tweens.To([image] { return image->color(); }, [image](engine::Color c) { image->SetColor(c); },
                     engine::Color{1, 1, 1, alpha}, seconds);
}

// Sets plain white with the given alpha, so a tint on the image is lost; a null object or one
// without an image is left alone.
void SetAlpha(engine::GameObject* object, float alpha) {
    if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) image->SetColor({1, 1, 1, alpha});
}

}  // namespace

int LanguageVersionIndex() { return LocalString::lang == Language::ko ? 1 : 0; }

LogoScreen::LogoScreen(const LogoScreen& other) : ScreenBase(other), zuliRuvo(other.zuliRuvo), tavorne(other.tavorne) {}

void LogoScreen::OnCloned(const engine::CloneMap& map) {
    for (engine::GameObject*& logo : zuliRuvo)
        if (logo) logo = map.Map(logo);
    if (tavorne) tavorne = map.Map(tavorne);
}

engine::Routine LogoScreen::OnLoading() {
    for (engine::GameObject* logo : zuliRuvo)
        if (logo) logo->SetActive(false);
    if (tavorne) tavorne->SetActive(false);
    engine::GameObject* game = zuliRuvo[LanguageVersionIndex()];
    if (game) game->SetActive(true);
    SetAlpha(game, 0);
    SetAlpha(tavorne, 0);

    auto* gameImage = game ? game->GetComponent<engine::Image>() : nullptr;
    auto* makerImage = tavorne ? tavorne->GetComponent<engine::Image>() : nullptr;
    engine::TweenManager& tweens = engine().tweens();
    logoSeq_.Kill();
    logoSeq_ = tweens.CreateSequence();
    if (gameImage) {
        logoSeq_.Append(FadeTo(tweens, gameImage, 1, kFade));
        logoSeq_.AppendInterval(kHold);
        logoSeq_.Append(FadeTo(tweens, gameImage, 0, kFade));
    }
    // The second logo stays inactive until its turn, 2 seconds in after a game logo: 0.5 fading
    // in, 1 held, 0.5 fading out.
    logoSeq_.AppendCallback([this] {
        if (tavorne) tavorne->SetActive(true);
    });
    if (makerImage) {
        logoSeq_.Append(FadeTo(tweens, makerImage, 1, kFade));
        logoSeq_.AppendInterval(kHold);
        logoSeq_.Append(FadeTo(tweens, makerImage, 0, kFade));
    }
    logoSeq_.SetLink(gameObject()).OnComplete([this] { NextScreen(); });
    co_await engine::NextFrame();
}

void LogoScreen::HoldOnGameLogo() {
    // 0.5 + 1 / 2 = 1 second, the middle of the game logo's hold.
    logoSeq_.Goto(kFade + kHold / 2);
    logoSeq_.Pause();
}

void LogoScreen::OnExit() { logoSeq_.Kill(); }

void LogoScreen::NextScreen() { ScreenManager::Instance().Set(ScreenState::Age13); }

}  // namespace zuli
