/*
 * Turns a watched advertisement into one turn of the prize wheel and shows how many turns are left
 * and how long the next one is away. The advertisement's callbacks lead to TurnWheel, whose answer
 * updates the shared shop state, redraws the slot and then spins the wheel to the server's pie.
 * The wait lives in two places that must agree: NextTime holds the moment it ends, and the shop
 * state's `at` holds the seconds left and decides whether the slot is waiting.
 */
#include "game/meta/shop/UIShopSlot_RewardAD.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/SB.h"
#include "game/meta/shop/UIShopPage.h"
#include "game/meta/shop/UIShop_WheelSpinner.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "game/online/web/WebApiManager.h"

namespace zuli {

using TavorneWebApi::DailyReward_Response;

namespace {

// Whole seconds rounded up: the wait is not over while a part of a second is left.
int64_t WholeSeconds(double span) { return span > 0 ? static_cast<int64_t>(std::ceil(span - 1e-6)) : 0; }

}  // namespace

void UIShopSlot_RewardAD::OnCloned(const engine::CloneMap& map) {
    _count = map.Map(_count);
    _timer = map.Map(_timer);
    _rewarderAD = map.Map(_rewarderAD);
    _disable = map.Map(_disable);
}

void UIShopSlot_RewardAD::Awake() {
    if (!_rewarderAD) return;
    // Opening clears the flag, so a reward from an earlier advertisement cannot count for this
    // one.
    _rewarderAD->OnAdOpening = [this](std::string_view, float) { _hasReward = false; };
    _rewarderAD->OnUserEarnedReward = [this](const services::AdReward*) { _hasReward = true; };
    _rewarderAD->OnAdsClosed = [this](std::string_view, float) {
        // The flag is taken and cleared before the turn is asked for, so one reward gives one
        // turn; closing without a reward gives none.
        const bool rewarded = _hasReward;
        _hasReward = false;
        if (rewarded) TurnWheel();
    };
}

void UIShopSlot_RewardAD::OnEnable() { Refresh(); }

std::string UIShopSlot_RewardAD::TimerText(double seconds) {
    const long long total = WholeSeconds(seconds);
    char text[32];
    // Hours are not wrapped at a day. For 3661.2 seconds the total rounds up to 3662, shown as
    // 01:01:02.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

void UIShopSlot_RewardAD::Refresh() {
    const TavorneWebApi::AD_Data_Response& ad = UIShopPage::ShopInfo.ad_data;
    // The running countdown is stopped first, so that repeated refreshes never leave two of them
    // ticking.
    StopRoutine(countdown_);
    const bool waiting = ad.at > 0;
    if (_timer) {
        _timer->gameObject().SetActive(waiting);
        if (waiting) {
            _timer->SetText(TimerText(NextTime - engine().time().unscaledTime()));
            countdown_ = StartRoutine(Countdown());
        }
    }
    // With 5 turns a day and 3 views this shows 2; more views than turns show 0, not a negative
    // number.
    const int left = _gachaCount - ad.view_count;
    if (_count)
        _count->SetText(SB::FormatStr("{0} : {1}/{2}", LocalString::Get("text_shop_countdown"), left < 0 ? 0 : left,
                                      _gachaCount));
    const bool open = ad.view_count < _gachaCount && !waiting;
    if (_rewarderAD) _rewarderAD->gameObject().SetActive(open);
    if (_disable) _disable->SetActive(!open);
}

engine::Routine UIShopSlot_RewardAD::Countdown() {
    for (;;) {
        co_await engine::WaitSecondsRealtime(1.0f);
        const double span = NextTime - engine().time().unscaledTime();
        if (span <= 0) {
            // Cleared before Refresh, which would otherwise still see a wait and start another
            // countdown.
            UIShopPage::ShopInfo.ad_data.at = 0;
            Refresh();
            co_return;
        }
        if (_timer) _timer->SetText(TimerText(span));
        // Written back at each tick, so that a later Refresh sees the wait that remains: 4.3
        // seconds left are stored as 5.
        UIShopPage::ShopInfo.ad_data.at = WholeSeconds(span);
    }
}

void UIShopSlot_RewardAD::TurnWheel() {
    WebApiManager::Instance().Request_DailyReward([this](const DailyReward_Response& r) { OnTurn(r); });
}

void UIShopSlot_RewardAD::OnTurn(const DailyReward_Response& r) {
    TavorneWebApi::AD_Data_Response& ad = UIShopPage::ShopInfo.ad_data;
    ad.view_count = r.ad_data.view_count;
    ad.at = r.ad_data.at;
    // The server sends a span in seconds, and adding the engine's unscaled clock makes it a moment
    // the countdown can measure against.
    NextTime = engine().time().unscaledTime() + static_cast<double>(r.ad_data.at);
    Refresh();
    UIShopPage* page = UIShopPage::Instance;
    UIShop_WheelSpinner* wheel = page ? page->_wheelSpinner : nullptr;
    if (wheel) wheel->Show();
    // The server counts pies from 1 and the wheel from 0, so result 1 is pie 0, and result 0
    // becomes -1 and takes the branch without a spin.
    const int pie = r.result_id - 1;
    const int64_t coin = r.coin;
    const int32_t fcash = r.fcash;
    const int32_t pcash = r.pcash;
    WebApiManager& api = WebApiManager::Instance();
    // A pie the wheel does not have still pays: the prize is the server's, only the turn is lost.
    if (!wheel || pie < 0 || pie >= wheel->pieCount()) {
        engine().log().Error("PlayWheelSpinner: no pie ", r.result_id);
        api.ProcessUserData(coin, fcash, pcash);
        if (wheel) wheel->Close();
        return;
    }
    // Set before the spin starts. The amounts are captured as copies, because the answer is only a
    // reference here and the callback may run after it is gone.
    wheel->ActionSpinReward = [wheel, pie, coin, fcash, pcash] {
        WebApiManager& web = WebApiManager::Instance();
        web.ProcessCollectCoin(wheel->GetTagetPiePos_Coin(pie), coin);
        web.ProcessCollectDiamond(wheel->GetTagetPiePos_Diamond(pie), fcash, pcash);
    };
    wheel->PlayWheelSpinner(pie);
}

}  // namespace zuli
