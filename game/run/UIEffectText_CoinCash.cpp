/*
 * Shows a change of value as a signed number that sinks and fades, then hides its own object.
 * SetValue stops a running effect, rewinds it, writes the new difference and starts the move and
 * the fade together. The resting position is noted on the first change shown, and Rewind returns
 * to it both before a restart and at the end.
 */
#include "game/run/UIEffectText_CoinCash.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/frame/utilities/SB.h"

namespace zuli {
namespace {
const engine::Color kGain{0.36f, 1.0f, 0.42f, 1};
const engine::Color kLoss{1.0f, 0.27f, 0.22f, 1};
}  // namespace

void UIEffectText_CoinCash::Awake() {
    if (!label) label = gameObject().GetComponent<engine::Text>();
}

// Does nothing until SetValue has noted a resting position, as there is none to return to.
void UIEffectText_CoinCash::Rewind() {
    if (!based_) return;
    transform().SetLocalPosition(basePos_);
    if (label) label->SetColor(baseColor_);
}

void UIEffectText_CoinCash::SetValue(int64_t lastValue, int64_t currentValue) {
    if (lastValue == currentValue) return;
    seq->Kill();
    // Must come before the new start: a change arriving while the text has sunk halfway would
    // otherwise begin there with a faded colour.
    Rewind();
    if (!based_) {
        basePos_ = transform().localPosition();
        based_ = true;
    }
    const int64_t diff = currentValue - lastValue;
    const engine::Color color = diff >= 1 ? kGain : kLoss;
    baseColor_ = color;
    if (label) {
        // Only a gain needs a sign added, since a negative number brings its own: 100 to 150 gives
        // "+50", 150 to 100 gives "-50".
        text_ = diff >= 1 ? SB::FormatStr("+{0}", diff) : SB::FormatStr("{0}", diff);
        label->SetText(text_);
        label->SetColor(color);
    }
    gameObject().SetActive(true);
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence s = tweens.CreateSequence();
    // The goal is counted from the resting height, so repeated changes do not creep down: from y
    // 300 it ends at 250 every time.
    s.Append(tweens.LocalMoveY(transform(), basePos_.y - kMoveDown, kTime));
    if (engine::Text* text = label) {
        engine::Color clear = color;
        clear.a = 0;
        s.Join(tweens.To([text] { return text->color(); }, [text](engine::Color c) { text->SetColor(c); }, clear, kTime));
    }
    s.SetLink(gameObject()).OnComplete([this] {
        // Position and alpha are restored before hiding, so the object is ready when it is next
        // shown.
        Rewind();
        gameObject().SetActive(false);
    });
    *seq = s;
}

void UIEffectText_CoinCash::OnDestroy() { seq->Kill(); }

void UIEffectText_CoinCash::OnCloned(const engine::CloneMap& map) { label = map.Map(label); }

}  // namespace zuli
