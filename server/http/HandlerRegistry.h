#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/http/Reply.h"
#include "server/http/RequestContext.h"
#include "server/storage/Storage.h"

namespace zuli::server {

// A path's handler: it reads the body, works inside the call's one transaction and answers.
// Throwing TavorneWebApi::WireError answers 400 with its text; a StorageError answers 500.
using Handler = std::function<Reply(const RequestContext&, Transaction&, const Json& body)>;

enum class Auth {
    Session,  // the "authorization" header must carry a live session key (else 401)
    None,     // sign-in, version, health
};

struct Route {
    std::string path;  // without a leading slash: "zuli/stage/result"
    Auth auth = Auth::Session;
    TxKind access = TxKind::Write;  // Read runs beside other reads; Write one at a time
    Handler handler;
};

// Every POST path of the server. Each handlers/*.cpp file adds its paths through its
// Register...Handlers(HandlerRegistry&) function (handlers/Handlers.h).
class HandlerRegistry {
public:
    // Throws std::logic_error on a path added twice.
    void Add(Route route);
    const Route* Find(const std::string& path) const;
    const std::map<std::string, Route>& Routes() const { return routes_; }

private:
    std::map<std::string, Route> routes_;
};

}  // namespace zuli::server
