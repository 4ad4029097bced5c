/*
 * Gives each web test its own request layer and plays the part of the main thread for it. Results
 * come back as jobs in a queue bound to MainThreadQueue, and they run when a pumping helper calls
 * RunAll on the test's thread. Log lines, busy changes and status events gather in plain members
 * for the test to compare afterwards.
 */
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/JobQueue.h"
#include "engine/platform/Logger.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/online/web/WebRequest.h"

namespace zuli::webtest {

// A fresh request layer whose main-thread jobs run when the test pumps them, with its log kept.
class WebFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is bound first, so that whatever the new instance posts has somewhere to go.
        MainThreadQueue::Bind(&jobs);
        WebRequest::DestroyInstance();
        web().SetLogger(&logger);
        web().SetBusyHook([this](bool show) { busy.push_back(show); });
        statusListener = WebRequest::ChangeNetworStatus.AddListener([this] { ++statusEvents; });
    }
    // The listener captures this, so it goes before the fixture does. Jobs still queued when the
    // instance is destroyed run while the queue is bound, and only then is it unbound.
    void TearDown() override {
        WebRequest::ChangeNetworStatus.RemoveListener(statusListener);
        WebRequest::DestroyInstance();
        jobs.RunAll();
        MainThreadQueue::Bind(nullptr);
    }

    WebRequest& web() { return WebRequest::Instance(); }
    void Connect(const std::string& url, long totalTimeoutMs = 5000) {
        WebSettings s;
        s.requestURL = url;
        s.connectTimeoutMs = 2000;
        s.totalTimeoutMs = totalTimeoutMs;
        web().Configure(s);
    }

    // Runs the main thread's jobs until `done` holds; the network is real, so this waits.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            jobs.RunAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more pass runs what was queued between the last pump and the moment done() held.
        jobs.RunAll();
        return true;
    }
    bool PumpIdle(double seconds = 10) {
        return PumpUntil([this] { return web().InFlight() == 0; }, seconds);
    }
    bool Logged(const std::string& part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    engine::JobQueue jobs;
    std::vector<std::string> lines;
    // The sink writes to lines, which is declared earlier and so is built before the logger and
    // destroyed after it.
    engine::Logger logger{[this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); }};
    std::vector<bool> busy;
    int statusEvents = 0;
    int statusListener = 0;
};

}  // namespace zuli::webtest
