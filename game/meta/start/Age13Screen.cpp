/*
 * Decides from two saved preferences which of four panels the player sees, or moves on at once.
 * AgeOver13Key holds the answer to the age question and CheckTermsPrivacy the acceptance of the
 * terms; ShowPanels tests them in that order whenever the screen is enabled. Answering the age
 * panel writes the first and opens the terms, agreeing writes the second, and the stored age then
 * picks between the next screen and the save warning. HidePanels runs before a panel is opened, so
 * they replace one another instead of piling up.
 */
#include "game/meta/start/Age13Screen.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/meta/start/UIPopup_AgeVerification.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/config/RemoteConfig.h"

namespace zuli {

namespace {

// A second tap while the switch runs would queue a second switch.
bool Switching() { return ScreenManager::Instance().isSwitching(); }

// Null fields are skipped, so panels and buttons left out of a template stay null.
template <class T>
void MapField(const engine::CloneMap& map, T*& field) {
    if (field) field = map.Map(field);
}

}  // namespace

// Takes the source's pointers as they are; OnCloned then maps them to the clone's own objects. A
// new pointer field belongs in both places: left out here it stays null, left out there it still
// points at the source's object.
Age13Screen::Age13Screen(const Age13Screen& other)
    : ScreenBase(other),
      _popupAgeVerification(other._popupAgeVerification),
      _popupTermsPrivacy(other._popupTermsPrivacy),
      _popupWarningSave(other._popupWarningSave),
      _popupWarningClose(other._popupWarningClose),
      btnTerms(other.btnTerms),
      btnPrivacy(other.btnPrivacy),
      btnAgree(other.btnAgree),
      btnTermsClose(other.btnTermsClose),
      btnWarningSaveOk(other.btnWarningSaveOk),
      btnQuit(other.btnQuit),
      btnQuitCancel(other.btnQuitCancel) {}

void Age13Screen::OnCloned(const engine::CloneMap& map) {
    MapField(map, _popupAgeVerification);
    MapField(map, _popupTermsPrivacy);
    MapField(map, _popupWarningSave);
    MapField(map, _popupWarningClose);
    MapField(map, btnTerms);
    MapField(map, btnPrivacy);
    MapField(map, btnAgree);
    MapField(map, btnTermsClose);
    MapField(map, btnWarningSaveOk);
    MapField(map, btnQuit);
    MapField(map, btnQuitCancel);
}

void Age13Screen::Awake() {
    if (btnTerms) btnTerms->onClick.AddListener([this] { OnTerm(); });
    if (btnPrivacy) btnPrivacy->onClick.AddListener([this] { OnPrivacy(); });
    if (btnAgree)
        btnAgree->onClick.AddListener([this] {
            if (Switching()) return;
            // Stored so that the next visit's ShowPanels gets past the terms.
            OnClick_CheckTermsPrivacy();
            OnClick_ShowWarningSave();
        });
    if (btnTermsClose)
        btnTermsClose->onClick.AddListener([this] {
            HidePanels();
            // Closing the terms does not leave them yet: this panel asks first, and its buttons
            // either quit or lead back to the terms.
            if (_popupWarningClose) _popupWarningClose->SetActive(true);
        });
    if (btnWarningSaveOk)
        btnWarningSaveOk->onClick.AddListener([this] {
            if (!Switching()) NextScreen();
        });
    if (btnQuit) btnQuit->onClick.AddListener([this] { OnQuit(); });
    if (btnQuitCancel) btnQuitCancel->onClick.AddListener([this] { OnClick_BackToTerms(); });
    if (_popupAgeVerification)
        _popupAgeVerification->CallbackAgeOver13 = [this](bool over13) { OnAgeOver13(over13); };
}

// Every visit looks at the preferences again: a reset of them asks the question anew.
void Age13Screen::OnEnable() { ShowPanels(); }

void Age13Screen::HidePanels() {
    if (_popupAgeVerification) _popupAgeVerification->gameObject().SetActive(false);
    if (_popupTermsPrivacy) _popupTermsPrivacy->SetActive(false);
    if (_popupWarningSave) _popupWarningSave->SetActive(false);
    if (_popupWarningClose) _popupWarningClose->SetActive(false);
}

void Age13Screen::ShowPanels() {
    HidePanels();
    const engine::PlayerPrefs& prefs = engine().prefs();
    // HasKey tells a question not yet answered from the stored 0 of a player under 13.
    if (!prefs.HasKey(AgeOver13Key)) {
        CheckAge13();
    } else if (!prefs.HasKey(CheckTermsPrivacy)) {
        if (_popupTermsPrivacy) _popupTermsPrivacy->SetActive(true);
    } else if (prefs.GetInt(AgeOver13Key) != 0) {
        // With 13 stored and the terms accepted, the visit shows no panel and goes straight on;
        // with 0 it stops at the save warning, whose OK button goes on.
        NextScreen();
    } else if (_popupWarningSave) {
        _popupWarningSave->SetActive(true);
    }
}

void Age13Screen::CheckAge13() {
    engine().log().Info("기존 계정에서 로그아웃을 진행합니다.");
    // The sign-out comes before the question, so an earlier account does not carry over to a
    // player whose age is not known yet.
    AuthManager::Instance().SignOut();
    engine().log().Info("사용자 연령 확인합니다.");
    HidePanels();
    if (_popupAgeVerification) _popupAgeVerification->gameObject().SetActive(true);
}

void Age13Screen::OnAgeOver13(bool over13) {
    engine().log().Info(over13 ? "13세 이상입니다." : "13세 이하 아동입니다.");
    // Only 13 or 0 is kept, not the year of birth; the readers in this class test for nonzero.
    engine().prefs().SetInt(AgeOver13Key, over13 ? 13 : 0);
    HidePanels();
    if (_popupTermsPrivacy) _popupTermsPrivacy->SetActive(true);
}

void Age13Screen::OnClick_CheckTermsPrivacy() { engine().prefs().SetInt(CheckTermsPrivacy, 1); }

void Age13Screen::OnClick_ShowWarningSave() {
    // Decided by the age alone, so the acceptance has to be saved by the caller beforehand, as the
    // agree button does.
    if (engine().prefs().GetInt(AgeOver13Key) != 0) {
        NextScreen();
        return;
    }
    HidePanels();
    if (_popupWarningSave) _popupWarningSave->SetActive(true);
}

void Age13Screen::OnClick_BackToTerms() {
    HidePanels();
    if (_popupTermsPrivacy) _popupTermsPrivacy->SetActive(true);
}

void Age13Screen::OnQuit() { engine().device().RequestQuit(); }

void Age13Screen::OnPrivacy() { engine().device().OpenURL(RemoteConfig::Instance().PrivacyPolicy_URL()); }

void Age13Screen::OnTerm() { engine().device().OpenURL(RemoteConfig::Instance().Terms_URL()); }

void Age13Screen::NextScreen() {
    ScreenManager::Instance().Set(ScreenAfterAge(engine().prefs().GetInt(PrefKeys::Tutorial)));
}

// A progress of 5 still leads to the tutorial and 6 to the title; TitleScreen::ResetTutoral writes
// just that 6.
ScreenState Age13Screen::ScreenAfterAge(int tutorial) {
    // The tutorial screen's slots end at 6; a player short of that plays it first.
    return tutorial > 5 ? ScreenState::Title : ScreenState::Tutorial;
}

}  // namespace zuli
