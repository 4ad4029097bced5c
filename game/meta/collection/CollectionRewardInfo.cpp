/*
 * Holds the common half of the reward panels: title, progress bar and claim button. A derived
 * panel calls ShowTitle and ShowBar with its own numbers and implements ClickReward, which the
 * button reaches through the listener added in Awake.
 */
#include "game/meta/collection/CollectionRewardInfo.h"

#include <algorithm>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/meta/collection/CollectionText.h"

namespace zuli {

void CollectionRewardInfo::OnCloned(const engine::CloneMap& map) {
    map.MapEach(TitleText, MainImg, BarImg, BarText, RewardText, RewardButton, RewardButtonText, AlarmImg);
}

void CollectionRewardInfo::Awake() {
    if (RewardButton) RewardButton->onClick.AddListener([this] { ClickReward(); });
}

// An unknown entry gets the unidentified caption even when nameKey is empty; a known one without a
// key shows the number alone.
void CollectionRewardInfo::ShowTitle(int number, bool known, std::string_view nameKey) {
    if (!TitleText) return;
    std::string title = CollectionText::Number(number);
    if (!known || !nameKey.empty()) {
        title += ' ';
        title += LocalString::Get(known ? nameKey : "text_submarine_unidentified");
    }
    TitleText->SetText(title);
}

void CollectionRewardInfo::ShowBar(int have, int need, bool ready) {
    if (BarText) BarText->SetText(CollectionText::CollectCount(have, need));
    // The fill stops at 1 while the text keeps the real count: 7 of 5 is a full bar. A need of 0
    // leaves it empty.
    if (BarImg) BarImg->SetFillAmount(need > 0 ? std::min(1.0f, static_cast<float>(have) / static_cast<float>(need)) : 0.0f);
    if (RewardButton) RewardButton->SetInteractable(ready);
    if (AlarmImg) AlarmImg->SetActive(ready);
}

}  // namespace zuli
