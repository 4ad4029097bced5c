#pragma once

#include <memory>

#include "server/core/RemoteConfigFile.h"
#include "server/core/ServerLog.h"
#include "server/core/ServerSettings.h"
#include "server/identity/TokenSigner.h"

namespace zuli::server {

// What handlers reach besides their transaction and the tables.
struct ServerServices {
    ServerSettings settings;
    std::unique_ptr<TokenSigner> signer;
    RemoteConfigFile remoteConfig;
    ServerLog* log = nullptr;
};

}  // namespace zuli::server
