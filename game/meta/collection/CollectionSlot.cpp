/*
 * Draws one entry of the collection list and reports taps on it. A Set...Slot call stores the type
 * and the table row, then ShowType picks the drawing method for that type, which reads the current
 * user save afresh. OnEnable runs the same path again, so a slot that already has a row catches up
 * with the save when it is shown. A tap sends the type and row id to onClick.
 */
#include "game/meta/collection/CollectionSlot.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/meta/collection/CollectionArt.h"
#include "game/meta/collection/CollectionColors.h"
#include "game/meta/collection/CollectionState.h"
#include "game/meta/collection/CollectionText.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"

namespace zuli {

namespace {

void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

// Grades outside 1 to 3 fall back to the plate that friends and treasures use.
const char* BackgroundOfGrade(int grade) {
    switch (grade) {
        case 1: return "Collection_Btn_Submarine_Normal";
        case 2: return "Collection_Btn_Submarine_Rare";
        case 3: return "Collection_Btn_Submarine_Epic";
        default: return "Collection_Btn_Friend";
    }
}

}  // namespace

// A grade outside 1 to 3 hides the three badges. The captions are set whatever the grade, and null
// objects or texts are skipped.
void ShowGrade(int grade, engine::GameObject* normal, engine::Text* normalText, engine::GameObject* rare,
               engine::Text* rareText, engine::GameObject* epic, engine::Text* epicText) {
    SetActive(normal, grade == 1);
    SetActive(rare, grade == 2);
    SetActive(epic, grade == 3);
    if (normalText) normalText->SetText(LocalString::Get("text_submarine_grade1"));
    if (rareText) rareText->SetText(LocalString::Get("text_submarine_grade2"));
    if (epicText) epicText->SetText(LocalString::Get("text_submarine_grade3"));
}

// The defaulted copy constructor copies these pointers as they are, so a new widget pointer
// belongs in this list too. The row pointers stay out: they point at table data, not at parts of
// the slot.
void CollectionSlot::OnCloned(const engine::CloneMap& map) {
    map.MapEach(TitleText, BaseBg, GradeGroup, GradeNormal, NormalText, GradeRare, RareText, GradeEpic, EpicText,
                Alarm, MainImg, Text, _checkImage, Btn);
}

void CollectionSlot::Awake() {
    if (Btn) listener_ = Btn->onClick.AddListener([this] { ClickSlot(); });
}

// A slot can be enabled before it has been given a row; there is nothing to draw then.
void CollectionSlot::OnEnable() {
    if (costumeTableData || friendTableData || treasureTableData) ShowType();
}

// Rows of the other kinds are not cleared here. CollectionType decides which row counts, so it has
// to be set before ShowType runs.
void CollectionSlot::SetSubMarineSlot(eCollectionType type, const costumeRow* row) {
    CollectionType = type;
    costumeTableData = row;
    ShowType();
}

void CollectionSlot::SetFriendSlot(eCollectionType type, const friendRow* row) {
    CollectionType = type;
    friendTableData = row;
    ShowType();
}

void CollectionSlot::SetTreasureSlot(eCollectionType type, const TreasureRow* row) {
    CollectionType = type;
    treasureTableData = row;
    ShowType();
}

// Clears the check mark first because ShowCostume is the one branch that sets it; a slot reused
// for a friend or treasure would otherwise keep it.
void CollectionSlot::ShowType() {
    SetActive(_checkImage, false);
    MaskColor = CollectionColors::kMask;
    switch (CollectionType) {
        case eCollectionType::SubMarine: ShowCostume(); break;
        case eCollectionType::Friend: ShowFriend(); break;
        case eCollectionType::Treasure: ShowTreasure(); break;
        case eCollectionType::None: break;
    }
}

// Also returns false when there is no MainImg. On failure the previous sprite and scale stay in
// place.
bool CollectionSlot::SetPicture(const std::string& path, float share) {
    if (!MainImg) return false;
    const engine::AssetSource* assets = engine().assets();
    // Without an asset source the check is skipped and the path is set unchecked.
    if (assets && !assets->Exists(path)) return false;
    MainImg->SetSpritePath(path);
    // Set on each success, since costumes use 1.0 and friends and treasures 0.7: a reused slot
    // must not keep the other scale.
    MainImg->transform().SetLocalScale({share, share, 1});
    return true;
}

// Shows grade and number for unowned costumes too; ownership changes the tint, the name and the
// background.
void CollectionSlot::ShowCostume() {
    const costumeRow* row = costumeTableData;
    if (!row) return;
    const auto& save = AccountManager::Instance().UserData;
    SetActive(Alarm, false);
    SetActive(GradeGroup, true);
    ShowGrade(row->grade, GradeNormal, NormalText, GradeRare, RareText, GradeEpic, EpicText);
    if (TitleText) TitleText->SetText(CollectionText::Number(row->Number));
    SetPicture(CollectionArt::CostumePicture(row->skin_res), 1.0f);
    const bool owned = CollectionState::IsCostumeOwned(save, *row);
    if (MainImg) MainImg->SetColor(owned ? engine::Color::White() : MaskColor);
    if (Text) Text->SetText(LocalString::Get(owned ? std::string_view(row->name_string) : "text_submarine_unidentified"));
    if (BaseBg) BaseBg->SetSpritePath(CollectionArt::Sprite(owned ? BackgroundOfGrade(row->grade) : "Collection_Blank"));
    // The check mark compares the row's id with the save's selected costume, whereas ownership
    // goes by costume_id.
    SetActive(_checkImage, row->id == UserSave::GetCostumeIdx(save));
}

// Identification and reward are separate: the first lifts the mask and reveals the name, the
// second lights the alarm once the rescue count is reached.
void CollectionSlot::ShowFriend() {
    const friendRow* row = friendTableData;
    if (!row) return;
    const auto& save = AccountManager::Instance().UserData;
    SetActive(Alarm, false);
    SetActive(GradeGroup, false);
    if (TitleText) TitleText->SetText(CollectionText::Number(row->Number));
    if (!SetPicture(CollectionArt::FriendPicture(row->friends_res), 0.7f))
        engine().log().Info("Error friendTableData.Number: ", row->Number, " Res ", row->friends_res);
    const bool identified = CollectionState::IsFriendIdentified(save, *row);
    if (MainImg) MainImg->SetColor(identified ? engine::Color::White() : MaskColor);
    if (Text) Text->SetText(LocalString::Get(identified ? std::string_view(row->name_string) : "text_submarine_unidentified"));
    if (BaseBg) BaseBg->SetSpritePath(CollectionArt::Sprite(identified ? "Collection_Btn_Friend" : "Collection_Blank"));
    SetActive(Alarm, CollectionState::CanClaimFriend(save, *row));
}

// Has three states: incomplete (masked), ready to assemble (unmasked with an alarm, but still
// unnamed on the blank background) and complete (unmasked on the friend plate).
void CollectionSlot::ShowTreasure() {
    const TreasureRow* row = treasureTableData;
    if (!row) return;
    const auto& save = AccountManager::Instance().UserData;
    SetActive(Alarm, false);
    SetActive(GradeGroup, false);
    if (TitleText) TitleText->SetText(CollectionText::Number(row->Number));
    if (!SetPicture(CollectionArt::TreasurePicture(row->treasure_res), 0.7f))
        engine().log().Info("Error treasureTableData.Number: ", row->Number, " Res ", row->treasure_res);
    const bool complete = CollectionState::IsTreasureComplete(save, *row);
    if (MainImg) MainImg->SetColor(complete ? engine::Color::White() : MaskColor);
    if (Text) {
        if (!complete) Text->SetText(LocalString::Get("text_submarine_unidentified"));
        else if (!row->name_string.empty()) Text->SetText(LocalString::Get(row->name_string));
    }
    if (BaseBg) BaseBg->SetSpritePath(CollectionArt::Sprite(complete ? "Collection_Btn_Friend" : "Collection_Blank"));
    // Must come after the tint above, which masks an incomplete treasure. With 10 pieces needed, 9
    // leave it masked and 10 turn it white and light the alarm.
    if (CollectionState::CanAssembleTreasure(save, *row)) {
        SetActive(Alarm, true);
        if (MainImg) MainImg->SetColor(engine::Color::White());
    }
}

// Does nothing without a handler, or when the row for the current type is missing, so the handler
// is not called with the placeholder id 0.
void CollectionSlot::ClickSlot() {
    if (!onClick) return;
    int id = 0;
    // Checks type and row together, since a reused slot may still hold a row of another kind.
    if (CollectionType == eCollectionType::SubMarine && costumeTableData) id = costumeTableData->id;
    else if (CollectionType == eCollectionType::Friend && friendTableData) id = friendTableData->id;
    else if (CollectionType == eCollectionType::Treasure && treasureTableData) id = treasureTableData->id;
    else return;
    onClick(CollectionType, id);
}

}  // namespace zuli
