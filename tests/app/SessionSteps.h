#pragma once

#include <functional>

#include "app/AppSession.h"
#include "app/GameLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "game/frame/screens/ScreenManager.h"

// Stepping the program's session in tests as its loop steps it: fixed frames, waits bounded by
// a frame count, and frames that carry input made as SDL would bring it. The fixtures keep
// their own short names for these.
namespace zuli::app::steps {

inline void Frames(AppSession& session, int n) {
    for (int i = 0; i < n; ++i) session.Frame(GameLoop::kFixedFrameTime);
}

// Steps until `done` holds or `limit` frames have passed; whether it holds.
inline bool Until(AppSession& session, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) session.Frame(GameLoop::kFixedFrameTime);
    return done();
}

// The screen is the current one and no switch is under way.
inline bool Settled(AppSession& session, ScreenState state, int limit) {
    ScreenManager& screens = ScreenManager::Instance();
    return Until(session, [&] { return screens.currentState() == state && !screens.isSwitching(); }, limit);
}

// One frame with the input `press` makes.
template <typename Press>
void FrameWith(AppSession& session, Press press) {
    session.Frame(GameLoop::kFixedFrameTime, [&](engine::InputSystem& input) {
        engine::SyntheticInput keys(input);
        press(keys);
    });
}

}  // namespace zuli::app::steps
