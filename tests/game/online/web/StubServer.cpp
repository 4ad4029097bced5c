/*
 * Runs an HTTP server on a thread of its own, records each POST and lets the test's handler answer
 * it. The list of requests is shared between server threads and the test under a mutex, and the
 * constructor returns only once the server is running.
 */
#include "tests/game/online/web/StubServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zuli::webtest {

StubServer::StubServer(Handler handler) {
    server_.Post(R"(/(.*))", [this, handler](const httplib::Request& req, httplib::Response& res) {
        {
            // The lock ends before the handler runs, so a slow answer does not hold up seen(), and
            // a request is recorded before it is answered.
            std::lock_guard lock(mutex_);
            seen_.push_back({req.matches[1], req.body, req.get_header_value("authorization"),
                             req.get_header_value("Content-Type"), req.get_header_value("Idempotency-Key"),
                             req.has_header("authorization")});
        }
        handler(req, res);
    });
    server_.set_keep_alive_max_count(1);
    // Bound before the thread starts, so the port is known once the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
}

StubServer::~StubServer() { Stop(); }

void StubServer::Stop() {
    server_.stop();
    // After the first join the thread is no longer joinable, so the destructor can call Stop
    // again.
    if (thread_.joinable()) thread_.join();
}

std::vector<StubServer::Seen> StubServer::seen() {
    std::lock_guard lock(mutex_);
    return seen_;
}

int ClosedPort() {
    // A bound socket closed again without listening: connecting to its port is refused.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system pick a free one; getsockname reads it back.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t size = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size);
    close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace zuli::webtest
