#pragma once

namespace zuli {

// The game plays offline while it has no session key or the last request failed.
bool IsOfflinePlayNow();

}  // namespace zuli
