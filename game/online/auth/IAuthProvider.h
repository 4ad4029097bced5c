#pragma once

#include <functional>

#include "game/online/auth/AuthProviderType.h"
#include "services/auth/AuthService.h"

namespace zuli {

// One way of signing in. A provider reports on the game thread: Event_Success when it signed in
// without a credential step, Event_Faulted when it failed, or ProcessCredentialAsync with the
// credential it obtained.
class IAuthProvider {
public:
    using TypeEvent = std::function<void(AuthProviderType)>;
    using CredentialStep = std::function<void(AuthProviderType, const services::AuthCredential&)>;

    virtual ~IAuthProvider() = default;
    virtual AuthProviderType Type() const = 0;
    virtual void Signin() = 0;
    virtual void SignOut() = 0;

    TypeEvent Event_Success;
    TypeEvent Event_Faulted;
    CredentialStep ProcessCredentialAsync;

protected:
    // Both events only write a log line until the manager registers the provider.
    IAuthProvider();
    void RaiseSuccess();
    void RaiseFaulted();
};

}  // namespace zuli
