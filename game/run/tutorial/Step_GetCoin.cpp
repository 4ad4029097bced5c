/*
 * Counts events of the step's own kind and completes the step once the count reaches Data.Value;
 * the text is rebuilt after each counted event.
 */
#include "game/run/tutorial/Step_GetCoin.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/utilities/SB.h"

namespace zuli {

void Step_GetCoin::OnCloned(const engine::CloneMap& map) { text = map.Map(text); }

void Step_GetCoin::SetLoadData(const TutorialData& data, std::function<void()> callback) {
    Load(data, std::move(callback));
    count_ = 0;
    Refresh();
}

void Step_GetCoin::Refresh() {
    if (!text) return;
    text_ = LocalString::Get(Data.StrKey.talkText);
    // Only coin steps show a tally: with Value 5 and two coins counted, the format gets 2 and 5.
    if (Data.Type == eTutorialType::GetCoin) {
        text_ += "\n\n";
        text_ += SB::FormatStr(LocalString::Get("text_submarine_collectcount"), count_, static_cast<int>(Data.Value));
    }
    text->SetText(text_);
}

void Step_GetCoin::AddCnt(eTutorialType kind) {
    // With no callbackAction the event is dropped, so count_ and the text stay as they were.
    if (kind != Data.Type || !callbackAction) return;
    ++count_;
    Refresh();
    if (count_ < static_cast<int>(Data.Value)) return;
    Complete();
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play("Eff_Treasurebox_Item");
}

}  // namespace zuli
