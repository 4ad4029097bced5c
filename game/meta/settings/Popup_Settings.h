#pragma once

#include <string>
#include <vector>

#include "game/frame/popups/UIPopupScale.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace zuli {

class SettingSlot;

// The settings: the user id and version, the music and effect switches, the language list,
// the terms and privacy pages, sign-out and quit. Opened from the lobby and the attendance
// calendar, which call SetSetting right after opening it.
class Popup_Settings : public UIPopupScale {
public:
    static constexpr const char* kSlotPath = "Prefab/UI/Settingslot";

    Popup_Settings() = default;
    Popup_Settings(const Popup_Settings& other);

    void SetSetting();

    void ClickSound();
    void ClickEffectSound();
    void ClickScrollView();
    void ClickStipulation();
    void ClickProtect();
    void ClickQuit();
    void ClickSignOut();
    void OnClose();
    void CloseScrollView(bool changedLanguage);

    void UpdateSound();
    void UpdateEffectSound();

    // Switch pictures.
    engine::GameObject* SoundOn = nullptr;
    engine::GameObject* SoundOff = nullptr;
    engine::GameObject* EffectSoundOn = nullptr;
    engine::GameObject* EffectSoundOff = nullptr;
    // The language list: its panel, scroll view and the content the slots go in.
    engine::GameObject* ListPanel = nullptr;
    engine::ScrollRect* ScrollRect = nullptr;
    engine::RectTransform* Content = nullptr;
    engine::Text* LangText = nullptr;
    engine::Text* IDText = nullptr;
    engine::Text* VerText = nullptr;
    engine::Button* btnSound = nullptr;
    engine::Button* btnEffectSound = nullptr;
    engine::Button* btnLanguage = nullptr;
    engine::Button* btnListClose = nullptr;
    engine::Button* btnStipulation = nullptr;
    engine::Button* btnProtect = nullptr;
    engine::Button* btnQuit = nullptr;
    engine::Button* btnSignOut = nullptr;

    bool bSound = true;
    bool bEffectSound = true;
    bool ScrollVIew = false;
    std::vector<SettingSlot*> slots;

    void OnEnter() override;
    // The back key closes the language list first.
    void OnAndroidEscape() override;
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void OpenPage(const std::string& address);
    void ShowList(bool shown);
};

}  // namespace zuli
