/*
 * Shows one treasure with its collected pieces and asks the server to assemble it. SetData draws
 * what depends on the row and ends in UpdateInfo, which sets the picture's colour and the bar from
 * the save. ClickReward sends the request, and its answer updates the save, redraws the panel and
 * then informs the owner, in that order.
 */
#include "game/meta/collection/TreasureInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ProgressionRows.h"
#include "game/frame/localisation/LocalString.h"
#include "game/meta/collection/CollectionArt.h"
#include "game/meta/collection/CollectionColors.h"
#include "game/meta/collection/CollectionState.h"
#include "game/meta/collection/CollectionText.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "game/online/web/WebApiManager.h"

namespace zuli {

void TreasureInfo::SetData(const TreasureRow* row) {
    TreasureTableData = row;
    if (!row) return;
    const auto& save = AccountManager::Instance().UserData;
    const bool complete = CollectionState::IsTreasureComplete(save, *row);
    if (MainImg) {
        MainImg->SetSpritePath(CollectionArt::TreasurePicture(row->treasure_res));
        MainImg->transform().SetLocalScale({0.7f, 0.7f, 1});
    }
    ShowTitle(row->Number, complete, row->name_string);
    if (RewardText)
        RewardText->SetText(LocalString::Get(complete ? std::string_view(row->skill_desc) : "text_submarine_unidentified"));
    if (RewardButtonText) RewardButtonText->SetText(LocalString::Get("text_collection_assemble"));
    UpdateInfo();
}

void TreasureInfo::UpdateInfo() {
    const TreasureRow* row = TreasureTableData;
    if (!row) return;
    const auto& save = AccountManager::Instance().UserData;
    const bool complete = CollectionState::IsTreasureComplete(save, *row);
    if (MainImg) MainImg->SetColor(complete ? engine::Color::White() : CollectionColors::kTreasureMask);
    const bool ready = CollectionState::CanAssembleTreasure(save, *row);
    if (ready && MainImg) MainImg->SetColor(engine::Color::White());
    // A completed treasure shows a full bar whatever its piece count says: with a count of 5 and 3
    // pieces the bar gets 3 of 5, once completed 5 of 5. The mask above stays only while the
    // treasure is neither complete nor ready to assemble.
    ShowBar(complete ? row->count : CollectionState::TreasurePieces(save, *row), row->count, ready);
}

void TreasureInfo::ClickReward() {
    const TreasureRow* row = TreasureTableData;
    if (!row) return;
    const auto& save = AccountManager::Instance().UserData;
    // Tested before the pieces, so a completed treasure never leads to a second request, however
    // many pieces the save holds.
    if (CollectionState::IsTreasureComplete(save, *row)) {
        if (RewardButton) RewardButton->SetInteractable(false);
        return;
    }
    if (CollectionState::TreasurePieces(save, *row) < row->count) {
        engine().log().Info("획득 가능한 보물이 없습니다.");
        return;
    }
    engine::Logger* log = &engine().log();
    WebApiManager::Instance().TreasureComplete(
        TavorneWebApi::Treasrue_Request{row->id},
        [this](const TavorneWebApi::Treasrue_Response& answer) {
            // Comes first, since SetData and the owner's onCompleted both read the save and would
            // otherwise still find the treasure incomplete.
            UserSave::SetMakeTreasure(AccountManager::Instance().UserData, answer.treasure);
            // The panel shows what the answer completed.
            SetData(TreasureTableData);
            if (onCompleted) onCompleted(answer.treasure);
        },
        [log] { log->Error("보물 획득을 실패하였습니다."); });
}

}  // namespace zuli
