/*
 * Switches, stacks and removes full-size screens, with loadedScreens as the record of which are
 * out of the pool. A queued switch runs from SetWith through SetChain to SwitchRoutine, which
 * clears the old screens, adds the new one, waits for its loading and then enters it. Push hides
 * screens without removing their records, and Pop relies on that to tell them from the ones shown
 * since.
 */
#include "game/frame/screens/ScreenManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/frame/loading/FadeLoading.h"
#include "game/frame/loading/ImmediatelyLoading.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/screens/ScreenStatePlaceholder.h"
#include "game/frame/loading/TransparentLoading.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/frame/popups/UIPopupManager.h"

namespace zuli {

// setRunning_ is raised before the fade starts, so a request made during the fade is queued too.
// With A running, requests for B and C wait in pending_ and run in that order.
void ScreenManager::SetWith(ScreenState state, ScreenCallback callback) {
    if (setRunning_) {
        pending_.push_back({state, std::move(callback)});
        return;
    }
    setRunning_ = true;
    FadeLoading::Process(TransparentLoading::ProcessAsync(false, SetChain(state, std::move(callback))));
}

engine::Routine ScreenManager::SetChain(ScreenState state, ScreenCallback callback) {
    // Split from the co_await so no argument object is a temporary of that expression.
    engine::Routine work = SwitchRoutine(state, std::move(callback));
    co_await std::move(work);
    // The flag has to drop first, or SetWith would put the request back in the queue.
    setRunning_ = false;
    if (!pending_.empty()) {
        Request next = std::move(pending_.front());
        pending_.pop_front();
        // The fade is still black: the next switch starts under the same overlay.
        SetWith(next.state, std::move(next.callback));
    }
}

// SetAsync runs this without setRunning_ or the queue, so its callers keep their own switches in
// order.
engine::Routine ScreenManager::SwitchRoutine(ScreenState state, ScreenCallback callback) {
    // Saved before currentState_ changes, so a placeholder can lead back to the screen being left.
    placeholderBackTo_ = currentState_;
    Clear(false);
    // isInit is false because OnEnter must wait until OnLoading has ended.
    ScreenBase* screen = AddWith(state, false, callback);
    if (!screen) co_return;
    m_current = screen;
    currentState_ = state;
    const engine::RoutineHandle loading = StartRoutine(screen->OnLoading());
    while (engine().routines().IsRunning(loading)) co_await engine::NextFrame();
    screen->OnEnter();
}

ScreenBase* ScreenManager::AddWith(ScreenState state, bool isInit, const ScreenCallback& callback) {
    // A loaded state gives null, not its screen; Get returns that. A switch to the current state
    // still works because Clear has removed it by now.
    if (loadedScreens.contains(state)) return nullptr;
    engine::Engine& e = engine();
    const std::optional<std::string_view> path = PathAttribute::GetPath(state);
    if (!path) {
        e.log().Error("screen without a template: state = ", static_cast<int>(state));
        return nullptr;
    }
    InstanceManager& pool = InstanceManager::Instance();
    engine::GameObject* object = pool.GetFromResources(*path);
    bool placeholder = false;
    // The placeholder covers a template that fails to load; a state with no path has already
    // failed above.
    if (!object) {
        e.log().Warning("screen template missing, a placeholder stands in: ", *path);
        object = pool.GetFromResources(ScreenStatePlaceholder::kTemplatePath);
        placeholder = object != nullptr;
    }
    if (!object) {
        e.log().Error("screen resources load fail... state = ", ScreenStateName(state), ", path = ", *path);
        return nullptr;
    }
    ScreenBase* screen = object->GetComponent<ScreenBase>();
    if (!screen) {
        e.log().Error("screen template has no screen component: ", *path);
        pool.Return(object);
        return nullptr;
    }
    if (UIMainRoot* root = UIMainRoot::Instance()) root->SetChild(UIRootType::BG, *object);
    object->SetActive(true);
    // Recorded before the callback and OnEnter, so both can find the screen through Get.
    loadedScreens[state] = screen;
    if (placeholder)
        if (auto* stand = object->GetComponent<ScreenStatePlaceholder>()) stand->Show(state, placeholderBackTo_);
    if (callback) callback(*screen);
    if (isInit) screen->OnEnter();
    return screen;
}

bool ScreenManager::Remove(ScreenState state) {
    auto it = loadedScreens.find(state);
    if (it == loadedScreens.end()) return false;
    ScreenBase* screen = it->second;
    // Erased before OnExit runs, so an OnExit that removes its own state gets false instead of
    // recursing.
    loadedScreens.erase(it);
    PutAway(*screen);
    return true;
}

ScreenBase* ScreenManager::Get(ScreenState state) const {
    auto it = loadedScreens.find(state);
    return it == loadedScreens.end() ? nullptr : it->second;
}

// OnExit comes first, while the object is still active and not yet back in the pool.
void ScreenManager::PutAway(ScreenBase& screen) {
    screen.OnExit();
    screen.gameObject().SetActive(false);
    InstanceManager::Instance().Return(&screen.gameObject());
}

void ScreenManager::Clear(bool onlyEnabled) {
    // A screen's OnExit may add or remove screens; work on the entries as they were.
    scratch_.assign(loadedScreens.begin(), loadedScreens.end());
    for (const auto& [state, screen] : scratch_) {
        if (onlyEnabled && !screen->gameObject().activeSelf()) continue;
        auto it = loadedScreens.find(state);
        // An earlier OnExit in this pass may have removed this screen or put another under its
        // state; either way it is skipped. Screens added during the pass are not in scratch_ and
        // stay.
        if (it == loadedScreens.end() || it->second != screen) continue;
        loadedScreens.erase(it);
        PutAway(*screen);
    }
    scratch_.clear();
}

void ScreenManager::Push() {
    std::vector<ScreenBase*> aside;
    for (const auto& [state, screen] : loadedScreens) {
        if (!screen->gameObject().activeSelf()) continue;
        screen->gameObject().SetActive(false);
        aside.push_back(screen);
    }
    // Pushed even when nothing was active, so each Push has a matching Pop.
    screenStack.push_back(std::move(aside));
}

// Pushed screens are inactive, so Clear(true) spares them. Example: with A shown, Push hides A,
// Add shows B, and Pop puts B away and brings A back. Active screens are put away even when the
// stack is empty.
void ScreenManager::Pop() {
    Clear(true);
    if (screenStack.empty()) return;
    std::vector<ScreenBase*> back = std::move(screenStack.back());
    screenStack.pop_back();
    for (ScreenBase* screen : back) ImmediatelyLoading::Process(coPop(screen));
}

// The object is active before OnPop starts. OnEnter is not called again; a returning screen
// resumes through OnPop alone.
engine::Routine ScreenManager::coPop(ScreenBase* screen) {
    screen->gameObject().SetActive(true);
    engine::Routine pop = screen->OnPop();
    co_await std::move(pop);
}

void ScreenManager::Update() {
    const engine::InputSystem* input = engine().input();
    if (!input || !input->GetBackDown() || BackKeyHeld()) return;
    // Popups are asked even during a switch, and one that takes the key ends the handling here.
    if (UIPopupManager::IsInstanceExists() && UIPopupManager::Instance().AndroidEscape()) return;
    // A screen being put away or not yet entered must not act on the key (it could ask to quit
    // from a lobby that is already leaving).
    if (setRunning_ || !m_current || !m_current->gameObject().activeInHierarchy()) return;
    m_current->OnAndroidEscape();
}

}  // namespace zuli
