#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "game/frame/popups/UIPopupScale.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zuli {

class UIButton_RewarderAD;

// The continue offer after the escape: more time for coins or for a rewarded advertisement,
// under a countdown that runs on unscaled time (the game stands still meanwhile). A tap
// anywhere shortens the countdown; when it runs out the run ends.
class Popup_Playon : public UIPopupScale {
public:
    using OnMsgBoxEvent = std::function<void()>;

    Popup_Playon() = default;
    Popup_Playon(const Popup_Playon& other);

    void Set(OnMsgBoxEvent pay, OnMsgBoxEvent item2, OnMsgBoxEvent close);
    void EventItem1Click();
    void EventItem2Click();
    void EventCloseClick();
    void OnMinusTime();
    void OnClose();
    void SetHide();
    // The application went to the background (true) or came back: the countdown holds.
    void OnApplicationPause(bool paused) { holdTimer = paused; }

    engine::Text* TitleText = nullptr;
    engine::Button* ItemObj_ = nullptr;
    engine::Text* MainText = nullptr;
    engine::Image* ItemCashImg1 = nullptr;
    engine::Image* ItemCashImg2 = nullptr;
    engine::Text* ItemText1 = nullptr;
    engine::Text* ItemText2 = nullptr;
    engine::Text* ItemTimeText1 = nullptr;
    engine::Text* ItemTimeText2 = nullptr;
    UIButton_RewarderAD* rewarderAD = nullptr;
    engine::Button* btnMinusTime = nullptr;  // the tap area behind the panel
    bool holdTimer = false;
    bool hasReward = false;
    OnMsgBoxEvent EventItemUse1, EventItemUse2, EventClose;
    engine::RoutineHandle coEnd;
    float fduration = 0;

    // The back key is the close button: the run ends.
    void OnAndroidEscape() override { EventCloseClick(); }
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Routine coEndProcess(int seconds);
    void ShowSeconds(int seconds);
    void BindRewarded();
    int listenPay_ = -1, listenTap_ = -1;
    bool countdownDue_ = false;  // Set ran while the popup was not yet active
};

}  // namespace zuli
