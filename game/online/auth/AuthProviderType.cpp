/*
 * Turns a provider type into text; a value outside the three enumerators comes back as its number,
 * so 7 gives "7".
 */
#include "game/online/auth/AuthProviderType.h"

namespace zuli {

std::string AuthProviderName(AuthProviderType type) {
    switch (type) {
        case AuthProviderType::Anonymously: return "Anonymously";
        case AuthProviderType::GooglePlayGames: return "GooglePlayGames";
        case AuthProviderType::AppleGameCenter: return "AppleGameCenter";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace zuli
