/*
 * Reads the shared WebRequest afresh on each call, so the answer can change between calls.
 */
#include "game/online/guards/OfflinePlay.h"

#include "game/online/web/WebRequest.h"

namespace zuli {

bool IsOfflinePlayNow() {
    const WebRequest& web = WebRequest::Instance();
    return !web.HasSessionKey() || web.IsNetworkError();
}

}  // namespace zuli
