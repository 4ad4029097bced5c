/*
 * Registers with the bound push service on Start and logs the sender of each message; with no
 * service bound, Start does nothing.
 */
#include "game/online/analytics/PushMessage.h"

#include "engine/core/Engine.h"
#include "services/push/PushService.h"

namespace zuli {

namespace {

services::LocalPushService*& ThePushService() {
    static services::LocalPushService* service = nullptr;
    return service;
}

}  // namespace

void PushMessage::SetService(services::LocalPushService* service) { ThePushService() = service; }

void PushMessage::Start() {
    services::LocalPushService* service = ThePushService();
    if (!service) return;
    // The message callback captures the engine, not this component, so it doesn't rely on the
    // component still existing.
    engine::Engine* owner = &engine();
    service->Register([](const std::string&) {},
                      [owner](const services::PushMessageData& message) {
                          owner->log().Info("Received a new message from: ", message.from);
                      });
}

}  // namespace zuli
