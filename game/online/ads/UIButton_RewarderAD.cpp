#include "game/online/ads/UIButton_RewarderAD.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/online/ads/MobileAds.h"
#include "game/online/ads/MobileAds_Rewarded.h"

namespace zuli {

UIButton_RewarderAD::UIButton_RewarderAD() = default;

UIButton_RewarderAD::UIButton_RewarderAD(const UIButton_RewarderAD& other)
    : engine::Component(other), _adUnitID(other._adUnitID), _autoLoadAD(other._autoLoadAD),
      _autoAddListeneronClick(other._autoAddListeneronClick), _wait(other._wait),
      _freeObject(other._freeObject), _adObject(other._adObject) {}

UIButton_RewarderAD::~UIButton_RewarderAD() { self_.reset(); }

namespace {

using Weak = std::weak_ptr<UIButton_RewarderAD*>;

// Runs action on the game thread while the button is alive; any thread.
void OnMain(const Weak& weak, std::function<void(UIButton_RewarderAD&)> action) {
    MainThreadQueue::AddJob([weak, action = std::move(action)] {
        if (auto self = weak.lock()) action(**self);
    });
}

}  // namespace

void UIButton_RewarderAD::Awake() {
    self_ = std::make_shared<UIButton_RewarderAD*>(this);
    _button = gameObject().GetComponent<engine::Button>();
    if (_button && _autoAddListeneronClick) _button->onClick.AddListener([this] { OnClick_ShowRewardedAD(); });
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (_wait) _wait->SetActive(false);
    if (MobileAds::isRemoveAD()) return;
    if (!MobileAds::isInitialized()) {
        engine().log().Error("UIButton_RewarderAD: MobileAds is not initialized : ", _adUnitID);
        if (_button) _button->SetInteractable(false);
        if (_canvasGroup) _canvasGroup->SetAlpha(0.5f);
        return;
    }
    if (_autoLoadAD) LoadRewardedAdAsnc();
}

void UIButton_RewarderAD::OnEnable() {
    const bool free = MobileAds::isRemoveAD();
    if (_freeObject) _freeObject->SetActive(free);
    if (_adObject) _adObject->SetActive(!free);
    if (free) {
        ShowButton(true);
        return;
    }
    if (!MobileAds::isInitialized()) return;
    // The button went away before its reload after a close came due (the replacement waits in
    // the pool), or it was made before the service was ready (a pooled popup): load now
    // rather than leave the button without an ad for the rest of the session.
    if (reloadDue_ || (_autoLoadAD && !_rewardedAD)) LoadRewardedAdAsnc();
}

void UIButton_RewarderAD::OnDestroy() {
    self_.reset();
    _rewardedAD.reset();
}

void UIButton_RewarderAD::OnCloned(const engine::CloneMap& map) {
    _wait = map.Map(_wait);
    _freeObject = map.Map(_freeObject);
    _adObject = map.Map(_adObject);
}

void UIButton_RewarderAD::LoadRewardedAdAsnc() {
    reloadDue_ = false;
    if (MobileAds::isRemoveAD() || (_rewardedAD && _rewardedAD->IsLoaded())) {
        ShowButton(true);
        return;
    }
    const std::string id = MobileAds::SlotId(_adUnitID);
    if (id.empty()) {  // a slot the settings do not know: logged, and nothing to show
        _rewardedAD.reset();
        ShowButton(false);
        return;
    }
    _rewardedAD = MobileAds_Rewarded::GetNewAds(id);

    // These run on the service's thread: they log there and hand the rest to the game thread,
    // the screen's callbacks included (the screens are not safe to touch from another thread).
    engine::Logger* log = &engine().log();
    const Weak weak = self_;
    auto ready = [weak](bool value) { OnMain(weak, [value](UIButton_RewarderAD& b) { b.ApplyReady(value); }); };
    services::AdEvents hooks;
    hooks.loaded = [ready] { ready(true); };
    hooks.failedToLoad = [ready, log, id](std::string_view) {
        log->Info("광고 로딩에 실패했습니다. ", id);
        ready(false);
    };
    hooks.failedToShow = [ready, log, id](std::string_view) {
        log->Info("광고 출력에 실패했습니다. ", id);
        ready(false);
    };
    hooks.opening = [weak, log] {
        log->Info("광고 열고 있습니다.");
        OnMain(weak, [](UIButton_RewarderAD& b) {
            if (b.OnAdOpening) b.OnAdOpening("", 0);
        });
    };
    hooks.closed = [weak, id] {
        OnMain(weak, [id](UIButton_RewarderAD& b) { b.OnClosed(id); });
    };
    hooks.earnedReward = [weak, log](const services::AdReward& reward) {
        log->Info("광고 보상을 지급합니다. ", reward.type, ",", reward.amount, " ::: Reward");
        OnMain(weak, [reward](UIButton_RewarderAD& b) {
            if (b.OnUserEarnedReward) b.OnUserEarnedReward(&reward);
        });
    };
    _rewardedAD->SetHooks(std::move(hooks));

    // Checked after the hooks are in place, so a pooled ad that loads meanwhile is not missed.
    if (_rewardedAD->IsLoaded()) {
        ShowButton(true);
        return;
    }
    ShowButton(false);
    _rewardedAD->RequestAd();
}

void UIButton_RewarderAD::OnClosed(const std::string& id) {
    if (OnAdsClosed) OnAdsClosed("", 0);
    engine().log().Info("광고를 닫습니다. ", id, " ::: OnAdClosed");
    ShowButton(false);
    MobileAds_Rewarded::PreloadAds(id);
    reloadDue_ = true;
    // On unscaled time: the game's time scale is 0 while the ad was up, and may still be.
    if (isActiveAndEnabled()) StartRoutine(ReloadLater());
}

engine::Routine UIButton_RewarderAD::ReloadLater() {
    co_await engine::WaitSecondsRealtime(kReloadSeconds);
    if (reloadDue_) LoadRewardedAdAsnc();
}

void UIButton_RewarderAD::OnClick_ShowRewardedAD() {
    if (!MobileAds::isRemoveAD()) {
        if (_rewardedAD) {
            _rewardedAD->ShowAd();
        } else {
            engine().log().Info("보상형 광고 로드 실패");
        }
        return;
    }
    if (OnUserEarnedReward) OnUserEarnedReward(nullptr);
    if (OnAdsClosed) OnAdsClosed("", 0);
}

void UIButton_RewarderAD::ShowButton(bool ready) {
    OnMain(self_, [ready](UIButton_RewarderAD& b) { b.ApplyReady(ready); });
}

void UIButton_RewarderAD::ApplyReady(bool ready) {
    if (_wait) _wait->SetActive(!ready);
    if (_button) _button->SetInteractable(ready);
    if (_canvasGroup) _canvasGroup->SetAlpha(ready ? 1.0f : 0.5f);
}

}  // namespace zuli
