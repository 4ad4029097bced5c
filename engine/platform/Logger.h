#pragma once

#include <atomic>
#include <charconv>
#include <concepts>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// "debug", "info", "warning", "error".
std::string_view LogLevelName(LogLevel level);

// Development log lines. The shipped game switches it off at start-up, so every call first
// checks the switch and the level and does no formatting work when the line would be dropped.
// Safe to call from worker threads; a sink must not log through the same logger.
class Logger {
public:
    using Sink = std::function<void(LogLevel, std::string_view line)>;

    // Writes to stderr as "[level] line".
    Logger();
    explicit Logger(Sink sink);

    void SetEnabled(bool enabled) { enabled_.store(enabled, std::memory_order_relaxed); }
    bool IsEnabled() const { return enabled_.load(std::memory_order_relaxed); }
    // Lines below this level are dropped; Debug by default.
    void SetMinLevel(LogLevel level) { minLevel_.store(level, std::memory_order_relaxed); }
    LogLevel MinLevel() const { return minLevel_.load(std::memory_order_relaxed); }
    bool IsOn(LogLevel level) const { return IsEnabled() && level >= MinLevel(); }

    // An empty sink restores the stderr sink.
    void SetSink(Sink sink);
    static void WriteToStderr(LogLevel level, std::string_view line);

    // The parts are joined without separators: texts as they are, numbers in their shortest
    // decimal form, bools as true/false.
    template <class... Parts>
    void Log(LogLevel level, const Parts&... parts) {
        if (!IsOn(level)) return;
        std::lock_guard lock(mutex_);
        line_.clear();
        (Append(line_, parts), ...);
        sink_(level, line_);
    }
    template <class... Parts> void Debug(const Parts&... parts) { Log(LogLevel::Debug, parts...); }
    template <class... Parts> void Info(const Parts&... parts) { Log(LogLevel::Info, parts...); }
    template <class... Parts> void Warning(const Parts&... parts) {
        Log(LogLevel::Warning, parts...);
    }
    template <class... Parts> void Error(const Parts&... parts) { Log(LogLevel::Error, parts...); }

private:
    static void Append(std::string& out, std::string_view text) { out.append(text); }
    static void Append(std::string& out, const char* text) { if (text) out.append(text); }
    static void Append(std::string& out, const std::string& text) { out.append(text); }
    static void Append(std::string& out, char c) { out.push_back(c); }
    static void Append(std::string& out, bool b) { out.append(b ? "true" : "false"); }
    template <class T>
        requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
    static void Append(std::string& out, T value) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    }

    std::atomic<bool> enabled_{true};
    std::atomic<LogLevel> minLevel_{LogLevel::Debug};
    std::mutex mutex_;
    std::string line_;
    Sink sink_;
};

}  // namespace engine
