#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace zuli::webtest {

// A small HTTP server of the tests' own on a free loopback port, which answers however the
// test tells it to (an error status, a non-JSON body, slowly, cut short) and keeps what came in.
class StubServer {
public:
    struct Seen {
        std::string path;
        std::string body;
        std::string authorization;
        std::string contentType;
        std::string idempotencyKey;
        bool hasAuthorization = false;
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit StubServer(Handler handler);
    ~StubServer();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int port() const { return port_; }
    std::vector<Seen> seen();
    void Stop();

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<Seen> seen_;
};

// A loopback port that nothing listens on.
int ClosedPort();

}  // namespace zuli::webtest
