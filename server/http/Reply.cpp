/*
 * Builds the answers that must change nothing: each is made with commit set to false.
 */
#include "server/http/Reply.h"

namespace zuli::server {

// The status stays 200, so the commit flag alone keeps ApiDispatch from committing or storing this
// answer for replay.
Reply Reply::Refuse(int errCode, const std::string& message) {
    Json body = Json::object();
    body["err_code"] = errCode;
    body["err_msg"] = message;
    return Reply{200, std::move(body), false};
}

Reply Reply::Error(int status, const std::string& message) {
    Json body = Json::object();
    body["err_code"] = status;
    body["err_msg"] = message;
    return Reply{status, std::move(body), false};
}

Reply Reply::BadRequest(const std::string& message) { return Error(400, message); }
Reply Reply::Unauthorized(const std::string& message) { return Error(401, message); }

}  // namespace zuli::server
