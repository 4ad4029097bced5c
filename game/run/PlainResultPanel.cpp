/*
 * Fills a plain result panel and hands the player's OK back to the caller. Show stores the
 * callback and activates the object; the button listener added in Awake then leads to
 * OnClickConfirm, which uses the callback up.
 */
#include "game/run/PlainResultPanel.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/LocalString.h"
#include "game/frame/SB.h"

namespace zuli {

// The callback and the listener id are left out, so a copy starts unconfirmed and adds its own
// listener in Awake.
PlainResultPanel::PlainResultPanel(const PlainResultPanel& other)
    : engine::Component(other),
      labelScore(other.labelScore),
      labelCoin(other.labelCoin),
      labelTreasure(other.labelTreasure),
      btnConfirm(other.btnConfirm) {}

void PlainResultPanel::OnCloned(const engine::CloneMap& map) {
    if (labelScore) labelScore = map.Map(labelScore);
    if (labelCoin) labelCoin = map.Map(labelCoin);
    if (labelTreasure) labelTreasure = map.Map(labelTreasure);
    if (btnConfirm) btnConfirm = map.Map(btnConfirm);
}

void PlainResultPanel::Awake() {
    if (btnConfirm) listener_ = btnConfirm->onClick.AddListener([this] { OnClickConfirm(); });
}

void PlainResultPanel::Show(int32_t score, int64_t coins, int32_t treasures, std::function<void()> onConfirm) {
    onConfirm_ = std::move(onConfirm);
    if (labelScore) {
        std::string text = LocalString::Get("text_score");
        text += "\n<size=64><color=#FFDF00>";
        text += SB::NumberStr(static_cast<int64_t>(score));
        text += "</color></size>";
        labelScore->SetText(text);
    }
    if (labelCoin) labelCoin->SetText(SB::NumberStr(coins));
    if (labelTreasure) labelTreasure->SetText(SB::NumberStr(static_cast<int64_t>(treasures)));
    gameObject().SetActive(true);
}

// Being active is not enough: after the OK the object stays active here, but the callback is gone
// and this turns false.
bool PlainResultPanel::shown() const { return gameObject().activeSelf() && onConfirm_ != nullptr; }

void PlainResultPanel::OnClickConfirm() {
    // The callback is taken out before it runs, so a second tap finds nothing and a callback that
    // calls Show again keeps its new handler.
    std::function<void()> confirm = std::move(onConfirm_);
    onConfirm_ = nullptr;
    if (confirm) confirm();
}

}  // namespace zuli
