#pragma once

#include <filesystem>
#include <functional>
#include <mutex>

#include "services/auth/AuthService.h"
#include "services/worker/ServiceWorker.h"

namespace zuli::services {

// The platform's player account on a desktop, where there is no phone platform to ask: an
// account name and a secret made once on this machine and kept in the user data folder with
// mode 0600. Authenticating hands them out as the credential of the identity path
// "identity/account"; it answers on its own thread, as a platform's sign-in does.
class LocalPlatformAccount {
public:
    explicit LocalPlatformAccount(std::filesystem::path accountFile);
    ~LocalPlatformAccount();

    using Done = std::function<void(bool ok, const AuthCredential& credential, const std::string& error)>;
    void Authenticate(Done done);
    // Signs the platform out; the account itself stays for the next sign-in.
    void SignOut();
    bool IsAuthenticated() const;
    void WaitIdle() { worker_.WaitIdle(); }

private:
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    bool authenticated_ = false;
    ServiceWorker worker_;
};

}  // namespace zuli::services
