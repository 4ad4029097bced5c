#pragma once

#include <array>
#include <string>

#include "engine/tween/Tween.h"
#include "game/frame/screens/ScreenBase.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace zuli {

// The animated title; a tap signs in (the platform account for a player who said to be 13 or
// older, else anonymously), logs in to the game server, loads the save and opens the lobby.
class TitleScreen : public ScreenBase {
public:
    TitleScreen() = default;
    TitleScreen(const TitleScreen& other);

    void OnGameStart();
    void LoginServer(const std::string& idToken);
    void GoLobby();
    void UserDataError();
    void ResetPlaterPrefs();
    void ResetTutoral();

    std::array<engine::GameObject*, 2> logoObj{};
    engine::GameObject* logoRoot = nullptr;
    engine::GameObject* startRoot = nullptr;
    engine::GameObject* connectingRoot = nullptr;
    engine::GameObject* ResetObject = nullptr;
    engine::GameObject* SaveObject = nullptr;
    engine::Button* btnStart = nullptr;  // the whole screen

    void Awake() override;
    engine::Routine OnLoading() override;
    void OnEnter() override;
    void OnExit() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Routine PlayMusic();
    void StartBlink();
    void ShowStart();
    void PreloadInterstitial();

    engine::Sequence logoSeq;
    engine::Tween logoBob_;
    engine::Tween startSeq;
    int adsListener_ = -1;
    // Answers of an attempt the player has given up on (the screen left) change nothing.
    int attempt_ = 0;
};

}  // namespace zuli
