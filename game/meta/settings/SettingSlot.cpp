/*
 * Shows one language of the list and handles its choice. InitData sets the index and callback, a
 * click asks for confirmation, and the answer reaches the list's owner through cbDelete.
 */
#include "game/meta/settings/SettingSlot.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/utilities/GlobalUtils.h"

namespace zuli {

// The index and callback are not copied, so a copy does nothing for its owner until InitData has
// been called on it.
SettingSlot::SettingSlot(const SettingSlot& other)
    : engine::Component(other), On(other.On), Off(other.Off), LangText(other.LangText), btnSlot(other.btnSlot) {}

void SettingSlot::OnCloned(const engine::CloneMap& map) {
    if (On) On = map.Map(On);
    if (Off) Off = map.Map(Off);
    if (LangText) LangText = map.Map(LangText);
    if (btnSlot) btnSlot = map.Map(btnSlot);
}

void SettingSlot::Awake() {
    if (btnSlot) btnSlot->onClick.AddListener([this] { ClickSlot(); });
}

void SettingSlot::InitData(int index, std::function<void(bool)> action) {
    SlotIdx = index;
    cbDelete = std::move(action);
    // Needs SlotIdx to be set already, since the mark is on only when that index equals the
    // current language.
    UpdateSetImg();
    if (LangText) LangText->SetText(GlobalUtils::GetLanguage(SlotIdx));
}

void SettingSlot::UpdateSetImg() { SetImg(SlotIdx == static_cast<int>(LocalString::lang)); }

void SettingSlot::SetImg(bool selected) {
    if (On) On->SetActive(selected);
    if (Off) Off->SetActive(!selected);
}

void SettingSlot::ClickSlot() {
    // The answer may come after the list was rebuilt; the slot's index is what was chosen.
    const int chosen = SlotIdx;
    engine::Engine* e = &engine();
    UIPopupManager::Instance().ShowMsgBox(
        LocalString::Get("text_changed_language"),
        [this, chosen, e] {
            // The language changes before the callback runs, because the owner rewrites its texts
            // from LocalString::lang. Refusing passes false, which only closes the list.
            LocalString::ChangeLanguage(static_cast<Language>(chosen), e->prefs(), {});
            if (cbDelete) cbDelete(true);
        },
        [this] {
            if (cbDelete) cbDelete(false);
        },
        false);
}

}  // namespace zuli
