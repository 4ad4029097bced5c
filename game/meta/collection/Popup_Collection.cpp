/*
 * Runs a popup with costume, friend and treasure tabs over one shared list of slots. A tab setter
 * first asks OpenTab whether the tab changes, then fills the detail panel and calls SetScrollView,
 * which sorts the table's rows and writes them into reused slots. A tap on a slot comes back
 * through Select and swaps the panel only. When a panel reports a change the server accepted, the
 * callbacks wired in Awake redraw the slots, the bottom bar and the alarms from the user save.
 * CollectionType remembers the open tab, and entered_ and tutorialHeld_ make the lobby tutorial
 * wait for OnEnter.
 */
#include "game/meta/collection/Popup_Collection.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/meta/collection/CollectionBot.h"
#include "game/meta/collection/CollectionMenu.h"
#include "game/meta/collection/CollectionSlot.h"
#include "game/meta/collection/CollectionState.h"
#include "game/meta/collection/FriendInfo.h"
#include "game/meta/collection/SubMarineInfo.h"
#include "game/meta/collection/TreasureInfo.h"
#include "game/meta/lobby/LobbyTutorialHooks.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "game/online/analytics/AnalyticsManager.h"

namespace zuli {

namespace {

// May be null, so each caller tests it before reading a table.
const TableManager* Tables() { return AccountManager::Instance().tables(); }

// The rows of a table in Number order, equal numbers in table order.
template <class List>
auto SortedRows(const List& list) {
    using Row = std::remove_cvref_t<decltype(list.Data.begin()->second)>;
    // Holds pointers into the table instead of copies, so the result must not outlive the table's
    // data. The loop below binds by reference for the same reason: the address of a copied row
    // would dangle.
    std::vector<const Row*> rows;
    rows.reserve(list.Data.size());
    for (const auto& [id, row] : list.Data) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->Number < b->Number; });
    return rows;
}

// Stays silent when there is no SoundManager instance.
void Play(std::string_view sound) {
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play(sound);
}

// Sends one "collection" event with the user's uid and a single id. The name in param tells which
// kind of id it is: costume_id, friend_id or treasure_id.
void LogCollection(std::string_view param, int64_t id) {
    const std::string& uid = AccountManager::Instance().UserData.uid;
    const AnalyticsParameter parameters[] = {{"uid", std::string_view(uid)}, {param, id}};
    AnalyticsManager::Log("collection", parameters);
}

}  // namespace

// A reference to another object of the template has to be listed here as well as in the component
// registration, or a clone would keep the pointer that its default copy constructor took over.
void Popup_Collection::OnCloned(const engine::CloneMap& map) {
    UIPopupScale::OnCloned(map);
    map.MapEach(TitleKor, TitleEng, TitleJp, SubMarineMenu, FriendMenu, TreasureMenu, SubMarineInfo_, FriendInfo_,
                TreasureInfo_, ScrollRect_, Content, CollectionBot_, btnBack);
}

void Popup_Collection::Awake() {
    UIPopupScale::Awake();
    if (btnBack) btnBack->onClick.AddListener([this] { ClickBack(); });
    using C = ClickObject::eClickObject;
    if (btnBack) lobbytutorial::Target(C::Btn_Collection_Exit, &btnBack->gameObject());
    if (SubMarineInfo_ && SubMarineInfo_->ButtonEquip)
        lobbytutorial::Target(C::Btn_Collection_NewSubMarine_Ok, &SubMarineInfo_->ButtonEquip->gameObject());
    auto open = [this](eCollectionType type) {
        if (type == eCollectionType::SubMarine) SetSubMarine();
        else if (type == eCollectionType::Friend) SetFriend();
        else if (type == eCollectionType::Treasure) SetTreasure();
    };
    // A tap on a tab goes through the same setters the opener uses, so tapping the tab that is
    // already open changes nothing.
    for (CollectionMenu* menu : {SubMarineMenu, FriendMenu, TreasureMenu})
        if (menu) menu->onClick = open;
    if (SubMarineInfo_)
        SubMarineInfo_->onEquipped = [this](int costumeId) {
            // The save is written first, because CollectionUpdate below redraws from it and would
            // otherwise still show the old costume as worn.
            AccountManager::Instance().UserData.user_data.costume = costumeId;
            if (SetPlayerCostume) SetPlayerCostume(costumeId);
            CollectionUpdate();
            Play("UI_costume_Change_01");
            LogCollection("costume_id", costumeId);
        };
    if (FriendInfo_)
        FriendInfo_->onRewarded = [this](int friendId) {
            CollectionUpdate();
            Play("Eff_Sound_Rescue_Reward");
            LogCollection("friend_id", friendId);
        };
    if (TreasureInfo_)
        TreasureInfo_->onCompleted = [this](int treasureId) {
            GetTreasureUI(treasureId);
            CollectionUpdate();
            LogCollection("treasure_id", treasureId);
        };
}

void Popup_Collection::ShowTitles() {
    // One title for every language; the three stand ready for art with the name drawn in.
    const Language lang = LocalString::lang;
    if (TitleKor) TitleKor->SetActive(lang == Language::ko);
    if (TitleJp) TitleJp->SetActive(lang == Language::jp);
    // Takes every language besides ko and jp, so exactly one of the three titles is on.
    if (TitleEng) TitleEng->SetActive(lang != Language::ko && lang != Language::jp);
    if (SubMarineMenu) SubMarineMenu->SetData(eCollectionType::SubMarine, LocalString::Get("text_collection_submarine"));
    if (FriendMenu) FriendMenu->SetData(eCollectionType::Friend, LocalString::Get("text_collection_Friend"));
    if (TreasureMenu) TreasureMenu->SetData(eCollectionType::Treasure, LocalString::Get("text_collection_Treasure"));
}

void Popup_Collection::OnEnable() { ShowTitles(); }

// The popup is reused, so both flags must be back at false before the next opening. A hold still
// standing here, because the popup went away before OnEnter, is lifted without continuing the
// tutorial; otherwise it would stay on with nobody left to release it.
void Popup_Collection::OnDisable() {
    entered_ = false;
    if (tutorialHeld_) lobbytutorial::Hold(false);
    tutorialHeld_ = false;
}

// Locks vertical scrolling so that the targeted slot cannot be dragged from under the mask. Before
// OnEnter it only sets the hold, and ReleaseTutorial continues later; after OnEnter the tutorial
// goes on by itself 0.1 later.
void Popup_Collection::LeadTutorial() {
    if (ScrollRect_) ScrollRect_->SetVertical(false);
    // Placed during the pop-in, the mask would miss the slot it points at.
    if (!entered_) {
        lobbytutorial::Hold(true);
        tutorialHeld_ = true;
        return;
    }
    lobbytutorial::ContinueAfter(0.1f);
}

void Popup_Collection::ReleaseTutorial() {
    // Without a hold there is nothing to continue, so an ordinary opening does not push the
    // tutorial forward.
    if (!tutorialHeld_) return;
    tutorialHeld_ = false;
    lobbytutorial::Hold(false);
    lobbytutorial::ContinueAfter(0.1f);
}

void Popup_Collection::OnEnter() {
    // From here on LeadTutorial continues directly instead of holding.
    entered_ = true;
    ReleaseTutorial();
    ShowTitles();
    if (CollectionBot_) CollectionBot_->InitData();
    UpdateTabAlarm();
}

void Popup_Collection::OnExit() {}

void Popup_Collection::OnAndroidEscape() { engine().log().Info("Popup_Collection OnAndroidEscape"); }

// Returns true only when the tab really changes; the setters stop on false, which spares the list
// a refill and keeps its scroll position. The log line shows the tab being left, as it is written
// before the assignment.
bool Popup_Collection::OpenTab(eCollectionType type) {
    engine().log().Info("click ", static_cast<int>(CollectionType));
    if (CollectionType == type) return false;
    CollectionType = type;
    CollectionMenu* menus[] = {SubMarineMenu, FriendMenu, TreasureMenu};
    for (CollectionMenu* menu : menus) {
        if (!menu) continue;
        if (menu->CollectionType == type) menu->MenuOn();
        else menu->MenuOff(false);
    }
    return true;
}

void Popup_Collection::SetSubMarine() {
    if (!OpenTab(eCollectionType::SubMarine)) return;
    // Starts the panel on the costume being worn, the same one SetScrollView centres in the list.
    ClickSubMarineSlot(UserSave::GetCostumeIdx(AccountManager::Instance().UserData));
    SetScrollView();
}

void Popup_Collection::SetFriend() {
    if (!OpenTab(eCollectionType::Friend)) return;
    const TableManager* tables = Tables();
    // The panel starts with the first entry in the table's own order, while the list is sorted by
    // Number separately. An empty table leaves the panels as they are.
    if (tables && tables->friendlist.Data.size() > 0) ClickFriendSlot(tables->friendlist.Data.begin()->first);
    SetScrollView();
}

void Popup_Collection::SetTreasure() {
    if (!OpenTab(eCollectionType::Treasure)) return;
    const TableManager* tables = Tables();
    if (tables && tables->treasurelist.Data.size() > 0) ClickTreasireSlot(tables->treasurelist.Data.begin()->first);
    SetScrollView();
}

// At most one panel is active afterwards; a type without a panel, such as None, hides all three.
void Popup_Collection::ShowOnlyPanel(eCollectionType type) {
    if (SubMarineInfo_) SubMarineInfo_->gameObject().SetActive(type == eCollectionType::SubMarine);
    if (FriendInfo_) FriendInfo_->gameObject().SetActive(type == eCollectionType::Friend);
    if (TreasureInfo_) TreasureInfo_->gameObject().SetActive(type == eCollectionType::Treasure);
}

// The row is looked up before any panel is switched, so an unknown id leaves the present panel
// standing. The friend and treasure versions below keep the same order.
void Popup_Collection::ClickSubMarineSlot(int id) {
    const TableManager* tables = Tables();
    const costumeRow* row = tables ? tables->costumelist.GetRow(id) : nullptr;
    if (!row) return;
    ShowOnlyPanel(eCollectionType::SubMarine);
    if (SubMarineInfo_) SubMarineInfo_->SetData(row);
}

void Popup_Collection::ClickFriendSlot(int id) {
    const TableManager* tables = Tables();
    const friendRow* row = tables ? tables->friendlist.GetRow(id) : nullptr;
    if (!row) return;
    ShowOnlyPanel(eCollectionType::Friend);
    if (FriendInfo_) FriendInfo_->SetData(row);
}

void Popup_Collection::ClickTreasireSlot(int id) {
    const TableManager* tables = Tables();
    const TreasureRow* row = tables ? tables->treasurelist.GetRow(id) : nullptr;
    if (!row) return;
    ShowOnlyPanel(eCollectionType::Treasure);
    if (TreasureInfo_) TreasureInfo_->SetData(row);
}

// The type comes from the tapped slot and not from the open tab, since one slot serves all three
// tabs in turn.
void Popup_Collection::Select(eCollectionType type, int id) {
    if (type == eCollectionType::SubMarine) ClickSubMarineSlot(id);
    else if (type == eCollectionType::Friend) ClickFriendSlot(id);
    else if (type == eCollectionType::Treasure) ClickTreasireSlot(id);
}

// Null for an index outside the children, for a missing Content and for a child without the
// component, so callers can test the result alone.
CollectionSlot* Popup_Collection::SlotAt(int index) const {
    if (!Content || index < 0 || index >= Content->transform().childCount()) return nullptr;
    return Content->transform().GetChild(index).gameObject().GetComponent<CollectionSlot>();
}

// Fits the number of slots to the open tab, then binds row i of the sorted table to child i. Slots
// are added but never destroyed here: growing from 8 rows to 12 creates 4, and going back to 8
// only switches children 8 to 11 off.
void Popup_Collection::SetScrollView() {
    const TableManager* tables = Tables();
    if (!tables || !Content) return;
    size_t n = 0;
    if (CollectionType == eCollectionType::SubMarine) n = tables->costumelist.Data.size();
    else if (CollectionType == eCollectionType::Friend) n = tables->friendlist.Data.size();
    else if (CollectionType == eCollectionType::Treasure) n = tables->treasurelist.Data.size();
    const int count = static_cast<int>(n);

    while (Content->transform().childCount() < count) {
        engine::GameObject* slot = InstanceManager::Instance().GetFromResources(CollectionSlot::kTemplatePath);
        if (!slot) {
            engine().log().Error("Popup_Collection: no ", CollectionSlot::kTemplatePath);
            // The child count would never reach the goal without a template, so the loop has to
            // end here. The rows beyond the existing slots are then skipped, because SlotAt
            // returns null for them.
            break;
        }
        slot->SetName(std::to_string(Content->transform().childCount()));
        slot->transform().SetParent(&Content->transform(), false);
        slot->transform().SetLocalScale({1, 1, 1});
        // Wired once, at creation; a slot reused for another tab reports its new type and id
        // through the same handler.
        if (CollectionSlot* s = slot->GetComponent<CollectionSlot>())
            s->onClick = [this](eCollectionType type, int id) { Select(type, id); };
    }
    for (int i = 0; i < Content->transform().childCount(); ++i) Content->transform().GetChild(i).gameObject().SetActive(i < count);
    // Must come before the centring at the end, which it would otherwise undo.
    if (ScrollRect_) ScrollRect_->SetNormalizedPosition({0, 1});

    // Only the costume branch sets this, so friends and treasures keep the position set above.
    const CollectionSlot* current = nullptr;
    if (CollectionType == eCollectionType::SubMarine) {
        const int costume = UserSave::GetCostumeIdx(AccountManager::Instance().UserData);
        const auto rows = SortedRows(tables->costumelist);
        // The step that teaches wearing a new costume points at the tutorial's costume, held in view.
        const bool leading = lobbytutorial::Shown() && costume != lobbytutorial::kCostume;
        for (size_t i = 0; i < rows.size(); ++i)
            if (CollectionSlot* s = SlotAt(static_cast<int>(i))) {
                s->SetSubMarineSlot(CollectionType, rows[i]);
                if (rows[i]->id == costume) current = s;
                if (leading && rows[i]->costume_id == lobbytutorial::kCostume && s->Btn)
                    lobbytutorial::Target(ClickObject::eClickObject::Btn_Collection_NewSubMarine, &s->Btn->gameObject());
            }
        // Returns before the centring, which would move the list and unlock the scrolling that
        // LeadTutorial has just locked.
        if (leading) {
            LeadTutorial();
            return;
        }
    } else if (CollectionType == eCollectionType::Friend) {
        const auto rows = SortedRows(tables->friendlist);
        for (size_t i = 0; i < rows.size(); ++i)
            if (CollectionSlot* s = SlotAt(static_cast<int>(i))) s->SetFriendSlot(CollectionType, rows[i]);
    } else if (CollectionType == eCollectionType::Treasure) {
        const auto rows = SortedRows(tables->treasurelist);
        for (size_t i = 0; i < rows.size(); ++i)
            if (CollectionSlot* s = SlotAt(static_cast<int>(i))) s->SetTreasureSlot(CollectionType, rows[i]);
    }
    if (current) {
        CenterOn(*current);
        if (ScrollRect_) ScrollRect_->SetVertical(true);
    }
}

void Popup_Collection::CenterOn(const CollectionSlot& slot) {
    if (!ScrollRect_ || !Content) return;
    // The slots may have just been created or switched on, so their positions and the content
    // height are only current after a rebuild.
    engine::LayoutGroup::Rebuild(*Content);
    const auto* slotRect = slot.gameObject().GetComponent<engine::RectTransform>();
    engine::RectTransform* view = ScrollRect_->viewport();
    if (!slotRect || !view) return;
    // Distances from the container's top, which is its origin (pivot at the top).
    const float d = -(slotRect->anchoredPosition().y - slotRect->size().y * (slotRect->pivot().y - 0.5f));
    const float h = view->size().y;
    // The scroll offset is the slot's centre less half the view, kept within the content. With a
    // slot at y -900, pivot 0.5, a view of 1000 and content of 3000, d is 900, the range 2000 and
    // the offset 400. Content shorter than the view would give a negative range, which std::clamp
    // must not get as its upper bound; the max makes it 0 and the list stays at the top.
    const float range = std::max(0.0f, Content->size().y - h);
    // Stops leftover movement, which could carry the list away from the position set next.
    ScrollRect_->StopMovement();
    Content->SetAnchoredPosition({Content->anchoredPosition().x, std::clamp(d - h / 2, 0.0f, range)});
}

// Keeps the rows, their order and the scroll position, and only has the slots show their state
// again. Inactive slots are passed over, as they may still hold rows of a longer tab.
void Popup_Collection::CollectionUpdate() {
    if (Content)
        for (int i = 0; i < Content->transform().childCount(); ++i)
            if (Content->transform().GetChild(i).gameObject().activeSelf())
                if (CollectionSlot* s = SlotAt(i)) s->ShowType();
    if (CollectionBot_) CollectionBot_->InitData();
    UpdateTabAlarm();
}

void Popup_Collection::UpdateTabAlarm() {
    const TableManager* tables = Tables();
    const auto& save = AccountManager::Instance().UserData;
    // The costume tab has no alarm of its own; the other two light up when a reward can be
    // claimed, and stay dark without tables.
    if (SubMarineMenu) SubMarineMenu->SetAlarm(false);
    if (FriendMenu) FriendMenu->SetAlarm(tables && CollectionState::AnyFriendReward(save, *tables));
    if (TreasureMenu) TreasureMenu->SetAlarm(tables && CollectionState::AnyTreasureReward(save, *tables));
}

void Popup_Collection::GetTreasureUI(int id) {
    if (ShowTreasure) ShowTreasure(id);
}

void Popup_Collection::ClickBack() { OnClose(); }

void Popup_Collection::OnClose() {
    engine().log().Info("Close");
    // OpenTab refuses the tab it already knows, so without this reset a reopened popup would skip
    // filling its list when the lobby calls SetSubMarine.
    CollectionType = eCollectionType::None;
    ClosePopup(false);
}

}  // namespace zuli
