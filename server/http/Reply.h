#pragma once

#include <string>

#include "game/wire/WireRecord.h"

namespace zuli::server {

using Json = zuli::wire::Json;

// A handler's answer: the HTTP status, the JSON body, and whether the call's transaction
// commits. Only a success commits, so an error answer changes nothing.
struct Reply {
    int status = 200;
    Json body = Json::object();
    bool commit = true;

    static Reply Ok(Json body) { return Reply{200, std::move(body), true}; }
    template <TavorneWebApi::WireRecord R>
    static Reply Ok(const R& record) { return Ok(zuli::wire::ToJson(record)); }

    // A refusal the client reads from the answer (err_code != 0): HTTP 200, nothing changed.
    static Reply Refuse(int errCode, const std::string& message);
    // Bad input (type, range, unknown id): HTTP 400 with err_msg, nothing changed.
    static Reply BadRequest(const std::string& message);
    static Reply Unauthorized(const std::string& message);
    static Reply Error(int status, const std::string& message);
};

}  // namespace zuli::server
