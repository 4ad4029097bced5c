/*
 * Runs the friend panel, from showing a friend to claiming its reward. SetData stores the row and
 * draws the parts that depend on identification, then UpdateInfo draws the bar and the button from
 * the save. ClickReward sends the claim to the server; the answer is written into the save before
 * the panel is redrawn and onRewarded is told.
 */
#include "game/meta/collection/FriendInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameplayRows.h"
#include "game/frame/localisation/LocalString.h"
#include "game/meta/collection/CollectionArt.h"
#include "game/meta/collection/CollectionColors.h"
#include "game/meta/collection/CollectionState.h"
#include "game/meta/collection/CollectionText.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "game/online/web/WebApiManager.h"

namespace zuli {

// A null row is stored, which turns UpdateInfo and ClickReward into no-ops, but the widgets keep
// their last content.
void FriendInfo::SetData(const friendRow* row) {
    FriendTableData = row;
    if (!row) return;
    const auto& save = AccountManager::Instance().UserData;
    const bool identified = CollectionState::IsFriendIdentified(save, *row);
    ShowTitle(row->Number, identified, row->name_string);
    if (RewardText)
        RewardText->SetText(identified ? CollectionText::FriendReward(row->reward, row->reward_type)
                                       : LocalString::Get("text_submarine_unidentified"));
    // The panel's picture stands where the game would show the live friend.
    if (MainImg) {
        MainImg->SetSpritePath(CollectionArt::FriendPicture(row->friends_res));
        MainImg->SetColor(identified ? engine::Color::White() : CollectionColors::kModelMask);
    }
    if (RewardButtonText) RewardButtonText->SetText(LocalString::Get("text_collection_reward"));
    UpdateInfo();
}

// Kept apart from SetData so that a paid reward can refresh the count without redrawing title and
// picture.
void FriendInfo::UpdateInfo() {
    const friendRow* row = FriendTableData;
    if (!row) return;
    const auto& save = AccountManager::Instance().UserData;
    ShowBar(CollectionState::FriendCount(save, *row), row->count, CollectionState::CanClaimFriend(save, *row));
}

void FriendInfo::ClickReward() {
    const friendRow* row = FriendTableData;
    if (!row) return;
    AccountManager& account = AccountManager::Instance();
    // Asks the save again at the moment of the tap instead of relying on the button's state from
    // the last ShowBar.
    if (!CollectionState::CanClaimFriend(account.UserData, *row)) {
        engine().log().Info("획득 가능한 친구 보상이 없습니다.");
        return;
    }
    WebApiManager& api = WebApiManager::Instance();
    // Without a bound button the collect points are null.
    engine::Transform* from = RewardButton ? &RewardButton->transform() : nullptr;
    api.SetCollectPoint(from, from, from);
    engine::Logger* log = &engine().log();
    // Copied, because the panel may show another friend by the time the answer arrives; onRewarded
    // still gets the id that was claimed.
    const int friendId = row->id;
    api.FriednReward(
        TavorneWebApi::FriendReward_Request{friendId},
        [this, friendId](const TavorneWebApi::FriendReward_Response& answer) {
            // Must come first: UpdateInfo and the onRewarded handler read the save, and would
            // otherwise see the count from before the claim.
            UserSave::UpdateFriendData(AccountManager::Instance().UserData, answer);
            UpdateInfo();
            if (onRewarded) onRewarded(friendId);
        },
        [log] { log->Error("친구 보상 획득 실패하였습니다."); });
}

}  // namespace zuli
