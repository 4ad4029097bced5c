#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/wire/WireRecord.h"

// Records of our own services behind the game server: sign-in, remote configuration and
// analytics intake.
namespace TavorneWebApi {

// "identity/account": the platform account's stand-in, a name and the secret the client keeps.
struct AccountSignIn_Request {
    std::string account;
    std::string secret;
};
constexpr auto WireFields(const AccountSignIn_Request*) {
    return std::make_tuple(Field{"account", &AccountSignIn_Request::account},
                           Field{"secret", &AccountSignIn_Request::secret});
}

// "identity/refresh" and "identity/signout".
struct Refresh_Request {
    std::string refresh_token;
};
constexpr auto WireFields(const Refresh_Request*) {
    return std::make_tuple(Field{"refresh_token", &Refresh_Request::refresh_token});
}

// The answer of "identity/anonymous", "identity/account" and "identity/refresh".
struct Identity_Response {
    std::string uid;
    std::string id_token;
    std::string refresh_token;
};
constexpr auto WireFields(const Identity_Response*) {
    using R = Identity_Response;
    return std::make_tuple(Field{"uid", &R::uid}, Field{"id_token", &R::id_token},
                           Field{"refresh_token", &R::refresh_token});
}

// "config/fetch": the values under their key names, with the version of the file they came from.
struct RemoteConfig_Response {
    int64_t version = 0;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
};
constexpr auto WireFields(const RemoteConfig_Response*) {
    return std::make_tuple(Field{"version", &RemoteConfig_Response::version},
                           Field{"values", &RemoteConfig_Response::values});
}

// One analytics event: a name and its parameters (strings, integers or numbers).
struct AnalyticsEvent {
    std::string name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
};
constexpr auto WireFields(const AnalyticsEvent*) {
    return std::make_tuple(Field{"name", &AnalyticsEvent::name}, Field{"params", &AnalyticsEvent::params});
}

struct AnalyticsBatch_Request {
    std::vector<AnalyticsEvent> events;
};
constexpr auto WireFields(const AnalyticsBatch_Request*) {
    return std::make_tuple(Field{"events", &AnalyticsBatch_Request::events});
}

struct AnalyticsBatch_Response {
    int32_t err_code = 0;
    std::string err_msg;
    int32_t stored = 0;
};
constexpr auto WireFields(const AnalyticsBatch_Response*) {
    using R = AnalyticsBatch_Response;
    return std::make_tuple(Field{"err_code", &R::err_code}, Field{"err_msg", &R::err_msg},
                           Field{"stored", &R::stored});
}

}  // namespace TavorneWebApi
