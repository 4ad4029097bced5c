/*
 * Serves byte blobs over HTTP from a thread of its own, so download code can be tested without a
 * real network. Tests put and remove files while the server runs, and its handler reads the same
 * maps, so both sides take one mutex. Paths are given relative to the content base; the "/cdn"
 * prefix is added here and in Url(), and the two must agree.
 */
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace zuli::testkit {

// A content server on an ephemeral loopback port, serving the files put into it and counting
// the requests for each path.
class ContentServer {
public:
    ContentServer() {
        server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            // Counted before the lookup, so requests answered with 404 count as well.
            ++hits_[request.path];
            const auto it = files_.find(request.path);
            if (it == files_.end()) {
                response.status = 404;
                return;
            }
            response.set_content(it->second, "application/octet-stream");
        });
        // Binding here and not on the thread makes the port known before the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits until the server listens. The bound lets a failed start show through running()
        // instead of hanging the test.
        for (int i = 0; i < 1000000 && !server_.is_running(); ++i) std::this_thread::yield();
    }
    ~ContentServer() {
        // The thread sits in the listen call until the server is stopped, so joining first would
        // wait forever.
        server_.stop();
        thread_.join();
    }
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    bool running() const { return port_ > 0 && server_.is_running(); }
    // The content base address, as the "DARK_CDN_URL" preference would hold it.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/cdn"; }

    void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::lock_guard lock(mutex_);
        // Replaces what the path held before; its hit count carries on.
        files_["/cdn/" + path] = std::string(bytes.begin(), bytes.end());
    }
    void Remove(const std::string& path) {
        std::lock_guard lock(mutex_);
        files_.erase("/cdn/" + path);
    }
    int Hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        const auto it = hits_.find("/cdn/" + path);
        return it == hits_.end() ? 0 : it->second;
    }
    int TotalHits() const {
        std::lock_guard lock(mutex_);
        int total = 0;
        for (const auto& [path, count] : hits_) total += count;
        return total;
    }

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    // Guards files_ and hits_; mutable so that the const counters can lock it.
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> hits_;
};

}  // namespace zuli::testkit
