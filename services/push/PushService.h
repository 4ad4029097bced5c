#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "services/worker/ServiceWorker.h"

namespace zuli::services {

struct PushMessageData {
    std::string from;
    std::string title;
    std::string body;
};

// A push-messaging service on this machine that behaves like an outside SDK: registering hands
// out a device token, and messages are delivered, each on the service's own thread. Messages
// come from Deliver (a desktop has no push channel; tests and tools send them).
class LocalPushService {
public:
    LocalPushService();
    ~LocalPushService();  // Shutdown()
    LocalPushService(const LocalPushService&) = delete;
    LocalPushService& operator=(const LocalPushService&) = delete;

    void Register(std::function<void(const std::string& token)> tokenReceived,
                  std::function<void(const PushMessageData& message)> messageReceived);
    void Deliver(PushMessageData message);

    void WaitIdle() { worker_.WaitIdle(); }
    void Shutdown() { worker_.Shutdown(); }

private:
    std::mutex mutex_;
    std::function<void(const PushMessageData&)> messageReceived_;
    std::string token_;
    ServiceWorker worker_;
};

}  // namespace zuli::services
