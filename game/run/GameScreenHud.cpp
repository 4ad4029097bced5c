/*
 * Turns the state of a run into what the player sees: counters, looping effects, the count-in and
 * short notes over the course. Counters read their values from BattleManager when called, so
 * whoever changes a value must call the matching update. Notes come from HeadUPList, which hands
 * out inactive ones again before making more, and the overloads without a position place them
 * above the player. Each looping effect tags its tweens with its root object, and its close method
 * uses that tag to stop them. The count-in does more than display: its end is what starts the
 * game.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actors/PlayerObj.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/SB.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/run/BattleManager.h"
#include "game/run/DistanceSystem.h"
#include "game/run/FeverSystem.h"
#include "game/run/GameLabel.h"
#include "game/run/GameScreen.h"
#include "game/run/GoalRock.h"
#include "game/run/HeadUp.h"
#include "game/run/InGameBoosterSlot.h"
#include "game/run/ScreenEffectUI.h"
#include "game/run/SkillSlot.h"
#include "game/run/UICoinCollect.h"

// Display operations of the game screen: counters, effects, messages, notes, flying icons.
namespace zuli {
namespace {

// One entry for each count-in step. The loop in StartMsgStage counts to 4 by hand, so a change in
// length must be made there too.
constexpr const char* kCountIn[] = {"<color=#F3D11E>3</color>", "<color=#F3D11E>2</color>",
                                    "<color=#F3D11E>1</color>", "<color=#F3461E>GO!!!</color>"};
// Four steps of 0.5 seconds put the start of the game 2 seconds after the count-in begins.
constexpr float kCountInStep = 0.5f;
// Each text appears at 2.2 times its size and bounces down to 1.
constexpr float kCountInScale = 2.2f;
// In world units, before the giant factor in AbovePlayer.
constexpr float kPlayerNoteHeight = 3;
// Seconds a speed streak takes to cross the screen, and the added pace of the slower ones.
constexpr float kSpeedLineCross = 0.35f;
constexpr float kSpeedLineSpread = 0.06f;
// The goal celebration: its fade-in, and its sparks' twinkle (seconds, faintest alpha).
constexpr float kCelebrationFadeIn = 0.4f;
constexpr float kTwinkle = 0.3f;
constexpr float kTwinkleSpread = 0.08f;
constexpr float kTwinkleLow = 0.25f;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void GameScreen::UpdateCoin() {
    if (!CoinText) return;
    CoinText->SetText(SB::NumberStr(BattleManager::Instance().iBattleCoin));
}

void GameScreen::UpdateScore() {
    if (!ScoreText) return;
    BattleManager::Instance().BattleScore.FormatGrouped(text_);
    ScoreText->SetText(text_);
}

void GameScreen::UpdateScoreRate() {
    if (!ScoreRateText) return;
    // A hair above, so a rate like 1.15f (1.1499999...) shows 115, as the table means it.
    const double percent = static_cast<double>(BattleManager::Instance().GameAbility.fAddScoreRate) * 100.0;
    // Fractions are cut, not rounded: a rate of 1.129 shows x112%. The added thousandth only makes
    // up for float error.
    const int64_t whole = static_cast<int64_t>(std::floor(percent + 1e-3));
    ScoreRateText->SetText(SB::Str("x", whole, "%"));
}

void GameScreen::UpdateTreasure() {
    if (!TreasureText) return;
    TreasureText->SetText(SB::NumberStr(BattleManager::Instance().BattleTreasure));
}

void GameScreen::SetSpeedLineEffect() {
    if (!SpeedLine) return;
    SetShown(SpeedLine, true);
    // Each streak runs right to left across the screen again and again, each at its own pace,
    // starting from where it stands so the streaks stay spread out.
    engine::TweenManager& tweens = engine().tweens();
    // The loops never end by themselves, so a repeated call would otherwise leave two tweens
    // moving the same streak.
    tweens.Kill(SpeedLine);
    const engine::Transform& lines = SpeedLine->transform();
    const float half = UIMainRoot::ReferenceSize.x / 2;
    for (int i = 0; i < lines.childCount(); ++i) {
        auto* line = lines.GetChild(i).gameObject().GetComponent<engine::RectTransform>();
        if (!line) continue;
        // Half the screen plus half the streak, so a centred streak is fully out of sight at both
        // ends. With a half screen of 500 and a streak 200 wide, it runs from 600 to -600.
        const float reach = half + line->sizeDelta().x / 2;
        // The pace repeats every four streaks: 0.35, 0.41, 0.47 and 0.53 seconds.
        const float duration = kSpeedLineCross + kSpeedLineSpread * static_cast<float>(i % 4);
        // Read before the tween takes over the position, and clamped so the start time worked out
        // below stays between 0 and duration.
        const float x = std::clamp(line->anchoredPosition().x, -reach, reach);
        engine::Tween run = tweens
                                .To([line] { return line->anchoredPosition().x; },
                                    [line](float v) { line->SetAnchoredPosition({v, line->anchoredPosition().y}); },
                                    -reach, duration)
                                .From(reach)
                                .SetEase(engine::Ease::Linear)
                                .SetLoops(-1, engine::LoopType::Restart)
                                .SetTarget(SpeedLine)
                                .SetLink(*SpeedLine);
        // Turns the position into elapsed time: x at reach gives 0, x at 0 gives half the
        // duration, and x at -reach gives all of it.
        run.Goto((reach - x) / (2 * reach) * duration, true);
    }
}

void GameScreen::CloseSpeedLineEffect() {
    // Stopped before hiding, since the endless loops would otherwise go on moving hidden streaks.
    // The streaks stay where they stopped, and the next start picks them up from there.
    if (SpeedLine) engine().tweens().Kill(SpeedLine);
    SetShown(SpeedLine, false);
}

namespace {
// The tint's alpha of a celebration part (its own colour stays as the template made it), so it
// fades without being drawn at a new size each frame.
engine::Tween FadeTint(engine::TweenManager& tweens, engine::Graphic* g, float to, float duration) {
    // Reads the tint anew at each step and changes only its alpha. The tween returned has no
    // target or link yet; callers must set them, or Kill on the effect's root won't find it.
    return tweens.To([g] { return g->tint().a; },
                     [g](float a) {
                         engine::Color t = g->tint();
                         t.a = a;
                         g->SetTint(t);
                     },
                     to, duration);
}
}  // namespace

// The sound and the goal count lie outside the null test, so a goal is heard and counted even when
// the template has no celebration object.
void GameScreen::SetCelebrationEffect() {
    if (Celebration) {
        SetShown(Celebration, true);
        // The burst fades in; its sparks twinkle, each at its own pace, while the goal passes.
        engine::TweenManager& tweens = engine().tweens();
        tweens.Kill(Celebration);
        const engine::Transform& all = Celebration->transform();
        for (int i = 0; i < all.childCount(); ++i) {
            auto* g = all.GetChild(i).gameObject().GetComponent<engine::Graphic>();
            if (!g) continue;
            // A killed tween can leave a part half faded. Back at full alpha, each twinkle runs
            // between 1 and 0.25.
            g->SetTint(engine::Color::White());
            // The first child is the burst, which fades in once; the children after it are sparks
            // that loop. The order of children in the template therefore matters.
            if (i == 0) {
                FadeTint(tweens, g, 1, kCelebrationFadeIn).From(0).SetTarget(Celebration).SetLink(*Celebration);
                continue;
            }
            // Child 1 takes 0.38 seconds for one way, child 2 takes 0.46 and child 3 takes 0.30.
            const float period = kTwinkle + kTwinkleSpread * static_cast<float>(i % 3);
            engine::Tween twinkle = FadeTint(tweens, g, kTwinkleLow, period)
                                        .SetEase(engine::Ease::InOutQuad)
                                        .SetLoops(-1, engine::LoopType::Yoyo)
                                        .SetTarget(Celebration)
                                        .SetLink(*Celebration);
            // There and back takes two periods, so the sparks start at different points of it:
            // child 1 half a period in, child 2 one period in at its faintest, child 3 on its way
            // back, child 4 at the beginning.
            twinkle.Goto(period * static_cast<float>(i % 4) / 2, true);
        }
    }
    PlaySound("Eff_Goal");
    BattleManager::Instance().Analytics_Goal += 1;
}

void GameScreen::CloseCelebrationEffect() {
    if (Celebration) {
        // Stopped before the tints are restored, or a running tween would write its own alpha over
        // the white.
        engine().tweens().Kill(Celebration);
        const engine::Transform& all = Celebration->transform();
        for (int i = 0; i < all.childCount(); ++i)
            if (auto* g = all.GetChild(i).gameObject().GetComponent<engine::Graphic>()) g->SetTint(engine::Color::White());
    }
    SetShown(Celebration, false);
}

void GameScreen::SetFeverChargeEffect(bool on) { SetShown(feverChargeEffect, on); }

void GameScreen::StartMsgStage() {
    // Drops a count-in that is still running, so its end can't start the game a second time.
    countInSeq->Kill();
    // With no label there is nothing to count on, so the game starts at once and the run isn't
    // left waiting.
    if (!labelMsg) {
        BattleManager::Instance().StartGame();
        return;
    }
    engine::GameObject& label = labelMsg->gameObject();
    label.SetActive(true);
    labelMsg->SetText(kCountIn[0]);
    engine::TweenManager& tweens = engine().tweens();
    engine::Transform& t = label.transform();
    // Builds a fresh tween for each step. It captures local references, so it may be called only
    // inside this method, while the sequence is put together.
    auto pop = [&tweens, &t] {
        return tweens.Scale(t, engine::Vector3{1, 1, 1}, kCountInStep)
            .From(engine::Vector3{kCountInScale, kCountInScale, 1})
            .SetEase(engine::Ease::OutBounce);
    };
    engine::Text* text = labelMsg;
    engine::Sequence seq = tweens.CreateSequence();
    // The first text is already set above, so its pop needs no callback. Each later step changes
    // the text first and then pops it.
    seq.Append(pop());
    for (int i = 1; i < 4; ++i) {
        const char* next = kCountIn[i];
        seq.AppendCallback([text, next] { text->SetText(next); }).Append(pop());
    }
    seq.SetLink(gameObject()).OnComplete([this] {
        if (labelMsg) labelMsg->gameObject().SetActive(false);
        BattleManager::Instance().StartGame();
    });
    // Kept in the screen's handle so that leaving or destroying the screen kills it.
    static_cast<engine::TweenHandle&>(*countInSeq) = seq;
}

void GameScreen::EndMsgStage() {
    // An older message still waiting would hide the label when its 0.8 seconds are up, cutting the
    // new message short.
    if (msgRoutine) StopRoutine(msgRoutine);
    msgRoutine = StartRoutine(coEndMsg());
}

engine::Routine GameScreen::coEndMsg() {
    if (!labelMsg) co_return;
    labelMsg->gameObject().SetActive(false);
    labelMsg->gameObject().SetActive(true);
    // A count-in stopped in the middle of a pop can leave the label anywhere between 2.2 and 1 in
    // scale.
    labelMsg->gameObject().transform().SetLocalScale({1, 1, 1});
    labelMsg->SetText("<color=#F3D11E>Game Over</color>");
    co_await engine::WaitSeconds(0.8f);
    labelMsg->gameObject().SetActive(false);
    // Forgets the finished routine, so the next EndMsgStage has nothing to stop.
    msgRoutine = {};
}

engine::Vector2 GameScreen::WorldToCanvas(engine::Vector3 position) const {
    const engine::Camera fallback;
    // Without a render system, a default camera still gives a position to work with.
    const engine::Camera& camera = engine().render() ? engine().render()->camera() : fallback;
    const engine::Vector3 vp = camera.WorldToViewportPoint(position);
    const engine::Vector2 size = GameScreenCanvas ? GameScreenCanvas->size() : UIMainRoot::ReferenceSize;
    // Viewport coordinates run from 0 to 1 from a corner, while the result is measured from the
    // centre. On a canvas of 1000 by 600, a viewport point of (0.75, 0.5) becomes (250, 0).
    return {vp.x * size.x - size.x / 2, vp.y * size.y - size.y / 2};
}

// Returns an active note, or null if the prefab can't be made. A note is free again once it is
// inactive, so the list grows only to the largest number shown at the same time.
engine::GameObject* GameScreen::TakeHeadUp() {
    for (engine::GameObject* note : HeadUPList) {
        if (note && !note->isDestroyed() && !note->activeSelf()) {
            note->SetActive(true);
            return note;
        }
    }
    engine::GameObject* note = InstanceManager::Instance().GetFromResources(kHeadUpPath);
    if (!note) return nullptr;
    // Notes go under HeadUpList, or directly under the screen when the template has no such
    // object.
    note->transform().SetParent(HeadUpList ? &HeadUpList->transform() : &transform(), false);
    note->transform().SetLocalScale({1, 1, 1});
    note->SetActive(true);
    HeadUPList.push_back(note);
    return note;
}

void GameScreen::SetHeadUp(HeadUpType type, engine::Vector3 position, float value) {
    // Score notes need finished text and go through SetHeadUpText, so here they are passed over
    // without an error. Other unsupported types are logged.
    if (type == HeadUpType::Score) return;
    if (type != HeadUpType::AddTime && type != HeadUpType::DelTime && type != HeadUpType::Nice) {
        engine().log().Error("===================== SetHeadUp Errpr Type", static_cast<int32_t>(type));
        return;
    }
    engine::GameObject* note = TakeHeadUp();
    HeadUp* headUp = note ? note->GetComponent<HeadUp>() : nullptr;
    if (!headUp) {
        engine().log().Error("===================== SetHeadUp Error");
        // TakeHeadUp has already activated the note, so one that can't be filled is hidden again.
        if (note) note->SetActive(false);
        return;
    }
    if (engine::RectTransform* r = headUp->rect()) r->SetAnchoredPosition(WorldToCanvas(position));
    if (type == HeadUpType::Nice) {
        headUp->SetNice();
        return;
    }
    // Covers a note asked for before ResetHud has loaded the text.
    if (goalLine_.empty()) goalLine_ = LocalString::Get("text_goalLine");
    // Added time gets a plus sign in front. Lost time arrives negative and brings its own minus,
    // so -3 needs no prefix.
    if (type == HeadUpType::AddTime)
        text_ = SB::Str("+ ", value, goalLine_);
    else
        text_ = SB::Str(value, goalLine_);
    headUp->SetTime(type == HeadUpType::AddTime, text_);
}

// The counterpart of SetHeadUp for ready-made text: it accepts Score and logs any other type.
void GameScreen::SetHeadUpText(HeadUpType type, engine::Vector3 position, std::string_view text) {
    if (type != HeadUpType::Score) {
        engine().log().Error("===================== SetHeadUp Errpr Type", static_cast<int32_t>(type));
        return;
    }
    engine::GameObject* note = TakeHeadUp();
    HeadUp* headUp = note ? note->GetComponent<HeadUp>() : nullptr;
    if (!headUp) {
        engine().log().Error("===================== SetHeadUp Text Error");
        if (note) note->SetActive(false);
        return;
    }
    if (engine::RectTransform* r = headUp->rect()) r->SetAnchoredPosition(WorldToCanvas(position));
    headUp->SetScore(text);
}

namespace {
// A giant value of 2 raises the note from 3 to 6 units above the player. With no player, the note
// stands 3 units above the world origin.
engine::Vector3 AbovePlayer(const PlayerObj* player) {
    if (!player) return {0, kPlayerNoteHeight, 0};
    float up = kPlayerNoteHeight;
    if (player->bGiantOn()) up *= player->GetSkillTypeValue(SkillType::Skill_Giant);
    const engine::Vector3 p = player->transform().position();
    return {p.x, p.y + up, p.z};
}
}  // namespace

void GameScreen::SetHeadUp(HeadUpType type, float value) { SetHeadUp(type, AbovePlayer(player), value); }

void GameScreen::SetHeadUpText(HeadUpType type, std::string_view text) {
    SetHeadUpText(type, AbovePlayer(player), text);
}

void GameScreen::HidePlayerHeadUp() {
    if (PlayerHeadUp) PlayerHeadUp->Hide();
}

void GameScreen::ReleaseHeadUps() {
    // Keeps a count-in from starting the game after the player has left the run.
    countInSeq->Kill();
    // The player's own note is part of the template and is only hidden, while the pooled notes
    // below are destroyed.
    HidePlayerHeadUp();
    for (engine::GameObject* note : HeadUPList) {
        if (!note || note->isDestroyed()) continue;
        note->transform().SetParent(nullptr, false);
        engine().Destroy(*note);
    }
    // The destroyed notes must not stay in the list, where TakeHeadUp would look at them in the
    // next run.
    HeadUPList.clear();
}

void GameScreen::ResetHud() {
    // Fetched anew for each run, so notes follow the text that is current then.
    goalLine_ = LocalString::Get("text_goalLine");
    if (BoosterSlot_) BoosterSlot_->InitSlot();
    if (SkillSlot_) SkillSlot_->EmptyItemSlot();
}

namespace {
// Shared by both icon flights; the member pointer says which collector to use. With no screen or
// no collector, the callback runs at once, so whatever the caller does on arrival still happens.
void Collect(UICoinCollect* GameScreen::*which, engine::Vector3 position, int amount,
             std::function<void()> onCompleted) {
    GameScreen* screen = GameScreen::Instance();
    UICoinCollect* collect = screen ? screen->*which : nullptr;
    if (!collect) {
        if (onCompleted) onCompleted();
        return;
    }
    collect->AddCoins(screen->WorldToCanvas(position), amount, std::move(onCompleted));
}
}  // namespace

void GameScreen::ColliectTreasure(engine::Vector3 position, int amount, std::function<void()> onCompleted) {
    Collect(&GameScreen::treasureCollect, position, amount, std::move(onCompleted));
}

void GameScreen::ColliectSkillItem(engine::Vector3 position, int amount, std::function<void()> onCompleted) {
    Collect(&GameScreen::skillItemCollect, position, amount, std::move(onCompleted));
}

void GameScreen::ShowGameLabel(float x, float y, std::string_view text) { GameLabel::Create({x, y, 0}, text, 1); }

void GameScreen::PlaySound(std::string_view name) {
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play(name);
}

void GameScreen::ScreenEffect() { ScreenEffectUI::Create({0, 0, 0}, 0.5f); }

std::string_view GameScreen::LocalText(std::string_view key) {
    localText_ = LocalString::Get(key);
    return localText_;
}

// After copying, these pointers still name objects of the source, and each is replaced by its
// counterpart in the clone. Run-time members are left out; BgChange, for example, is looked up
// again by TakeScenery during loading.
void GameScreen::OnCloned(const engine::CloneMap& map) {
    CoinText = map.Map(CoinText);
    ScoreRateText = map.Map(ScoreRateText);
    ScoreText = map.Map(ScoreText);
    TreasureText = map.Map(TreasureText);
    labelMsg = map.Map(labelMsg);
    MoveRect = map.Map(MoveRect);
    FeverSystem_ = map.Map(FeverSystem_);
    BoosterSlot_ = map.Map(BoosterSlot_);
    DistanceSystem_ = map.Map(DistanceSystem_);
    GameScreenCanvas = map.Map(GameScreenCanvas);
    HeadUpList = map.Map(HeadUpList);
    PlayerHeadUp = map.Map(PlayerHeadUp);
    SkillSlot_ = map.Map(SkillSlot_);
    GoalRock_ = map.Map(GoalRock_);
    TreasureReward_ = map.Map(TreasureReward_);
    SpeedLine = map.Map(SpeedLine);
    Celebration = map.Map(Celebration);
    feverChargeEffect = map.Map(feverChargeEffect);
    treasureCollect = map.Map(treasureCollect);
    skillItemCollect = map.Map(skillItemCollect);
}

}  // namespace zuli
