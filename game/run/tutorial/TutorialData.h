#pragma once

#include <cstdint>
#include <string>

namespace zuli {

// The step kinds of the tutorial script.
enum class eTutorialType : int32_t {
    BossMove = 0,
    Talk = 1,
    UpDown = 2,
    GetCoin = 3,
    Friend = 4,
    Fever = 5,
    Goal = 6,
    Magnet = 7,
    ScreenEnd = 8,
    LobbyTalk = 9,
    LobbyClick = 10,
    Save = 11,
};

// One step of the tutorial script.
struct TutorialData {
    enum class Emotion : int32_t { idle = 0, happy = 1, power = 2, sad1 = 3, sad2 = 4 };
    static constexpr int kEmotionCount = 5;
    enum class WindowState : int32_t { none = 0, shake = 1 };

    struct TalkData {
        std::string talkText;  // a localisation key, or empty
        Emotion talkEmotion = Emotion::idle;
        WindowState talkWindow = WindowState::none;
    };

    int32_t Slot = 0;
    eTutorialType Type = eTutorialType::Talk;
    // The goal count, the height to reach, the click target or the progress to save.
    float Value = 0;
    TalkData StrKey;
    TalkData StrAfterKey;
    // Run distance between the step's object waves, world units.
    float Distance = 0;
    // The step's index in its slot, set when a lobby step is shown.
    int32_t TutorialIdx = 0;
    bool isCircle = true;
};

}  // namespace zuli
