#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "server/GameServer.h"
#include "server/core/ServerClock.h"

namespace zuli::onlinetest {

inline std::filesystem::path TestFolder(std::string_view group) {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::path(build ? build : ".") / "test-home" / group /
                  (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A call of the game server on a loopback port; null when nothing answered.
inline nlohmann::json PostTo(int port, const std::string& path, const nlohmann::json& body,
                             const std::string& session = "", int* status = nullptr) {
    httplib::Client http("127.0.0.1", port);
    httplib::Headers headers;
    if (!session.empty()) headers.emplace("authorization", session);
    auto answer = http.Post(("/" + path).c_str(), headers, body.dump(), "application/json");
    if (!answer) return nullptr;
    if (status) *status = answer->status;
    return nlohmann::json::parse(answer->body, nullptr, false);
}

// The game server in this process on a free loopback port (its data in the test's folder, the
// tables from the source tree's content folder, the clock in the test's hand), an engine whose
// job queue is the game thread's, and the engine's log lines. Time moves only when a test
// steps a frame.
class OnlineFixture : public ::testing::Test {
protected:
    static constexpr int64_t kStartTime = 1798761600;  // 2027-01-01 00:00 UTC

    OnlineFixture() : folder(TestFolder("online")), engine(Config()) {
        engine.log().SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        MainThreadQueue::Bind(&engine.jobs());
    }
    ~OnlineFixture() override { MainThreadQueue::Bind(nullptr); }

    engine::EngineConfig Config() const {
        engine::EngineConfig config;
        config.userDataFolder = folder / "user";
        return config;
    }

    // Starts (or starts again, on the same data) the server.
    void StartServer(std::function<void(server::GameServerOptions&)> adjust = {}) {
        server.reset();
        server::GameServerOptions options;
        options.settings.dataDir = folder / "server";
        options.settings.contentDir = std::filesystem::path(std::getenv("ZULI_SOURCE_DIR")) / "content";
        options.settings.sessionRate = 0;
        options.settings.addressRate = 0;
        options.readSettingsFile = false;
        options.clock = &clock;
        options.logSink = [](std::string_view) {};
        if (adjust) adjust(options);
        std::string error;
        server = server::GameServer::Start(options, error);
        ASSERT_TRUE(server) << error;
    }
    std::string Url() const { return server ? server->Url() : "http://127.0.0.1:9/"; }

    // A call of the server made by the test itself, beside the client under test.
    nlohmann::json Post(const std::string& path, const nlohmann::json& body, const std::string& session = "") {
        return PostTo(server->Port(), path, body, session, &lastStatus);
    }

    // Frames until `done` holds, after letting `settle` finish the service work it started
    // (a sync with the service's thread, not a timer); false when it never held.
    bool FramesUntil(const std::function<bool()>& done, const std::function<void()>& settle, int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            if (settle) settle();
            engine.Step(1.0f / 60);
            if (done()) return true;
        }
        return false;
    }

    // Frames until `done` holds, for answers of the request layer's worker, which has no sync of
    // its own: a short real wait between frames lets its answer come (bounded, 10 s).
    bool PumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 10000; ++i) {
            engine.Step(1.0f / 60);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    bool Logged(std::string_view text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path folder;
    engine::Engine engine;
    server::ManualClock clock{kStartTime};
    std::unique_ptr<server::GameServer> server;
    std::vector<std::string> lines;
    int lastStatus = 0;
};

}  // namespace zuli::onlinetest
