/*
 * Plays a push service inside the process: it makes up a device token and passes messages to a
 * registered listener, both on its worker thread.
 */
#include "services/push/PushService.h"

#include <random>
#include <utility>

namespace zuli::services {

LocalPushService::LocalPushService() {
    std::random_device device;
    static constexpr char kDigits[] = "0123456789abcdef";
    // One hex digit from the low four bits of each draw, 32 in all; a new token for each object.
    for (int i = 0; i < 32; ++i) token_.push_back(kDigits[device() & 0xF]);
}

LocalPushService::~LocalPushService() { Shutdown(); }

void LocalPushService::Register(std::function<void(const std::string& token)> tokenReceived,
                                std::function<void(const PushMessageData& message)> messageReceived) {
    {
        std::lock_guard lock(mutex_);
        messageReceived_ = std::move(messageReceived);
    }
    worker_.Post([this, tokenReceived = std::move(tokenReceived)] {
        if (tokenReceived) tokenReceived(token_);
    });
}

void LocalPushService::Deliver(PushMessageData message) {
    worker_.Post([this, message = std::move(message)] {
        std::function<void(const PushMessageData&)> listener;
        {
            // Looked up when the message is delivered, so a message posted before a new Register
            // may reach the new listener.
            std::lock_guard lock(mutex_);
            listener = messageReceived_;
        }
        if (listener) listener(message);
    });
}

}  // namespace zuli::services
