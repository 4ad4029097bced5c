/*
 * Fills and runs the popup at the end of a run. Set reads the totals from BattleManager and the
 * player, starts four count-up sequences and stores the two handlers. The coin bonus reaches
 * GrantDouble by one of two ways: from the rewarded button once its advertisement has closed with
 * a reward, or from AutoDouble when the coin count ends for a user without advertisements. Both
 * ways share isSetRemoveAds, which marks the bonus as taken, and coins_, the total last read by
 * Set, which decides how many icons fly.
 */
#include "game/run/Popup_Result.h"

#include <algorithm>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actors/IRunPlayer.h"
#include "game/frame/utilities/SB.h"
#include "game/frame/sound/SoundManager.h"
#include "game/online/ads/Global_InterstitialAD.h"
#include "game/online/ads/MobileAds.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "game/run/BattleManager.h"
#include "game/run/RunWiring.h"
#include "game/run/UICoinCollect.h"

namespace zuli {

namespace {

constexpr float kCountTime = 0.5f;
// The values index counts_ and shown_, which both hold four entries, so a new slot needs both
// arrays enlarged.
enum Slot { kScore, kFriend, kTreasure, kCoin };

// A null name means silence: CountUp passes one for the friend and treasure counts, which end
// without a sound.
void PlaySound(const char* name) {
    if (name && SoundManager::IsInstanceExists()) SoundManager::Instance().Play(name);
}

// Where an object's rectangle lies in the flying icons' space.
engine::Vector2 CentreIn(const UICoinCollect& collect, const engine::GameObject* of) {
    return collect.CentreOf(of ? of->GetComponent<engine::RectTransform>() : nullptr);
}

void ShowCount(engine::Text* label, int64_t value, bool grouped) {
    if (!label) return;
    if (grouped) label->SetText(SB::NumberStr(value));
    else label->SetText(std::to_string(value));
}

}  // namespace

// Copies only the references to other objects. Sequences, handlers, flags and the listener id
// start fresh, because they belong to the instance that made them: the lambdas set in Awake and
// CountUp capture that instance's this.
Popup_Result::Popup_Result(const Popup_Result& other)
    : UIPopupScale(other),
      HighImage(other.HighImage),
      Score(other.Score),
      Friend_(other.Friend_),
      Coin(other.Coin),
      Treasure_(other.Treasure_),
      textDouble(other.textDouble),
      uiCoinCollect(other.uiCoinCollect),
      rewarderAD(other.rewarderAD),
      okButton(other.okButton) {}

// After the copy the references still point into the source popup; each one goes through the map
// to find its counterpart. A new reference member must be added both here and in the copy
// constructor.
void Popup_Result::OnCloned(const engine::CloneMap& map) {
    UIPopupScale::OnCloned(map);
    HighImage = map.Map(HighImage);
    Score = map.Map(Score);
    Friend_ = map.Map(Friend_);
    Coin = map.Map(Coin);
    Treasure_ = map.Map(Treasure_);
    textDouble = map.Map(textDouble);
    uiCoinCollect = map.Map(uiCoinCollect);
    rewarderAD = map.Map(rewarderAD);
    okButton = map.Map(okButton);
}

void Popup_Result::Awake() {
    UIPopupScale::Awake();
    if (okButton) okListener_ = okButton->onClick.AddListener([this] { EventOkClick(); });
    BindRewarded();
}

// The reward is only noted when it is earned and is paid when the advertisement closes, so the
// icons and the new count start once the popup is back in view. Opening clears the note, so a
// reward from an earlier showing cannot carry over.
void Popup_Result::BindRewarded() {
    if (!rewarderAD) return;
    rewarderAD->OnAdOpening = [this](std::string_view, float) { hasReward = false; };
    rewarderAD->OnUserEarnedReward = [this](const services::AdReward*) { hasReward = true; };
    rewarderAD->OnAdsClosed = [this](std::string_view, float) {
        const bool rewarded = hasReward;
        hasReward = false;
        if (!rewarded || isSetRemoveAds) return;
        isSetRemoveAds = true;
        // One icon flies for every ten coins, so 250 coins send 25. The cap of 1 << 20 is applied
        // while the number is still 64 bits wide, so the cast to int cannot overflow.
        GrantDouble(uiCoinCollect ? CentreIn(*uiCoinCollect, &rewarderAD->gameObject()) : engine::Vector2{},
                    static_cast<int>(std::min<int64_t>(coins_ / 10, 1 << 20)));
    };
}

void Popup_Result::OnEnter() {
    if (rewarderAD) rewarderAD->gameObject().SetActive(true);
    isSetRemoveAds = false;
    removeAdsState = MobileAds::isRemoveAD();
    // Set ran before the popup was entered: the button follows the state just read.
    if (rewarderAD && removeAdsState) rewarderAD->gameObject().SetActive(false);
}

void Popup_Result::OnExit() {
    // Stopping the counts here keeps a coin count that is still running from going on to
    // AutoDouble after the popup has left.
    KillTweens();
    // An interstitial is due after every third result that gave no advertisement bonus.
    if (!isSetRemoveAds && !removeAdsState) Global_InterstitialAD::Instance().AdPlayCount += 1;
}

void Popup_Result::OnDestroy() { KillTweens(); }

void Popup_Result::KillTweens() {
    for (engine::Sequence& s : counts_) s.Kill();
    badge_.Kill();
}

void Popup_Result::Set(const IRunPlayer* player, OnMsgBoxEvent adCoin, OnMsgBoxEvent ok) {
    PlaySound("UI_Menu_Result");
    const BattleManager* battle = BattleManager::IsInstanceExists() ? &BattleManager::Instance() : nullptr;
    engine::TweenManager& tweens = engine().tweens();

    const int32_t score = battle ? battle->BattleScore.ToInt32() : 0;
    // The comparison is strict: with a high score of 1000, a run of exactly 1000 shows no badge.
    const bool record = battle && Decimal::FromInt(CurrentRunSetup().user.highScore) < battle->BattleScore;
    badge_.Kill();
    if (HighImage) {
        HighImage->gameObject().SetActive(record);
        if (record) {
            engine::Transform& t = HighImage->transform();
            // The sequence killed above may have stopped in the middle of its turn or bounce, so
            // the badge goes back to its rest pose before the new one starts.
            t.SetLocalEulerAngles({0, 0, 0});
            t.SetLocalScale({1, 1, 1});
            badge_ = tweens.CreateSequence();
            badge_.Append(tweens.LocalRotate(t, {0, 0, 360}, 0.3f));
            badge_.Append(tweens.Scale(t, 1.0f, 0.3f).From(engine::Vector3{3, 3, 3}).SetEase(engine::Ease::OutBounce));
            badge_.SetUpdate(true).SetLink(HighImage->gameObject());
        }
    }

    const int64_t friends = player ? static_cast<int64_t>(player->ListFriend().size()) : 0;
    const int64_t treasures = battle ? battle->BattleTreasure : 0;
    coins_ = battle ? battle->iBattleCoin : 0;
    if (textDouble) textDouble->SetActive(false);

    // With kCountTime at half a second, the score ends after 0.5 s, friends and coins after 1.0 s
    // and treasures after 1.2 s. Only the coin count has a follow-up.
    CountUp(kScore, Score, 0, score, true, "UI_Menu_Result_ScoreCount", nullptr);
    CountUp(kFriend, Friend_, 0.5f, friends, false, nullptr, nullptr);
    CountUp(kTreasure, Treasure_, 0.7f, treasures, true, nullptr, nullptr);
    CountUp(kCoin, Coin, 0.5f, coins_, true, "UI_Menu_Result_CoinCount", [this] { AutoDouble(); });

    // A run without coins has nothing to double.
    if (rewarderAD && (removeAdsState || coins_ <= 0)) rewarderAD->gameObject().SetActive(false);
    EventAdCoin = std::move(adCoin);
    EventOk = std::move(ok);

    // Once the bonus is taken the event is skipped, so the Set call that follows a doubling does
    // not report the same run again.
    if (!isSetRemoveAds && battle) {
        const RunSetup& setup = CurrentRunSetup();
        if (setup.analytics) {
            const AnalyticsParameter parameters[] = {
                {"uid", std::string_view(setup.user.uid)},
                {"score", static_cast<int64_t>(score)},
                {"score_rate", static_cast<double>(battle->GameAbility.fAddScoreRate)},
                {"coin", battle->iBattleCoin},
                {"goal", static_cast<int64_t>(battle->Analytics_Goal)},
                {"hit", static_cast<int64_t>(battle->Analytics_Hit)},
            };
            setup.analytics("stage_clear", parameters);
        }
    }
}

// Replaces whatever count the slot was running: it kills the old sequence, shows zero at once,
// waits for the delay, runs the number up and then calls done, if there is one. The sound is kept
// as a bare pointer, so callers must pass a string that outlives the sequence, such as a literal.
void Popup_Result::CountUp(int slot, engine::Text* label, float delay, int64_t value, bool grouped,
                           const char* sound, std::function<void()> done) {
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence& seq = counts_[static_cast<size_t>(slot)];
    seq.Kill();
    // The tween callbacks hold this reference into the member array, so the sequence must not
    // outlive the popup; KillTweens and the link to the game object see to that.
    float& shown = shown_[static_cast<size_t>(slot)];
    shown = 0;
    ShowCount(label, 0, grouped);
    seq = tweens.CreateSequence();
    if (delay > 0) seq.AppendInterval(delay);
    seq.Append(tweens.To([&shown] { return shown; },
                         [&shown, label, grouped](float v) {
                             shown = v;
                             ShowCount(label, static_cast<int64_t>(v), grouped);
                         },
                         static_cast<float>(value), kCountTime)
                   .SetEase(engine::Ease::Linear));
    // The float only drives the count; the last step shows the exact total.
    seq.AppendCallback([label, value, grouped, sound] {
        // A float holds whole numbers exactly only up to 16,777,216, so a total of 16,777,217
        // would otherwise end one short.
        ShowCount(label, value, grouped);
        PlaySound(sound);
    });
    if (done) seq.OnComplete(std::move(done));
    seq.SetUpdate(true).SetLink(gameObject());
}

void Popup_Result::AutoDouble() {
    // Runs each time the coin count completes, and the flag is raised before GrantDouble because
    // EventAdCoin can lead to Set, which starts that count again.
    if (!removeAdsState || isSetRemoveAds || coins_ <= 0) return;
    // The lower bound gives small totals an icon too: 7 coins divide to 0 and are raised to 1.
    const int icons = static_cast<int>(std::clamp<int64_t>(coins_ / 10, 1, 1 << 20));
    isSetRemoveAds = true;
    GrantDouble(uiCoinCollect ? CentreIn(*uiCoinCollect, okButton ? &okButton->gameObject() : nullptr)
                              : engine::Vector2{},
                icons);
}

void Popup_Result::GrantDouble(engine::Vector2 from, int icons) {
    if (uiCoinCollect && icons > 0) uiCoinCollect->AddCoins(from, icons, nullptr);
    if (rewarderAD) rewarderAD->gameObject().SetActive(false);
    // The run controller doubles its coins and shows this popup again: the counts run anew.
    if (EventAdCoin) EventAdCoin();
    // This comes after EventAdCoin because Set hides the label; shown earlier, it would vanish
    // again when the handler calls Set.
    if (textDouble) textDouble->SetActive(true);
}

void Popup_Result::EventAdCoinClick() {
    if (EventAdCoin) EventAdCoin();
}

void Popup_Result::EventOkClick() {
    // SetHide clears both handlers, so the OK handler is moved out first and called once the popup
    // is closing. It can then open another screen, and a second click finds nothing to call.
    OnMsgBoxEvent ok = std::move(EventOk);
    SetHide();
    if (ok) ok();
}

void Popup_Result::SetHide() {
    EventAdCoin = nullptr;
    EventOk = nullptr;
    ClosePopup(false);
}

void Popup_Result::OnClose() { ClosePopup(false); }

}  // namespace zuli
