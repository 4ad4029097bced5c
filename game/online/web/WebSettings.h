#pragma once

#include <string>

namespace zuli {

// Where and how the request layer talks to the game server.
struct WebSettings {
    // The base address, ending in "/": https to any host, plain http only to a loopback address.
    std::string requestURL;
    // A dead server takes the failure path instead of leaving the game waiting.
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 20000;
    // A CA file trusted beside the system's certificate store (a test server's own CA).
    std::string extraCaFile;
};

// Whether the URL's host is a loopback address ("localhost", 127.x.x.x, ::1).
bool IsLoopbackUrl(const std::string& url);
// Why the request layer refuses to send to this URL, or empty when it may.
std::string RefusedUrlReason(const std::string& url);

}  // namespace zuli
