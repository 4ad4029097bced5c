#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/frame/utilities/MonoSingleton.h"
#include "game/frame/popups/PopupType.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/popups/UIPopup.h"

namespace zuli {

// Shows and hides the popups by type on the popup layer: one open popup per type, each with a
// depth so that the back key reaches the topmost, and a short pop-in for popups that ask.
class UIPopupManager : public MonoSingletonDontDestroyed<UIPopupManager> {
public:
    static constexpr int MinDepth = 100;
    static constexpr int TermDepth = 5;
    static constexpr float FadeinAlphaTime = 0.2f;

    struct popupdata {
        PopupType m_type = PopupType::None;
        std::string_view m_respath;
        engine::GameObject* m_go = nullptr;
        UIPopup* m_popup = nullptr;
        bool m_objectpool = false;
        bool m_isClosing = false;
        bool m_entered = false;
        engine::RoutineHandle coAnim;  // the pop-in or the closing animation
        int depth() const { return m_popup ? m_popup->m_depth : 0; }
    };

    UIPopupManager() = default;
    UIPopupManager(const UIPopupManager& other) : MonoSingletonDontDestroyed<UIPopupManager>(other) {}

    template <class T>
    T* ShowPopup(PopupType type, bool objectpool, bool showimmediate) {
        return dynamic_cast<T*>(ShowPopupOf(type, objectpool, showimmediate));
    }
    UIPopup* ShowPopup(PopupType type, bool objectpool) { return ShowPopupOf(type, objectpool, false); }

    void HidePopup(UIPopup* popup, bool forcequit);
    void HidePopup(PopupType type, bool forcequit);
    void HidePopupForce(PopupType type);
    void HideAll();

    bool IsShow(PopupType type) const { return m_popups.contains(type); }
    bool IsClosing(PopupType type) const;
    UIPopup* GetPopup(PopupType type) const;
    template <class T>
    T* GetPopup(PopupType type) const {
        return dynamic_cast<T*>(GetPopup(type));
    }
    int PopupCount() const { return static_cast<int>(m_popups.size()); }
    // The next depth base.
    int lastDepth() const { return m_last; }

    // The back key: false with no popup open, else the topmost popup has handled it.
    bool AndroidEscape();

    // Message boxes. Texts are shown as given (callers pass localised texts).
    void ShowMsgBox(const std::string& msg);
    void ShowMsgBox(const MsgBoxInfo& info);
    void ShowMsgBox(const std::string& title, const std::string& msg);
    void ShowMsgBox(const std::string& msg, OnMsgBoxEvent onYes, bool useCloseBtn);
    void ShowMsgBox(const std::string& msg, OnMsgBoxEvent onYes, OnMsgBoxEvent onNo, bool useCloseBtn);
    void ShowMsgBox(const std::string& title, const std::string& msg, OnMsgBoxEvent onYes, bool useCloseBtn);
    void ShowMsgBox(const std::string& title, const std::string& msg, const std::string& okbtnstr,
                    OnMsgBoxEvent onYes, bool useCloseBtn);
    void ShowMsgBox(const std::string& title, const std::string& msg, const std::string& okbtnstr,
                    const std::string& cancelbtnstr, OnMsgBoxEvent onYes, OnMsgBoxEvent onNo, bool useCloseBtn);
    void ShowMsgBox(const std::string& title, const std::string& msg, OnMsgBoxEvent onYes, OnMsgBoxEvent onNo,
                    bool useCloseBtn);
    void ShowMsgBox(const std::string& title, const std::string& msg, OnMsgBoxEvent onYes, OnMsgBoxEvent onNo,
                    OnMsgBoxEvent onClose, bool useCloseBtn);

    // Ends when the box is answered, or when another box took its place. Make it before
    // awaiting it (Routine ask = ShowMsgBoxAsync(...); co_await std::move(ask);): GCC 12
    // destroys temporaries made inside a co_await expression twice.
    engine::Routine ShowMsgBoxAsync(const std::string& message, const std::string& title, const std::string& yesText,
                                    const std::string& noText, const OnMsgBoxEvent& onYes, const OnMsgBoxEvent& onNo,
                                    const OnMsgBoxEvent& onClose, bool useCloseBtn);

private:
    UIPopup* ShowPopupOf(PopupType type, bool objectpool, bool showimmediate);
    void Present(popupdata& record, bool showimmediate);
    void HideRecord(popupdata& record, bool forcequit);
    void UpdateLastDepth(int removed);
    void EraseDepth(int depth);
    engine::GameObject* MakeObject(PopupType type, std::string_view path, bool objectpool);
    engine::Routine PopIn(PopupType type);
    engine::Routine Closing(PopupType type);
    engine::Routine DelayedShow(PopupType type, bool objectpool, bool showimmediate);
    engine::Routine DelayedMsgBox(MsgBoxInfo info);
    engine::Routine WaitMsgBox(MsgBoxInfo info, std::shared_ptr<bool> answered);
    void ShowMsgBoxNow(const MsgBoxInfo& info);

    std::map<PopupType, popupdata> m_popups;
    std::vector<int> m_depths;  // in use, unordered
    std::map<PopupType, engine::GameObject*> m_pools;
    int m_last = MinDepth;
    std::vector<PopupType> scratch_;
};

}  // namespace zuli
