#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/tween/Tween.h"
#include "game/frame/popups/UIPopupScale.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zuli {

class IRunPlayer;
class UICoinCollect;
class UIButton_RewarderAD;

// The run's result: score, companions, treasures and coins count up; the coins can be doubled
// once by a rewarded advertisement (granted at once for a user without advertisements); OK
// reports the run.
class Popup_Result : public UIPopupScale {
public:
    using OnMsgBoxEvent = std::function<void()>;

    Popup_Result() = default;
    Popup_Result(const Popup_Result& other);

    void Set(const IRunPlayer* player, OnMsgBoxEvent adCoin, OnMsgBoxEvent ok);
    void EventAdCoinClick();
    void EventOkClick();
    void OnClose();
    void SetHide();

    engine::Image* HighImage = nullptr;
    engine::Text* Score = nullptr;
    engine::Text* Friend_ = nullptr;
    engine::Text* Coin = nullptr;
    engine::Text* Treasure_ = nullptr;
    engine::GameObject* textDouble = nullptr;
    UICoinCollect* uiCoinCollect = nullptr;
    UIButton_RewarderAD* rewarderAD = nullptr;
    engine::Button* okButton = nullptr;
    bool hasReward = false;
    bool isSetRemoveAds = false;
    bool removeAdsState = false;
    OnMsgBoxEvent EventAdCoin, EventOk;

    // The back key does nothing here: the result is left only by OK.
    void OnAndroidEscape() override {}
    void OnEnter() override;
    void OnExit() override;
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void BindRewarded();
    void CountUp(int slot, engine::Text* label, float delay, int64_t value, bool grouped, const char* sound,
                 std::function<void()> done);
    void AutoDouble();
    void GrantDouble(engine::Vector2 from, int icons);
    void KillTweens();

    std::array<engine::Sequence, 4> counts_{};
    std::array<float, 4> shown_{};
    engine::Sequence badge_;
    int64_t coins_ = 0;
    int okListener_ = -1;
};

}  // namespace zuli
