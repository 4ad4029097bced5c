// The message-box forms of the popup manager.
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "game/frame/popups/UIPopupManager.h"

namespace zuli {

namespace {
// Fills what the ShowMsgBox forms below share. A caption that is not passed stays empty, and the
// events and m_useCloseBtn are left for the caller to set.
MsgBoxInfo Info(MsgBoxButtonType type, std::string title, std::string msg, std::string btn1 = {},
                std::string btn2 = {}) {
    MsgBoxInfo info;
    info.buttonType = type;
    info.m_title = std::move(title);
    info.m_msg = std::move(msg);
    info.m_btn1 = std::move(btn1);
    info.m_btn2 = std::move(btn2);
    return info;
}
std::string OkCaption() { return UIMsgBox::DefaultCaption("text_confirm", "OK"); }
}  // namespace

void UIPopupManager::ShowMsgBox(const MsgBoxInfo& info) {
    // A box that is still closing is not reused at once: DelayedMsgBox waits the closing out
    // first. Callers therefore cannot count on the box being up when this returns.
    if (IsClosing(PopupType::MsgBox)) {
        StartRoutine(DelayedMsgBox(info));
        return;
    }
    ShowMsgBoxNow(info);
}

void UIPopupManager::ShowMsgBoxNow(const MsgBoxInfo& info) {
    if (UIMsgBox* box = ShowPopup<UIMsgBox>(PopupType::MsgBox, true, false)) box->ResetData(info);
}

// Takes info by value so that the routine's frame owns a copy; the caller's object may be gone by
// the time the wait ends.
engine::Routine UIPopupManager::DelayedMsgBox(MsgBoxInfo info) {
    while (IsClosing(PopupType::MsgBox)) co_await engine::NextFrame();
    co_await engine::NextFrame();
    ShowMsgBoxNow(info);
}

void UIPopupManager::ShowMsgBox(const std::string& msg) { ShowMsgBox(Info(MsgBoxButtonType::Apply, {}, msg, OkCaption())); }

void UIPopupManager::ShowMsgBox(const std::string& title, const std::string& msg) {
    ShowMsgBox(Info(MsgBoxButtonType::Apply, title, msg, OkCaption()));
}

void UIPopupManager::ShowMsgBox(const std::string& msg, OnMsgBoxEvent onYes, bool useCloseBtn) {
    // The empty title selects the title form with one action, so this ends as an Apply box with
    // the OK caption.
    ShowMsgBox({}, msg, std::move(onYes), useCloseBtn);
}

void UIPopupManager::ShowMsgBox(const std::string& msg, OnMsgBoxEvent onYes, OnMsgBoxEvent onNo, bool useCloseBtn) {
    ShowMsgBox({}, msg, std::move(onYes), std::move(onNo), useCloseBtn);
}

void UIPopupManager::ShowMsgBox(const std::string& title, const std::string& msg, OnMsgBoxEvent onYes,
                                bool useCloseBtn) {
    MsgBoxInfo info = Info(MsgBoxButtonType::Apply, title, msg, OkCaption());
    info.m_event1 = std::move(onYes);
    info.m_useCloseBtn = useCloseBtn;
    ShowMsgBox(info);
}

void UIPopupManager::ShowMsgBox(const std::string& title, const std::string& msg, const std::string& okbtnstr,
                                OnMsgBoxEvent onYes, bool useCloseBtn) {
    // Type OK goes with the caller's own caption; the form without okbtnstr uses Apply and the
    // default caption.
    MsgBoxInfo info = Info(MsgBoxButtonType::OK, title, msg, okbtnstr);
    info.m_event1 = std::move(onYes);
    info.m_useCloseBtn = useCloseBtn;
    ShowMsgBox(info);
}

void UIPopupManager::ShowMsgBox(const std::string& title, const std::string& msg, const std::string& okbtnstr,
                                const std::string& cancelbtnstr, OnMsgBoxEvent onYes, OnMsgBoxEvent onNo,
                                bool useCloseBtn) {
    MsgBoxInfo info = Info(MsgBoxButtonType::YesNo, title, msg, okbtnstr, cancelbtnstr);
    info.m_event1 = std::move(onYes);
    info.m_event2 = std::move(onNo);
    info.m_useCloseBtn = useCloseBtn;
    ShowMsgBox(info);
}

void UIPopupManager::ShowMsgBox(const std::string& title, const std::string& msg, OnMsgBoxEvent onYes,
                                OnMsgBoxEvent onNo, bool useCloseBtn) {
    // The close action is passed on empty and onNo does not take its place, whereas
    // ShowMsgBoxAsync does fall back to onNo.
    ShowMsgBox(title, msg, std::move(onYes), std::move(onNo), OnMsgBoxEvent(), useCloseBtn);
}

void UIPopupManager::ShowMsgBox(const std::string& title, const std::string& msg, OnMsgBoxEvent onYes,
                                OnMsgBoxEvent onNo, OnMsgBoxEvent onClose, bool useCloseBtn) {
    MsgBoxInfo info = Info(MsgBoxButtonType::YesNo, title, msg);
    info.m_event1 = std::move(onYes);
    info.m_event2 = std::move(onNo);
    info.m_eventClose = std::move(onClose);
    info.m_useCloseBtn = useCloseBtn;
    ShowMsgBox(info);
}

// Not a coroutine itself: the reference parameters are read in full before it returns, and
// WaitMsgBox takes its arguments by value. With a co_await in this body the references could
// dangle after the first suspension.
engine::Routine UIPopupManager::ShowMsgBoxAsync(const std::string& message, const std::string& title,
                                                const std::string& yesText, const std::string& noText,
                                                const OnMsgBoxEvent& onYes, const OnMsgBoxEvent& onNo,
                                                const OnMsgBoxEvent& onClose, bool useCloseBtn) {
    // Shared with the actions: they may run after the waiting routine has been stopped.
    auto answered = std::make_shared<bool>(false);
    MsgBoxInfo info;
    // Without actions the type is Apply, even when noText is given. With onYes alone and an empty
    // noText it is OK; a noText such as "Later", or an onNo, makes it YesNo.
    if (!onYes && !onNo) {
        info.buttonType = MsgBoxButtonType::Apply;
    } else {
        info.buttonType = (!noText.empty() || onNo) ? MsgBoxButtonType::YesNo : MsgBoxButtonType::OK;
    }
    info.m_title = title;
    info.m_msg = message;
    info.m_btn1 = yesText.empty() ? OkCaption() : yesText;
    info.m_btn2 = noText.empty() ? UIMsgBox::DefaultCaption("text_cancel", "Cancel") : noText;
    info.m_useCloseBtn = useCloseBtn;
    auto wrap = [&answered](const OnMsgBoxEvent& action) -> OnMsgBoxEvent {
        // The inner lambda copies answered and action, since it outlives this call. The flag is
        // set before the action runs and also when the action is empty, so a button with nothing
        // to do still ends the wait.
        return [answered, action] {
            *answered = true;
            if (action) action();
        };
    };
    info.m_event1 = wrap(onYes);
    info.m_event2 = wrap(onNo);
    // Closing counts as a no unless onClose is given; onNo is then not run for it.
    info.m_eventClose = wrap(onClose ? onClose : onNo);
    return WaitMsgBox(std::move(info), std::move(answered));
}

engine::Routine UIPopupManager::WaitMsgBox(MsgBoxInfo info, std::shared_ptr<bool> answered) {
    while (IsClosing(PopupType::MsgBox)) co_await engine::NextFrame();
    ShowMsgBoxNow(info);
    UIMsgBox* box = GetPopup<UIMsgBox>(PopupType::MsgBox);
    if (!box) co_return;
    // Taken after ShowMsgBoxNow, so the loop compares against the serial of this showing and not
    // of an earlier one.
    const uint32_t serial = box->infoSerial();
    // Replaced by another box, its actions are never called: stop waiting then too.
    while (!*answered && box->infoSerial() == serial && IsShow(PopupType::MsgBox)) co_await engine::NextFrame();
}

}  // namespace zuli
