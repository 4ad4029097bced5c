/*
 * Keeps one record per open popup type and moves it through showing, entered, closing and gone.
 * ShowPopupOf finds or makes the object, gives it a depth above the others and hands it to
 * Present, which enters it at once or through PopIn. Hiding goes through HideRecord, which either
 * plays Closing or goes straight to HidePopupForce, where OnExit runs and the record is erased.
 * m_popups, m_depths and m_last must change together, and callbacks may show or hide popups in the
 * middle of a step.
 */
#include "game/frame/popups/UIPopupManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "game/frame/utilities/GlobalUtils.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/widgets/UIMainRoot.h"

namespace zuli {

engine::GameObject* UIPopupManager::MakeObject(PopupType type, std::string_view path, bool objectpool) {
    if (objectpool) {
        // A pooled object is reused until it is marked destroyed; then a new one is loaded and
        // takes its place in the pool.
        auto kept = m_pools.find(type);
        if (kept != m_pools.end() && kept->second && !kept->second->isDestroyed()) return kept->second;
    }
    engine::GameObject* object = InstanceManager::Instance().GetFromResources(path);
    if (!object) return nullptr;
    if (UIMainRoot* root = UIMainRoot::Instance()) {
        root->SetChild(UIRootType::Popup, *object);
    } else {
        engine().DontDestroyOnLoad(*object);  // kept popups must outlive a scene load
    }
    if (objectpool) m_pools[type] = object;
    return object;
}

UIPopup* UIPopupManager::ShowPopupOf(PopupType type, bool objectpool, bool showimmediate) {
    // Depths go up in steps of 5 from 100: the first popup gets 105, the next 110.
    m_last += TermDepth;
    auto it = m_popups.find(type);
    popupdata record;
    if (it != m_popups.end()) {
        // A closing record cannot be reused, so the show is repeated once it is gone. Until then
        // the caller gets the closing popup.
        if (it->second.m_isClosing) {
            StartRoutine(DelayedShow(type, objectpool, showimmediate));
            return it->second.m_popup;
        }
        // Open already: shown again on top.
        record = it->second;
        m_popups.erase(it);
        // The old depth is read from the popup, so it must be erased before InitPopup overwrites
        // it. No depth equals -1, so m_last only changes if the map is now empty, when it returns
        // to 100.
        EraseDepth(record.depth());
        UpdateLastDepth(-1);
    } else {
        record.m_type = type;
        record.m_objectpool = objectpool;
        const std::optional<std::string_view> path = PathAttribute::GetPath(type);
        record.m_respath = path.value_or(std::string_view());
        record.m_go = path ? MakeObject(type, *path, objectpool) : nullptr;
        if (!record.m_go) {
            engine().log().Error("popup resources load fail... type = ", PopupTypeName(type),
                                 ", path = ", record.m_respath);
            return nullptr;
        }
        record.m_popup = record.m_go->GetComponent<UIPopup>();
    }
    // A record is stored only with a popup, so the methods that read m_popups can use m_popup
    // directly.
    if (!record.m_popup) {
        record.m_go->SetActive(false);
        return nullptr;
    }
    record.m_popup->InitPopup(m_last, type);
    popupdata& stored = m_popups[type] = record;
    m_depths.push_back(m_last);
    Present(stored, showimmediate);
    return stored.m_popup;
}

void UIPopupManager::Present(popupdata& record, bool showimmediate) {
    // A popup shown again during its pop-in would otherwise have two routines setting its scale.
    if (record.coAnim) StopRoutine(record.coAnim);
    if (record.m_popup->useFadeAnimation() && !showimmediate) {
        // Stays hidden until PopIn has set the small starting scale, so it does not flash at full
        // size.
        record.m_go->SetActive(false);
        if (record.m_popup->animType() == PopupAnimateType::Scale) record.coAnim = StartRoutine(PopIn(record.m_type));
        return;
    }
    record.m_go->SetActive(true);
    // A popup that is shown again while open keeps m_entered, so OnEnter runs once per opening.
    if (!record.m_entered) {
        record.m_entered = true;
        record.m_popup->OnEnter();
    }
}

engine::Routine UIPopupManager::PopIn(PopupType type) {
    UIPopup* popup = m_popups.at(type).m_popup;
    popup->SetPopupScale(0.1f);
    m_popups.at(type).m_go->SetActive(true);
    engine::Routine grow = GlobalUtils::CustomTweenValue([popup](float s) { popup->SetPopupScale(s); },
                                                        FadeinAlphaTime, 0.1f, 1.0f);
    co_await std::move(grow);
    co_await engine::NextFrame();
    // Hiding the popup stops this routine, so the record is the one that started it.
    popupdata& record = m_popups.at(type);
    // Cleared before OnEnter, so that a popup hiding itself there does not stop the routine it is
    // running in.
    record.coAnim = {};
    if (!record.m_entered) {
        record.m_entered = true;
        popup->OnEnter();
    }
}

void UIPopupManager::HidePopup(UIPopup* popup, bool forcequit) {
    if (!popup) return;
    auto it = m_popups.find(popup->popupType());
    // The pointer must match as well as the type, so an old instance cannot close the one that
    // replaced it.
    if (it != m_popups.end() && it->second.m_popup == popup) HideRecord(it->second, forcequit);
}

void UIPopupManager::HidePopup(PopupType type, bool forcequit) {
    auto it = m_popups.find(type);
    if (it != m_popups.end()) HideRecord(it->second, forcequit);
}

void UIPopupManager::HideRecord(popupdata& record, bool forcequit) {
    // A forced hide passes, which lets Closing finish its own record and lets a caller cut the
    // animation short.
    if (record.m_isClosing && !forcequit) return;  // its closing animation runs already
    record.m_isClosing = true;
    if (forcequit || record.m_popup->animType() != PopupAnimateType::Scale) {
        HidePopupForce(record.m_type);
        return;
    }
    if (record.coAnim) StopRoutine(record.coAnim);
    record.coAnim = StartRoutine(Closing(record.m_type));
}

engine::Routine UIPopupManager::Closing(PopupType type) {
    UIPopup* popup = m_popups.at(type).m_popup;
    engine::Routine fade =
        GlobalUtils::CustomTweenValue([popup](float a) { popup->SetPopupAlpha(a); }, 0.01f, 1.0f, 0.1f);
    co_await std::move(fade);
    co_await engine::NextFrame();
    auto it = m_popups.find(type);
    if (it == m_popups.end()) co_return;
    // Cleared first, because the forced hide stops whatever routine coAnim still names, and that
    // would be this one.
    it->second.coAnim = {};
    HideRecord(it->second, true);
}

void UIPopupManager::HidePopupForce(PopupType type) {
    auto it = m_popups.find(type);
    if (it == m_popups.end()) return;
    popupdata& record = it->second;
    if (record.coAnim) StopRoutine(record.coAnim);
    // A popup hidden before its pop-in ended was never entered and gets no OnExit. The flag drops
    // before the call, so a nested hide cannot call OnExit twice.
    if (record.m_entered) {
        record.m_entered = false;
        // OnExit may show popups (a message box's action); the record stays closing meanwhile.
        record.m_popup->OnExit();
    }
    // OnExit may have removed the record, so the earlier iterator and reference are not used
    // again.
    it = m_popups.find(type);
    if (it == m_popups.end()) return;
    // Copied because erasing destroys the record, and the depth is read while the popup still
    // exists.
    popupdata done = it->second;
    const int depth = done.depth();
    m_popups.erase(it);
    EraseDepth(depth);
    if (done.m_objectpool) {
        done.m_go->SetActive(false);
    } else {
        engine().Destroy(*done.m_go);
    }
    UpdateLastDepth(depth);
}

void UIPopupManager::EraseDepth(int depth) {
    auto it = std::find(m_depths.begin(), m_depths.end(), depth);
    if (it != m_depths.end()) m_depths.erase(it);
}

void UIPopupManager::UpdateLastDepth(int removed) {
    if (m_popups.empty()) {
        m_last = MinDepth;
    } else if (removed == m_last) {
        // Only removing the highest depth lowers the base. With 105 and 110 open, closing 110
        // gives 105 + 5 = 110, so the next popup gets 115; closing 105 changes nothing.
        m_last = (m_depths.empty() ? MinDepth : *std::max_element(m_depths.begin(), m_depths.end())) + TermDepth;
    }
}

void UIPopupManager::HideAll() {
    // The types are collected first because hiding erases from m_popups, which would break a loop
    // over it.
    scratch_.clear();
    for (const auto& [type, record] : m_popups)
        if (!record.m_isClosing) scratch_.push_back(type);
    for (PopupType type : scratch_) HidePopup(type, true);
    scratch_.clear();
}

bool UIPopupManager::IsClosing(PopupType type) const {
    auto it = m_popups.find(type);
    return it != m_popups.end() && it->second.m_isClosing;
}

UIPopup* UIPopupManager::GetPopup(PopupType type) const {
    auto it = m_popups.find(type);
    return it == m_popups.end() ? nullptr : it->second.m_popup;
}

bool UIPopupManager::AndroidEscape() {
    if (m_popups.empty()) return false;
    UIPopup* top = nullptr;
    for (const auto& [type, record] : m_popups) {
        // A closing popup has had its answer; a second one would close it twice.
        if (record.m_isClosing || !record.m_popup) continue;
        if (!top || record.m_popup->popupDepth() > top->popupDepth()) top = record.m_popup;
    }
    if (top) top->OnAndroidEscape();
    // Also true when every popup is closing, so the key is used up and does not reach what lies
    // behind.
    return true;
}

engine::Routine UIPopupManager::DelayedShow(PopupType type, bool objectpool, bool showimmediate) {
    while (IsClosing(type)) co_await engine::NextFrame();
    // One more frame passes after the record is gone. ShowPopupOf then looks the type up afresh,
    // so a popup opened meanwhile is just raised to the top.
    co_await engine::NextFrame();
    ShowPopupOf(type, objectpool, showimmediate);
}

}  // namespace zuli
