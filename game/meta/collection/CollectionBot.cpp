/*
 * Fills the collection's bottom bar with the costume count, the score rate and the extra time.
 * InitData sets the fixed captions, gathers the numbers from the user save and the tables, and
 * hands them to SetData, which writes them to the widgets. Widgets that are not bound are skipped.
 */
#include "game/meta/collection/CollectionBot.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/meta/collection/CollectionState.h"
#include "game/meta/collection/CollectionText.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"

namespace zuli {

void CollectionBot::OnCloned(const engine::CloneMap& map) {
    map.MapEach(SubTitleText, BarImg, BarText, RateTitleText, RateText, SecTitleText, SecText);
}

void CollectionBot::InitData() {
    if (SubTitleText) SubTitleText->SetText(LocalString::Get("text_submarine_collect"));
    if (RateTitleText) RateTitleText->SetText(LocalString::Get("text_submarine_times"));
    if (SecTitleText) SecTitleText->SetText(LocalString::Get("text_addtime"));
    const AccountManager& account = AccountManager::Instance();
    const TableManager* tables = account.tables();
    // Without tables the bar shows neutral values: nothing collected, a rate of 1 ("x100%") and no
    // extra time ("+0.00").
    if (!tables) {
        SetData(0, 0, 1, 0);
        return;
    }
    const auto& save = account.UserData;
    // Counted as the slots show ownership: the first costume is everybody's without an item in the save.
    int owned = 0;
    // Walks the table rather than the save, so owned cannot exceed the total passed below.
    for (const auto& [id, row] : tables->costumelist.Data) owned += CollectionState::IsCostumeOwned(save, row) ? 1 : 0;
    SetData(static_cast<int>(tables->costumelist.Data.size()), owned,
            UserSave::GetCostumeRate(save, *tables), UserSave::GetCostumeAddTime(save, *tables));
}

void CollectionBot::SetData(int total, int owned, float rate, float addTime) {
    if (BarText) BarText->SetText(CollectionText::CollectCount(owned, total));
    // 5 of 20 fills 0.25; a total of 0 gives an empty bar instead of a division by zero.
    if (BarImg) BarImg->SetFillAmount(total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0.0f);
    if (RateText) RateText->SetText(CollectionText::Rate(rate));
    if (SecText) SecText->SetText(CollectionText::AddTime(addTime));
}

}  // namespace zuli
