#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zuli::services {

struct HttpSettings {
    long connectTimeoutSeconds = 10;
    long totalTimeoutSeconds = 20;
    std::string extraCaFile;  // a CA file of our own; the system's certificate folder stays in use
};

struct HttpAnswer {
    bool sent = false;       // an HTTP answer came back (any status)
    long status = 0;
    std::string body;
    std::string error;       // transport error text when not sent
};

// Whether plain http may go to this URL: only to a loopback address.
bool IsPlainHttpAllowed(const std::string& url);

// One blocking JSON POST for a service's own worker thread. HTTPS is verified against the
// system's certificate store; plain http is refused unless the host is a loopback address.
HttpAnswer HttpPost(const std::string& url, const std::string& jsonBody,
                    const std::vector<std::pair<std::string, std::string>>& headers, const HttpSettings& settings);

}  // namespace zuli::services
