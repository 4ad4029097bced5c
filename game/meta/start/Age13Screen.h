#pragma once

#include "game/frame/screens/ScreenBase.h"
#include "game/frame/screens/ScreenState.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace zuli {

class UIPopup_AgeVerification;

// Asks once for the year of birth and for the acceptance of the terms and privacy policy; a
// player under 13 is told each start that the progress is not kept online.
class Age13Screen : public ScreenBase {
public:
    static constexpr const char* AgeOver13Key = "AgeOver13";
    static constexpr const char* CheckTermsPrivacy = "CheckTermsPrivacy";

    Age13Screen() = default;
    Age13Screen(const Age13Screen& other);

    void NextScreen();
    void CheckAge13();
    void OnQuit();
    void OnPrivacy();
    void OnTerm();
    void OnClick_CheckTermsPrivacy();
    void OnClick_ShowWarningSave();
    // Back from the quit question to the terms.
    void OnClick_BackToTerms();
    // Where the screen stands: shows the panel the preferences call for.
    void ShowPanels();

    UIPopup_AgeVerification* _popupAgeVerification = nullptr;
    engine::GameObject* _popupTermsPrivacy = nullptr;
    engine::GameObject* _popupWarningSave = nullptr;
    engine::GameObject* _popupWarningClose = nullptr;
    engine::Button* btnTerms = nullptr;
    engine::Button* btnPrivacy = nullptr;
    engine::Button* btnAgree = nullptr;
    engine::Button* btnTermsClose = nullptr;
    engine::Button* btnWarningSaveOk = nullptr;
    engine::Button* btnQuit = nullptr;
    engine::Button* btnQuitCancel = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void HidePanels();
    void OnAgeOver13(bool over13);
    // The screen after the age gate: the tutorial screen until it has been played, else the
    // title.
    static ScreenState ScreenAfterAge(int tutorial);
};

}  // namespace zuli
