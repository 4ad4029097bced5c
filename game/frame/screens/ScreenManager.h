#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/frame/utilities/MonoSingleton.h"
#include "game/frame/screens/ScreenBase.h"
#include "game/frame/screens/ScreenState.h"

namespace zuli {

// Shows one full-size screen at a time. A switch puts every loaded screen away, takes the new
// screen's object from the pool, runs its loading routine to the end and lets it enter. Also
// routes the back key: the topmost popup first, else the current screen.
class ScreenManager : public MonoSingletonDontDestroyed<ScreenManager> {
public:
    using ScreenCallback = std::function<void(ScreenBase&)>;

    ScreenManager() = default;
    ScreenManager(const ScreenManager& other) : MonoSingletonDontDestroyed<ScreenManager>(other) {}

    // Something over every screen and popup (a full-screen advertisement) takes the back key
    // while it is up: nothing below it acts on it. Counted, so holders may overlap.
    static void HoldBackKey(bool hold) { backHolds_ += hold ? 1 : (backHolds_ > 0 ? -1 : 0); }
    static bool BackKeyHeld() { return backHolds_ > 0; }

    // Switches under the fading and transparent overlays and returns at once. A switch asked
    // for while one runs is queued and made after it, in the order asked.
    void Set(ScreenState state) { SetWith(state, {}); }
    // callback gets the new screen's T (null when it has none) before its loading routine.
    template <class T>
    void Set(ScreenState state, std::function<void(T*)> callback) {
        SetWith(state, Adapt<T>(std::move(callback)));
    }

    // The switch itself, for callers running it inside a routine of their own. With a callback,
    // make the routine before awaiting it: GCC 12 destroys temporaries made inside a co_await
    // expression twice.
    engine::Routine SetAsync(ScreenState state) { return SwitchRoutine(state, {}); }
    template <class T>
    engine::Routine SetAsync(ScreenState state, std::function<void(T*)> callback) {
        return SwitchRoutine(state, Adapt<T>(std::move(callback)));
    }

    // Loads a screen beside the others; null when that state is loaded already or its template
    // cannot be had.
    ScreenBase* Add(ScreenState state, bool isInit) { return AddWith(state, isInit, {}); }
    template <class T>
    ScreenBase* Add(ScreenState state, bool isInit, std::function<void(T*)> callback) {
        return AddWith(state, isInit, Adapt<T>(std::move(callback)));
    }

    bool Remove(ScreenState state);
    ScreenBase* Get(ScreenState state) const;
    template <class T>
    T* Get() const {
        for (const auto& [state, screen] : loadedScreens)
            if (T* t = screen->gameObject().template GetComponent<T>()) return t;
        return nullptr;
    }
    void Clear(bool onlyEnabled);
    void Push();
    void Pop();

    ScreenBase* current() const { return m_current; }
    std::optional<ScreenState> currentState() const { return currentState_; }
    // A Set is on its way (waiting for the fade, loading, or queued).
    bool isSwitching() const { return setRunning_; }
    size_t loadedCount() const { return loadedScreens.size(); }
    size_t pushedCount() const { return screenStack.size(); }

    void Update() override;

private:
    struct Request {
        ScreenState state;
        ScreenCallback callback;
    };

    template <class T>
    static ScreenCallback Adapt(std::function<void(T*)> callback) {
        if (!callback) return {};
        return [cb = std::move(callback)](ScreenBase& screen) { cb(screen.gameObject().template GetComponent<T>()); };
    }

    void SetWith(ScreenState state, ScreenCallback callback);
    engine::Routine SetChain(ScreenState state, ScreenCallback callback);
    engine::Routine SwitchRoutine(ScreenState state, ScreenCallback callback);
    ScreenBase* AddWith(ScreenState state, bool isInit, const ScreenCallback& callback);
    void PutAway(ScreenBase& screen);
    static engine::Routine coPop(ScreenBase* screen);

    std::map<ScreenState, ScreenBase*> loadedScreens;
    std::vector<std::vector<ScreenBase*>> screenStack;
    ScreenBase* m_current = nullptr;
    std::optional<ScreenState> currentState_;
    std::optional<ScreenState> placeholderBackTo_;
    std::deque<Request> pending_;
    bool setRunning_ = false;
    std::vector<std::pair<ScreenState, ScreenBase*>> scratch_;

private:
    static inline int backHolds_ = 0;
};

}  // namespace zuli
