/*
 * Fills the costume panel from one table row and the user save, and sends the equip request.
 * SetData keeps the row, and ClickSubMarine works on that kept row when the button is pressed. The
 * new costume is not written to the save here: after the server's answer the panel calls
 * onEquipped, and its owner applies the change.
 */
#include "game/meta/collection/SubMarineInfo.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ProgressionRows.h"
#include "game/frame/localisation/LocalString.h"
#include "game/meta/collection/CollectionArt.h"
#include "game/meta/collection/CollectionColors.h"
#include "game/meta/collection/CollectionSlot.h"
#include "game/meta/collection/CollectionState.h"
#include "game/meta/collection/CollectionText.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "game/online/web/WebApiManager.h"

namespace zuli {

void SubMarineInfo::OnCloned(const engine::CloneMap& map) {
    map.MapEach(TitleText, MainImg, GradeNormal, NormalText, GradeRare, RareText, GradeEpic, EpicText, SkillText,
                ButtonEquip, ButtonText);
}

void SubMarineInfo::Awake() {
    if (ButtonEquip) ButtonEquip->onClick.AddListener([this] { ClickSubMarine(); });
}

// The row is kept by pointer and must live as long as the panel shows it. Null clears it, which
// turns the button's click into a no-op, but leaves the old texts standing.
void SubMarineInfo::SetData(const costumeRow* row) {
    CostumeTableData = row;
    if (!row) return;
    const auto& save = AccountManager::Instance().UserData;
    const bool owned = CollectionState::IsCostumeOwned(save, *row);
    std::string title = CollectionText::Number(row->Number);
    title += ' ';
    title += LocalString::Get(owned ? std::string_view(row->name_string) : "text_submarine_unidentified");
    if (TitleText) TitleText->SetText(title);
    if (SkillText) {
        std::string skills;
        if (owned) {
            const std::pair<int, const std::string*> list[] = {{row->skill_id_01, &row->skill_desc_01},
                                                               {row->skill_id_02, &row->skill_desc_02},
                                                               {row->skill_id_03, &row->skill_desc_03},
                                                               {row->skill_id_04, &row->skill_desc_04}};
            bool first = true;
            // A skill without an id still takes its line break, so a gap in the middle remains:
            // ids 3, 0, 7, 0 give the first text, an empty line and the third text, with only the
            // last break trimmed below.
            for (const auto& [id, desc] : list) {
                if (!first) skills += '\n';
                first = false;
                if (id > 0) skills += LocalString::Get(*desc);
            }
            // Skills left empty leave no blank lines below the last one.
            while (!skills.empty() && skills.back() == '\n') skills.pop_back();
        } else {
            skills = LocalString::Get("text_submarine_unidentified");
        }
        SkillText->SetText(skills);
    }
    if (MainImg) {
        MainImg->SetSpritePath(CollectionArt::CostumePicture(row->skin_res));
        // The mask covers a costume not owned, except that ids up to 1 show in full colour
        // regardless.
        MainImg->SetColor(row->id > 1 && !owned ? CollectionColors::kModelMask : engine::Color::White());
    }
    ShowGrade(row->grade, GradeNormal, NormalText, GradeRare, RareText, GradeEpic, EpicText);
    if (ButtonText) ButtonText->SetText(LocalString::Get("text_submarine_equip"));
    if (ButtonEquip) ButtonEquip->SetInteractable(owned && row->id != UserSave::GetCostumeIdx(save));
}

// Ownership and the worn costume are checked again here, as the save may have changed since
// SetData set the button.
void SubMarineInfo::ClickSubMarine() {
    const costumeRow* row = CostumeTableData;
    if (!row) return;
    const auto& save = AccountManager::Instance().UserData;
    if (!CollectionState::IsCostumeOwned(save, *row)) {
        engine().log().Info("변경할 장비가 없습니다.");
        return;
    }
    if (row->id == UserSave::GetCostumeIdx(save)) return;
    // Copied out now, because the panel may show another row by the time the answer comes, and
    // onEquipped has to report the costume that was requested.
    const int costumeId = row->costume_id;
    engine::Logger* log = &engine().log();
    WebApiManager::Instance().StageCostume(
        TavorneWebApi::Costume_Request{costumeId},
        [this, costumeId](const TavorneWebApi::Costume_Response&) {
            if (ButtonEquip) ButtonEquip->SetInteractable(false);
            if (onEquipped) onEquipped(costumeId);
        },
        [log] { log->Error("장비 변경 실패했습니다."); });
}

}  // namespace zuli
