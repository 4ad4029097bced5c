/*
 * Shows a message with one group of buttons and runs the action that belongs to the answer.
 * ResetData copies the info, fills the labels and picks the group; the buttons and the back key
 * then end in Answer. Closing goes through the popup manager, which calls OnExit, and an m_event2
 * still held there is run as the answer.
 */
#include "game/frame/popups/UIMsgBox.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"

namespace zuli {

namespace {
void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
void Show(engine::GameObject* group, bool shown) {
    if (group) group->SetActive(shown);
}
}  // namespace

std::string UIMsgBox::DefaultCaption(std::string_view key, std::string_view fallback) {
    // A box may be shown before the data tables load (the start-up checks): then the built-in
    // table, and without either (a tool, a test) the fallback.
    std::string text = LocalString::Get(key);
    // An empty result or the key itself counts as not found. If both tables lack "text_yes", both
    // tests succeed and the fallback "Yes" is returned.
    if (text.empty() || text == key) text = LocalString::InternalGet(key);
    if (text.empty() || text == key) return std::string(fallback);
    return text;
}

// m_info and infoSerial_ are not copied, so a clone starts without actions and with serial 0.
UIMsgBox::UIMsgBox(const UIMsgBox& other)
    : UIPopup(other),
      goTitle(other.goTitle),
      goBtnOK(other.goBtnOK),
      goBtnYesno(other.goBtnYesno),
      goBtnApply(other.goBtnApply),
      labelTitle(other.labelTitle),
      labelContents(other.labelContents),
      labelOK(other.labelOK),
      labelYes(other.labelYes),
      labelNo(other.labelNo),
      labelApply(other.labelApply),
      btnOK(other.btnOK),
      btnYes(other.btnYes),
      btnNo(other.btnNo),
      btnApply(other.btnApply) {}

void UIMsgBox::OnCloned(const engine::CloneMap& map) {
    UIPopup::OnCloned(map);
    // The lists hold the addresses of the members, so the assignment changes the member itself.
    for (engine::GameObject** g : {&goTitle, &goBtnOK, &goBtnYesno, &goBtnApply})
        if (*g) *g = map.Map(*g);
    for (engine::Text** t : {&labelTitle, &labelContents, &labelOK, &labelYes, &labelNo, &labelApply})
        if (*t) *t = map.Map(*t);
    for (engine::Button** b : {&btnOK, &btnYes, &btnNo, &btnApply})
        if (*b) *b = map.Map(*b);
}

// UIPopup::Awake is not called: its listener also ends in EventClose, so one click would answer
// twice.
void UIMsgBox::Awake() {
    // The close button answers like the back key, not like the base's plain close.
    if (btnClose) btnClose->onClick.AddListener([this] { EventClose(); });
    if (btnOK) btnOK->onClick.AddListener([this] { EventYes(); });
    if (btnYes) btnYes->onClick.AddListener([this] { EventYes(); });
    if (btnNo) btnNo->onClick.AddListener([this] { EventNo(); });
    if (btnApply) btnApply->onClick.AddListener([this] { EventYes(); });
}

void UIMsgBox::ResetData(const MsgBoxInfo& info) {
    m_info = info;
    ++infoSerial_;
    Show(goTitle, !m_info.m_title.empty());
    SetLabel(labelTitle, m_info.m_title);
    SetLabel(labelContents, m_info.m_msg);
    Show(goBtnOK, m_info.buttonType == MsgBoxButtonType::OK);
    Show(goBtnYesno, m_info.buttonType == MsgBoxButtonType::YesNo);
    Show(goBtnApply, m_info.buttonType == MsgBoxButtonType::Apply);
    if (btnClose) btnClose->gameObject().SetActive(m_info.m_useCloseBtn);
    switch (m_info.buttonType) {
        case MsgBoxButtonType::OK:
            SetLabel(labelOK, m_info.m_btn1);
            // With a single button, every way out means the same: the back key finds no
            // m_eventClose, falls to m_event2 and still runs the button's action.
            m_info.m_event2 = m_info.m_event1;
            break;
        case MsgBoxButtonType::YesNo:
            // Only this group replaces empty captions; the OK and Apply captions are set as given.
            SetLabel(labelYes, m_info.m_btn1.empty() ? DefaultCaption("text_yes", "Yes") : m_info.m_btn1);
            SetLabel(labelNo, m_info.m_btn2.empty() ? DefaultCaption("text_no", "No") : m_info.m_btn2);
            break;
        case MsgBoxButtonType::Apply:
            SetLabel(labelApply, m_info.m_btn1);
            m_info.m_event2 = m_info.m_event1;
            break;
        case MsgBoxButtonType::OkCancel:
        case MsgBoxButtonType::TwoButtons:
            break;
    }
}

void UIMsgBox::ClearEvents() {
    m_info.m_event1 = nullptr;
    m_info.m_event2 = nullptr;
    m_info.m_eventClose = nullptr;
}

// The events are cleared before closing because closing can call OnExit at once, which would run
// m_event2 as well. The action is held by value and no member is used after the close, so it may
// show another box.
void UIMsgBox::Answer(OnMsgBoxEvent taken) {
    ClearEvents();
    ClosePopup(false);
    if (taken) taken();
}

void UIMsgBox::EventYes() { Answer(std::move(m_info.m_event1)); }

void UIMsgBox::EventNo() { Answer(std::move(m_info.m_event2)); }

void UIMsgBox::EventClose() {
    // Without a close action of its own, closing counts as the second choice, such as No.
    Answer(m_info.m_eventClose ? std::move(m_info.m_eventClose) : std::move(m_info.m_event2));
}

// Clearing first makes this a silent close: OnExit finds no action to run.
void UIMsgBox::SetHide() {
    ClearEvents();
    ClosePopup(false);
}

// Reached with m_event2 still set when the box is closed without an answer, for example by
// HideAll. The action is moved out before the call, so it cannot run again from here.
void UIMsgBox::OnExit() {
    if (!m_info.m_event2) return;
    OnMsgBoxEvent taken = std::move(m_info.m_event2);
    ClearEvents();
    taken();
}

}  // namespace zuli
