/*
 * Drives the settings popup: it shows the account id, version and language, flips the two sound
 * switches, and opens the language list, the web pages and the quit and sign-out questions. Awake
 * ties the buttons to the Click methods, and SetSetting must follow each opening because it alone
 * loads the account id and the stored volumes. The sound flags are the source for both the switch
 * pictures and the mute state, so a change to a flag has to be followed by its Update method. A
 * language slot reports back through CloseScrollView, which redraws the interface if the language
 * has changed.
 */
#include "game/meta/settings/Popup_Settings.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenBase.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/utilities/GlobalUtils.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/meta/settings/SettingSlot.h"
#include "game/online/account/AccountManager.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/config/RemoteConfig.h"
#include "game/online/startup/StartScene.h"

namespace zuli {

// Copies only the references a template sets up. The sound flags, the open state and the slots
// keep their defaults, so a copy starts with a closed list and builds slots of its own instead of
// sharing the original's. Until OnCloned has run, the copied pointers still lead to the original's
// objects.
Popup_Settings::Popup_Settings(const Popup_Settings& other)
    : UIPopupScale(other),
      SoundOn(other.SoundOn),
      SoundOff(other.SoundOff),
      EffectSoundOn(other.EffectSoundOn),
      EffectSoundOff(other.EffectSoundOff),
      ListPanel(other.ListPanel),
      ScrollRect(other.ScrollRect),
      Content(other.Content),
      LangText(other.LangText),
      IDText(other.IDText),
      VerText(other.VerText),
      btnSound(other.btnSound),
      btnEffectSound(other.btnEffectSound),
      btnLanguage(other.btnLanguage),
      btnListClose(other.btnListClose),
      btnStipulation(other.btnStipulation),
      btnProtect(other.btnProtect),
      btnQuit(other.btnQuit),
      btnSignOut(other.btnSignOut) {}

void Popup_Settings::OnCloned(const engine::CloneMap& map) {
    UIPopupScale::OnCloned(map);
    // Takes the pointer by reference so that the field itself is replaced, whatever its type. An
    // unset field stays null and is never looked up in the map. A new reference field has to be
    // added both here and in the copy constructor.
    auto remap = [&map](auto*& field) {
        if (field) field = map.Map(field);
    };
    remap(SoundOn);
    remap(SoundOff);
    remap(EffectSoundOn);
    remap(EffectSoundOff);
    remap(ListPanel);
    remap(ScrollRect);
    remap(Content);
    remap(LangText);
    remap(IDText);
    remap(VerText);
    remap(btnSound);
    remap(btnEffectSound);
    remap(btnLanguage);
    remap(btnListClose);
    remap(btnStipulation);
    remap(btnProtect);
    remap(btnQuit);
    remap(btnSignOut);
}

// The listeners capture this object and hang on the buttons the fields point to at this moment, so
// in a copy the fields must already have been remapped. A button missing from the template is
// skipped.
void Popup_Settings::Awake() {
    UIPopupScale::Awake();
    auto on = [](engine::Button* button, auto handler) {
        if (button) button->onClick.AddListener(handler);
    };
    on(btnSound, [this] { ClickSound(); });
    on(btnEffectSound, [this] { ClickEffectSound(); });
    on(btnLanguage, [this] { ClickScrollView(); });
    on(btnListClose, [this] { CloseScrollView(false); });
    on(btnStipulation, [this] { ClickStipulation(); });
    on(btnProtect, [this] { ClickProtect(); });
    on(btnQuit, [this] { ClickQuit(); });
    on(btnSignOut, [this] { ClickSignOut(); });
}

void Popup_Settings::OnEnter() {
    if (VerText) VerText->SetText(kClientVersion);
    // A popup that was left with its language list open starts with it closed the next time, and
    // ScrollVIew is reset along with the panel.
    ShowList(false);
}

void Popup_Settings::SetSetting() {
    // Without an account manager the id is blanked, so no text from the template or an earlier
    // opening stays visible.
    if (IDText) IDText->SetText(AccountManager::IsInstanceExists() ? AccountManager::Instance().UserData.uid : "");
    if (LangText) LangText->SetText(GlobalUtils::GetLanguage(static_cast<int>(LocalString::lang)));
    // The switches read the stored volumes here, not on entering: a popup that pops in enters
    // only after this has applied them, and stale switches would switch the music back on.
    // The settings count a missing volume as full.
    const engine::PlayerPrefs& prefs = engine().prefs();
    // Any volume above zero counts as on: a stored 0.3 gives true and a stored 0 gives false. The
    // flags are only read from the preferences here; a click changes the flag and the mute state,
    // and this class writes no volume back itself.
    bSound = prefs.GetFloat(PrefKeys::SoundVolumeBgm, PrefKeys::SettingsVolumeDefault) > 0;
    bEffectSound = prefs.GetFloat(PrefKeys::SoundVolumeSe, PrefKeys::SettingsVolumeDefault) > 0;
    UpdateSound();
    UpdateEffectSound();
}

// Shows exactly one of the two pictures and passes the inverse of the flag on as the mute state,
// so bSound true means mute false. It can be called repeatedly, as nothing here toggles.
void Popup_Settings::UpdateSound() {
    if (SoundOn) SoundOn->SetActive(bSound);
    if (SoundOff) SoundOff->SetActive(!bSound);
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().SetMute_BGM(!bSound);
}

void Popup_Settings::UpdateEffectSound() {
    if (EffectSoundOn) EffectSoundOn->SetActive(bEffectSound);
    if (EffectSoundOff) EffectSoundOff->SetActive(!bEffectSound);
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().SetMute_SE(!bEffectSound);
}

void Popup_Settings::ClickSound() {
    bSound = !bSound;
    UpdateSound();
}

void Popup_Settings::ClickEffectSound() {
    bEffectSound = !bEffectSound;
    UpdateEffectSound();
}

// The one place that sets ScrollVIew, so the flag and the panel can't drift apart. The flag is
// kept even when there is no panel, and the back key relies on it.
void Popup_Settings::ShowList(bool shown) {
    ScrollVIew = shown;
    if (ListPanel) ListPanel->SetActive(shown);
}

void Popup_Settings::ClickScrollView() {
    ShowList(!ScrollVIew);
    // ShowList has already flipped the flag, so this tests the new state: a click that closed the
    // list ends here.
    if (!ScrollVIew) return;
    // The slots are made on the first opening and reused afterwards. The loop index serves as the
    // object's name, the slot's index and the Language value, so the languages must be numbered
    // from 0 to kLanguageCount - 1 without gaps. If the first slot can't be made the list stays
    // empty, and the next opening tries again.
    if (slots.empty() && Content) {
        for (int i = 0; i < kLanguageCount; ++i) {
            engine::GameObject* copy = InstanceManager::Instance().GetFromResources(kSlotPath);
            SettingSlot* slot = copy ? copy->GetComponent<SettingSlot>() : nullptr;
            if (!slot) {
                engine().log().Error("Popup_Settings: no language slot at ", kSlotPath);
                break;
            }
            copy->SetName(std::to_string(i));
            copy->transform().SetParent(&Content->transform(), false);
            copy->SetActive(true);
            slot->InitData(i, [this](bool changed) { CloseScrollView(changed); });
            slots.push_back(slot);
        }
    }
    // Each opening starts from the same scroll position, not from where the list was last left.
    if (ScrollRect) ScrollRect->SetNormalizedPosition({0, 1});
}

void Popup_Settings::CloseScrollView(bool changedLanguage) {
    ShowList(false);
    // A refused question or the close button ends here, with the popup still open and the texts
    // untouched.
    if (!changedLanguage) return;
    if (LangText) LangText->SetText(GlobalUtils::GetLanguage(static_cast<int>(LocalString::lang)));
    // Off and on again, so every localised text under them writes itself in the new language.
    engine::GameObject* lobby = nullptr;
    if (ScreenBase* screen = ScreenManager::Instance().current()) lobby = &screen->gameObject();
    engine::GameObject* popups = nullptr;
    if (const UIMainRoot* root = UIMainRoot::Instance()) popups = root->GetUIRoot(UIRootType::Popup);
    engine::GameObject* self = &gameObject();
    // Either object may be absent from the pair: without a current screen the lobby pointer is
    // null and only the popup itself is switched.
    for (engine::GameObject* object : {self, lobby}) if (object) object->SetActive(false);
    for (engine::GameObject* object : {self, lobby}) if (object) object->SetActive(true);
    // The popup root is switched only if it was on, since the second call would otherwise turn on
    // a root that had been hidden.
    if (popups && popups->activeSelf()) {
        popups->SetActive(false);
        popups->SetActive(true);
    }
    // The names too: the list is made once and would otherwise keep the old language's.
    for (SettingSlot* slot : slots) slot->InitData(slot->SlotIdx, [this](bool changed) { CloseScrollView(changed); });
    // Comes last, after the slots have been rewritten, so that a language change ends with the
    // whole popup closed and not just the list.
    ClosePopup(false);
}

void Popup_Settings::OpenPage(const std::string& address) {
    if (!engine().device().OpenURL(address)) engine().log().Warning("Popup_Settings: could not open ", address);
}

void Popup_Settings::ClickStipulation() { OpenPage(RemoteConfig::Instance().Terms_URL()); }

void Popup_Settings::ClickProtect() { OpenPage(RemoteConfig::Instance().PrivacyPolicy_URL()); }

void Popup_Settings::ClickQuit() {
    engine::Engine* e = &engine();
    // The answer captures the engine pointer instead of this popup, so quitting doesn't depend on
    // the popup still being there when the player answers.
    UIPopupManager::Instance().ShowMsgBox(LocalString::Get("text_game_exit"), [e] { e->device().RequestQuit(); }, [] {},
                                          true);
}

void Popup_Settings::ClickSignOut() {
    // A guest account lives only in this device's sign-in; the question says so. The game
    // then ends, and the next start signs in anew.
    engine::Engine* e = &engine();
    UIPopupManager::Instance().ShowMsgBox(LocalString::Get("text_settings_signout_ask"),
                                          [e] {
                                              // Signing out goes before the quit request, so that
                                              // it is done before the game begins to end.
                                              AuthManager::Instance().SignOut();
                                              e->device().RequestQuit();
                                          },
                                          [] {}, true);
}

void Popup_Settings::OnClose() {
    engine().log().Info("Close");
    ClosePopup(false);
}

void Popup_Settings::OnAndroidEscape() {
    if (ScrollVIew) {
        CloseScrollView(false);
        return;
    }
    OnClose();
}

}  // namespace zuli
