/*
 * Watches the player's height through two phases: UpMode lasts until it reaches Data.Value,
 * DownMode until it is back at kBottom, and Done stops the checks. SetLoadData restarts the
 * phases, and Beckon gives the hand a different pulse in each. SetPlayArea supplies the scale that
 * turns a world height into cells.
 */
#include "game/run/tutorial/Step_UpDown.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/sound/SoundManager.h"

namespace zuli {

namespace {
// The height at the bottom that ends the step.
constexpr float kBottom = 1;

void PlayTaskSound() {
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play("Eff_Treasurebox_Item");
}
}  // namespace

void Step_UpDown::OnCloned(const engine::CloneMap& map) {
    text = map.Map(text);
    hand = map.Map(hand);
}

void Step_UpDown::SetLoadData(const TutorialData& data, std::function<void()> callback,
                              const engine::Transform* player) {
    Load(data, std::move(callback));
    player_ = player;
    mode_ = Mode::UpMode;
    if (text) text->SetText(LocalString::Get(data.StrKey.talkText));
    Beckon(1.2f, 1, 3);
}

void Step_UpDown::Beckon(float from, float to, float wait) {
    handLoop_.Kill();
    if (!hand) return;
    engine::Transform& t = hand->transform();
    t.SetLocalScale({from, from, 1});
    engine::TweenManager& tweens = engine().tweens();
    handLoop_ = tweens.CreateSequence();
    // The callback holds the hand's transform by reference, which is why the loop is linked to
    // hand below.
    handLoop_.Append(tweens.Scale(t, to, 1)).AppendInterval(wait).AppendCallback([&t, from] {
        t.SetLocalScale({from, from, 1});
    });
    handLoop_.SetLoops(1000).SetLink(*hand);
}

void Step_UpDown::Update() {
    if (!player_ || mode_ == Mode::Done) return;
    // With the default bottom of -3.6 and cell of 0.6, a player at y 0 is at height 6.
    const float y = (player_->position().y - bottom_) / cell_;
    if (mode_ == Mode::UpMode && y >= Data.Value) {
        mode_ = Mode::DownMode;
        if (text) text->SetText(LocalString::Get(Data.StrAfterKey.talkText));
        Beckon(1, 1.2f, 2);
        PlayTaskSound();
    } else if (mode_ == Mode::DownMode && y <= kBottom) {
        // Set before Complete, so a callback that loads this step again does not have its UpMode
        // overwritten.
        mode_ = Mode::Done;
        handLoop_.Kill();
        Complete();
        PlayTaskSound();
    }
}

void Step_UpDown::OnDisable() { handLoop_.Kill(); }

}  // namespace zuli
