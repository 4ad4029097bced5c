#pragma once

#include <cstdint>
#include <string>

namespace zuli {

enum class AuthProviderType : int32_t { Anonymously = 0, GooglePlayGames = 1, AppleGameCenter = 2 };

// The name as the log lines write it ("Anonymously", ...).
std::string AuthProviderName(AuthProviderType type);

}  // namespace zuli
