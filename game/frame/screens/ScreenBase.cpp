/*
 * Gives screens default loading and return routines that end after one frame.
 */
#include "game/frame/screens/ScreenBase.h"

namespace zuli {

engine::Routine ScreenBase::OnLoading() { co_await engine::NextFrame(); }

engine::Routine ScreenBase::OnPop() { co_await engine::NextFrame(); }

}  // namespace zuli
