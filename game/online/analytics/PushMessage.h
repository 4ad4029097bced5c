#pragma once

#include "engine/core/Component.h"

namespace zuli::services {
class LocalPushService;
}

namespace zuli {

// Registers for push messages when it starts. The token is not used further (it is not sent
// to the game server); a message only writes a log line, on the service's thread.
class PushMessage : public engine::Component {
public:
    // The app binds its service at start and unbinds it (null) at the end.
    static void SetService(services::LocalPushService* service);

    void Start() override;
};

}  // namespace zuli
