#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/frame/bundles/BundleCatalog.h"
#include "game/frame/bundles/BundleWriter.h"
#include "game/frame/bundles/FileBytes.h"

namespace zuli::testkit {

// A fresh folder below the build's test home, named after the running test.
inline std::filesystem::path FreshFolder(const std::string& name) {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const std::filesystem::path base =
        build ? std::filesystem::path(build) / "test-home" / "bundle-tests" : std::filesystem::temp_directory_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        base / (std::string(info->test_suite_name()) + "." + info->name()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A bundle file holding the given assets (name -> text).
inline std::vector<uint8_t> MakeBundle(const std::vector<std::pair<std::string, std::string>>& assets) {
    BundleWriter writer;
    std::string error;
    for (const auto& [name, text] : assets) EXPECT_TRUE(writer.Add(name, text, error)) << error;
    std::vector<uint8_t> out;
    EXPECT_TRUE(writer.Build(out, error)) << error;
    return out;
}

inline void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::string error;
    ASSERT_TRUE(WriteFileBytes(file, bytes, error)) << error;
}

// Runs the built zuli-bundle with the arguments; its exit code, with stdout and stderr in output.
inline int RunBundleTool(const std::string& arguments, std::string& output) {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const std::filesystem::path tool = std::filesystem::path(build ? build : ".") / "tools" / "bundle" / "zuli-bundle";
    const std::string command = "\"" + tool.string() + "\" " + arguments + " 2>&1";
    output.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Steps the engine until `done` holds, letting worker threads run while the job queue is
// empty. The deadline only keeps a broken test from hanging; nothing is timed.
inline bool PumpUntil(engine::Engine& engine, const std::function<bool()>& done, int maxFrames = 100000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        if (engine.jobs().empty()) std::this_thread::yield();
        engine.Step(1.0f / 60);
        if (std::chrono::steady_clock::now() > deadline) break;
    }
    return done();
}

// Collects the engine's log lines.
struct LogCapture {
    explicit LogCapture(engine::Engine& e) : engine(e) {
        engine.log().SetSink([this](engine::LogLevel, std::string_view line) {
            std::lock_guard lock(mutex);
            lines.emplace_back(line);
        });
    }
    ~LogCapture() { engine.log().SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(std::string_view line) const {
        std::lock_guard lock(mutex);
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    std::string All() const {
        std::lock_guard lock(mutex);
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }
    engine::Engine& engine;
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

}  // namespace zuli::testkit
