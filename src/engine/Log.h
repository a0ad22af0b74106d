#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

enum class LogLevel { Info, Warning, Error };

// The engine console. Everything diagnostic goes through here so tests can capture it and the
// headless runner can silence it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink (stderr by default); returns the previous one so a test can restore it.
    static Sink SetSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);
};

// Captures log lines for the lifetime of the object (tests).
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return mLines; }
    int Count(LogLevel level) const;
    bool Contains(std::string_view fragment) const;

private:
    std::vector<Line> mLines;
    Log::Sink mPrevious;
};

} // namespace merrowin::engine
