/*
 * Switches the ranking popup between its world tab and its record tab. Opening the world tab fills
 * it at once from the ranking data the account manager holds, while the record tab first asks the
 * server for the history and is shown when the answer arrives. Both ways end in SetRankPopup,
 * which flips the tab buttons and fills the chosen tab.
 */
#include "game/meta/ranking/Popup_Rank.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/GlobalUtils.h"
#include "game/meta/CloneRefs.h"
#include "game/meta/ranking/Popup_RankMyInfo.h"
#include "game/meta/ranking/Popup_RankWorld.h"
#include "game/meta/ranking/SeasonText.h"
#include "game/online/account/AccountManager.h"

namespace zuli {

// RankType, the listener ids and life_ are left out on purpose of the list, so a clone starts with
// None, -1 and a life_ of its own. A shared life_ would keep the guard in ClickMyRank valid after
// one of the two popups was gone.
Popup_Rank::Popup_Rank(const Popup_Rank& other)
    : UIPopupScale(other),
      TitleText(other.TitleText),
      InfoText(other.InfoText),
      RankText(other.RankText),
      RecordText(other.RecordText),
      RankOn(other.RankOn),
      RankOff(other.RankOff),
      RecordOn(other.RecordOn),
      RecordOff(other.RecordOff),
      MyRank(other.MyRank),
      WorldRank(other.WorldRank),
      btnWorld(other.btnWorld),
      btnRecord(other.btnRecord) {}

// The copied pointers still aim at the source's objects until they are remapped. A new reference
// member has to be added here and in the copy constructor.
void Popup_Rank::OnCloned(const engine::CloneMap& map) {
    UIPopupScale::OnCloned(map);
    RemapRefs(map, TitleText, InfoText, RankText, RecordText, RankOn, RankOff, RecordOn, RecordOff, MyRank, WorldRank,
              btnWorld, btnRecord);
}

void Popup_Rank::Awake() {
    UIPopupScale::Awake();
    if (btnWorld) worldListener_ = btnWorld->onClick.AddListener([this] { ClickWorldRank(); });
    if (btnRecord) recordListener_ = btnRecord->onClick.AddListener([this] { ClickMyRank(); });
}

// The listeners capture this, so they must be gone before the popup is. An id of -1 means nothing
// was added.
void Popup_Rank::OnDestroy() {
    if (btnWorld && worldListener_ >= 0) btnWorld->onClick.RemoveListener(worldListener_);
    if (btnRecord && recordListener_ >= 0) btnRecord->onClick.RemoveListener(recordListener_);
    worldListener_ = recordListener_ = -1;
}

void Popup_Rank::OnEnter() {
    if (InfoText) InfoText->SetText(LocalString::Get("text_ranking_notice"));
    if (RankText) RankText->SetText(LocalString::Get("text_ranking"));
    if (RecordText) RecordText->SetText(LocalString::Get("text_record"));
}

bool Popup_Rank::Shows(const engine::Component* tab) const {
    return tab && tab->gameObject().activeSelf();
}

// A season that is not a whole number gives the title "Empty".
void Popup_Rank::SetWorldRankData() {
    RankType = eRankType::Rank;
    SetRankPopup(RankType);
    const std::optional<int> season = SeasonNumber(AccountManager::Instance().RankData.season);
    if (TitleText) TitleText->SetText(season ? GlobalUtils::GetYearWeek(*season) : std::string("Empty"));
}

// Any type other than Rank shows the record tab.
void Popup_Rank::SetRankPopup(eRankType type) {
    const bool world = type == eRankType::Rank;
    if (RankOn) RankOn->SetActive(world);
    if (RecordOff) RecordOff->SetActive(world);
    if (RankOff) RankOff->SetActive(!world);
    if (RecordOn) RecordOn->SetActive(!world);
    if (world) {
        if (MyRank) MyRank->gameObject().SetActive(false);
        if (WorldRank) {
            WorldRank->gameObject().SetActive(true);
            // SetData appends rows without clearing, so the old ones must go back first or the
            // list would show them twice.
            WorldRank->Release();
            WorldRank->SetData();
        }
    } else {
        if (MyRank) {
            MyRank->gameObject().SetActive(true);
            MyRank->SetMyRankInfo();
        }
        if (WorldRank) {
            WorldRank->Release();
            WorldRank->gameObject().SetActive(false);
        }
    }
}

void Popup_Rank::ClickWorldRank() {
    if (!Shows(WorldRank)) SetWorldRankData();
}

void Popup_Rank::ClickMyRank() {
    if (Shows(MyRank)) return;
    // The answer may come after the popup is destroyed; the weak pointer is checked before any
    // member is touched. A failed request brings back the world tab.
    AccountManager::Instance().RankHistorytoServer(
        [this, alive = std::weak_ptr<int>(life_)] {
            if (alive.expired()) return;
            RankType = eRankType::Record;
            SetRankPopup(RankType);
        },
        [this, alive = std::weak_ptr<int>(life_)] {
            if (alive.expired()) return;
            RankType = eRankType::Rank;
            SetRankPopup(RankType);
        });
}

void Popup_Rank::OnClose() {
    engine().log().Info("Close");
    if (WorldRank) WorldRank->Release();
    ClosePopup(false);
}

}  // namespace zuli
