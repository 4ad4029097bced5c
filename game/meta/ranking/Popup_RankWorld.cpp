/*
 * Shows the world ranking and loads further pages as the list is scrolled to its end. SetData
 * fills the header, the own row, the podium and the first rows; after that scrollbarCallBack
 * requests the next page and UpdateRank appends what arrived. GetServerData is the gate between
 * them: while it is true no page is asked for, either because one is on its way or because the
 * list is taken to be complete. Release gives the rows back and has to run before SetData fills
 * the tab again.
 */
#include "game/meta/ranking/Popup_RankWorld.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/SeasonCalendar.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/utilities/SB.h"
#include "game/meta/CloneRefs.h"
#include "game/meta/ranking/CostumePicture.h"
#include "game/meta/ranking/Popup_RankSlot.h"
#include "game/meta/ranking/SeasonText.h"
#include "game/online/account/AccountManager.h"

namespace zuli {

// The rows, the listener id, life_ and the loading state are not copied. A clone that shared rows_
// would return the same rows a second time, and GetServerData starts as true, so scrolling loads
// nothing until SetRank has run.
Popup_RankWorld::Popup_RankWorld(const Popup_RankWorld& other)
    : engine::Component(other),
      WeekInfo(other.WeekInfo),
      RankName1(other.RankName1),
      RankScore1(other.RankScore1),
      RankName2(other.RankName2),
      RankScore2(other.RankScore2),
      RankName3(other.RankName3),
      RankScore3(other.RankScore3),
      _Rank1(other._Rank1),
      _Rank2(other._Rank2),
      _Rank3(other._Rank3),
      ScrollRT(other.ScrollRT),
      Content(other.Content),
      MySlot(other.MySlot),
      MaxSlotCnt(other.MaxSlotCnt),
      MaxLoadSlotCnt(other.MaxLoadSlotCnt) {}

void Popup_RankWorld::OnCloned(const engine::CloneMap& map) {
    engine::Component::OnCloned(map);
    RemapRefs(map, WeekInfo, RankName1, RankScore1, RankName2, RankScore2, RankName3, RankScore3, _Rank1, _Rank2,
              _Rank3, ScrollRT, Content, MySlot);
}

void Popup_RankWorld::Awake() {
    if (ScrollRT)
        scrollListener_ = ScrollRT->onValueChanged.AddListener([this](engine::Vector2 p) { scrollbarCallBack(p); });
    // MaxSlotCnt must not be negative, as the cast would turn it into a huge size.
    rows_.reserve(static_cast<size_t>(MaxSlotCnt));
}

void Popup_RankWorld::OnDestroy() {
    if (ScrollRT && scrollListener_ >= 0) ScrollRT->onValueChanged.RemoveListener(scrollListener_);
    scrollListener_ = -1;
}

int Popup_RankWorld::RowCount() const { return static_cast<int>(rows_.size()); }

// Reads the account's ranking data as it stands and sends no request. The podium images are
// switched on first; SetRank then hides those without an entry or a picture.
void Popup_RankWorld::SetData() {
    for (engine::Image* podium : {_Rank1, _Rank2, _Rank3})
        if (podium) podium->gameObject().SetActive(true);
    if (ScrollRT) ScrollRT->SetVertical(true);
    const TavorneWebApi::RankingLoad_Response& data = AccountManager::Instance().RankData;
    if (WeekInfo) {
        const std::optional<int> season = SeasonNumber(data.season);
        WeekInfo->SetText(season ? WeekDatesText(*season) : std::string());
    }
    if (MySlot) MySlot->SetMyRankSlot(data.rank);
    SetRank(data);
}

// Fills the podium, then adds a row for every entry, the top three included. With two entries the
// third place gets an empty name, the score "0" and no swimmer.
void Popup_RankWorld::SetRank(const TavorneWebApi::RankingLoad_Response& data) {
    struct Place {
        engine::Text* name;
        engine::Text* score;
        engine::Image* swimmer;
    };
    const Place places[] = {{RankName1, RankScore1, _Rank1}, {RankName2, RankScore2, _Rank2}, {RankName3, RankScore3, _Rank3}};
    for (size_t i = 0; i < 3; ++i) {
        const Place& p = places[i];
        const bool has = i < data.top_100.size();
        std::string picture;
        if (has) {
            const TavorneWebApi::RankData& e = data.top_100[i];
            picture = CostumePicture(AccountManager::Instance().tables(), e.costume == 0 ? 1 : e.costume);
        }
        if (p.name) p.name->SetText(has ? data.top_100[i].name : std::string());
        if (p.score) p.score->SetText(has ? SB::NumberStr(data.top_100[i].score) : std::string("0"));
        if (p.swimmer) {
            p.swimmer->gameObject().SetActive(has && !picture.empty());
            if (!picture.empty()) p.swimmer->SetSpritePath(picture);
        }
    }
    for (size_t i = 0; i < data.top_100.size(); ++i) AddRow(data.top_100[i], static_cast<int>(i));
    // Vertical position 1 is the top of the list and 0 its end, where scrollbarCallBack starts
    // loading.
    if (ScrollRT) ScrollRT->SetNormalizedPosition({0, 1});
    // A full first page suggests that more follow. With 20 entries and a page size of 20,
    // NextSlotCnt becomes 40, the total expected after the next page; 13 entries leave loading
    // shut.
    if (static_cast<int>(data.top_100.size()) == MaxLoadSlotCnt) {
        NextSlotCnt = MaxLoadSlotCnt + static_cast<int>(data.top_100.size());
        GetServerData = false;
    } else {
        GetServerData = true;
    }
}

// Name, parent, scale and active state are set every time, so the row does not depend on the state
// it comes in. Without a template or a content parent no row is recorded.
void Popup_RankWorld::AddRow(const TavorneWebApi::RankData& entry, int index) {
    engine::GameObject* row = InstanceManager::Instance().GetFromResources(kSlotTemplate);
    if (!row || !Content) return;
    row->SetName(std::to_string(index));
    row->transform().SetParent(&Content->transform(), false);
    row->transform().SetLocalScale({1, 1, 1});
    row->SetActive(true);
    if (Popup_RankSlot* slot = row->GetComponent<Popup_RankSlot>()) slot->SetRankSlot(entry);
    rows_.push_back(row);
}

void Popup_RankWorld::scrollbarCallBack(engine::Vector2 position) {
    if (position.y > 0 || GetServerData) return;
    if (ScrollRT) ScrollRT->SetVertical(false);
    const int n = RowCount();
    if (MaxSlotCnt < n + MaxLoadSlotCnt) return;
    // Set before the request, so more scroll events at the end of the list do not ask for the same
    // page again, and a value set by the answer is not overwritten.
    GetServerData = true;
    // Ranks count from 1 and both ends are included: with 20 rows it asks for 21 to 40. With 80
    // rows, 80 + 20 does not exceed 100, so 81 to 100 is still requested.
    AccountManager::Instance().RankDatatoServer(
        n + 1, n + MaxLoadSlotCnt,
        [this, alive = std::weak_ptr<int>(life_)] {
            if (!alive.expired()) UpdateRank();
        },
        [this, alive = std::weak_ptr<int>(life_)] {
            // A failed page gives the list back its scrolling; the next pull asks again.
            if (alive.expired()) return;
            GetServerData = false;
            if (ScrollRT) ScrollRT->SetVertical(true);
        });
}

// Expects the account's list to hold the earlier pages as well as the new one, and adds just the
// entries past the rows shown: with 20 rows and 40 entries, indexes 20 to 39.
void Popup_RankWorld::UpdateRank() {
    const auto& top = AccountManager::Instance().RankData.top_100;
    for (size_t i = rows_.size(); i < top.size() && static_cast<int>(i) < MaxSlotCnt; ++i)
        AddRow(top[i], static_cast<int>(i));
    const int count = static_cast<int>(top.size());
    // Loading goes on while the total meets the expectation. 40 entries against 40 raise it to 60;
    // 33 against 40 mean the last page was short, and 100 reaches the limit.
    if (count < MaxSlotCnt && count == NextSlotCnt) {
        GetServerData = false;
        NextSlotCnt = MaxLoadSlotCnt + count;
    } else {
        GetServerData = true;
    }
    if (ScrollRT) ScrollRT->SetVertical(true);
}

void Popup_RankWorld::Release() {
    for (engine::Image* podium : {_Rank1, _Rank2, _Rank3})
        if (podium) podium->gameObject().SetActive(false);
    // Clearing the list after the return makes a second call harmless, as when the record tab has
    // released the rows and the popup is then closed.
    for (engine::GameObject* row : rows_) InstanceManager::Instance().Return(row);
    rows_.clear();
}

}  // namespace zuli
