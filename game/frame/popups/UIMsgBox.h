#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/frame/popups/UIPopup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zuli {

// How popups and message boxes report a choice.
using OnMsgBoxEvent = std::function<void()>;

enum class MsgBoxButtonType : int32_t { OK = 0, YesNo = 1, OkCancel = 2, Apply = 3, TwoButtons = 4 };

struct MsgBoxInfo {
    MsgBoxButtonType buttonType = MsgBoxButtonType::Apply;
    std::string m_title;
    std::string m_msg;
    std::string m_desc;
    std::string m_btn1;
    std::string m_btn2;
    OnMsgBoxEvent m_eventClose;
    OnMsgBoxEvent m_event1;
    OnMsgBoxEvent m_event2;
    bool m_useCloseBtn = false;
};

// The system message box: a title, a text and one of three button groups. Each answer takes
// its action, clears all of them and closes before calling it, so an action runs at most once.
class UIMsgBox : public UIPopup {
public:
    UIMsgBox() = default;
    UIMsgBox(const UIMsgBox& other);

    // The current language's text of a built-in caption, or fallback before the texts load.
    static std::string DefaultCaption(std::string_view key, std::string_view fallback);

    void ResetData(const MsgBoxInfo& info);
    void EventYes();
    void EventNo();
    void EventClose();
    void SetHide();
    void OnAndroidEscape() override { EventClose(); }
    void OnExit() override;

    const MsgBoxInfo& info() const { return m_info; }
    // Grows with every ResetData, so a waiter knows when its box was replaced.
    uint32_t infoSerial() const { return infoSerial_; }

    engine::GameObject* goTitle = nullptr;
    engine::GameObject* goBtnOK = nullptr;
    engine::GameObject* goBtnYesno = nullptr;
    engine::GameObject* goBtnApply = nullptr;
    engine::Text* labelTitle = nullptr;
    engine::Text* labelContents = nullptr;
    engine::Text* labelOK = nullptr;
    engine::Text* labelYes = nullptr;
    engine::Text* labelNo = nullptr;
    engine::Text* labelApply = nullptr;
    engine::Button* btnOK = nullptr;
    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;
    engine::Button* btnApply = nullptr;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Answer(OnMsgBoxEvent taken);
    void ClearEvents();

    MsgBoxInfo m_info;
    uint32_t infoSerial_ = 0;
};

}  // namespace zuli
