/*
 * Sends log messages through one replaceable sink, which by default writes to stderr and an
 * optional file. Log::Write drops messages below the minimum level before the sink sees them; the
 * console level then filters stderr alone, so the file can hold more than the console shows. The
 * console level and file share a mutex, and ScopedLogCapture swaps the sink for its own lifetime.
 */
#include "engine/Log.h"

#include "engine/StandardLog.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>

namespace merrowin::engine {
namespace {

struct Standard {
    std::mutex mutex;
    LogLevel consoleLevel = LogLevel::Info;
    std::ofstream file;
};

Standard& StandardState() {
    // Built on first use, so logging also works while other static objects are being initialised.
    static Standard state;
    return state;
}

// "2026-06-24T12:00:00.250Z", in UTC so logs of different machines line up.
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // Continues where strftime stopped and pads to three digits: 7 ms becomes ".007Z".
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

void StandardSink(LogLevel level, std::string_view message) {
    const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    Standard& state = StandardState();
    std::lock_guard lock(state.mutex);
    if (level >= state.consoleLevel) std::cerr << tag << message << '\n';
    if (state.file.is_open()) {
        // Flushed line by line, so the log holds everything up to a crash.
        state.file << Timestamp() << ' ' << (*tag != '\0' ? tag : "info: ") << message << std::endl;
    }
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = StandardSink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level < MinimumLevel()) return;
    // An empty sink is allowed and discards the message.
    if (auto& sink = CurrentSink()) sink(level, message);
}

// Hands back the old sink so that the caller can restore it later.
Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

void StandardLog::SetConsoleLevel(LogLevel level) {
    Standard& state = StandardState();
    std::lock_guard lock(state.mutex);
    state.consoleLevel = level;
}

bool StandardLog::OpenFile(const std::filesystem::path& path, std::string& error) {
    Standard& state = StandardState();
    std::lock_guard lock(state.mutex);
    state.file.close();
    // Closing a stream with no open file sets its fail bit, so the state is cleared before the
    // stream is used again.
    state.file.clear();
    state.file.open(path, std::ios::out | std::ios::app);
    if (state.file.is_open()) return true;
    error = "cannot write the log file " + path.string() + ": " + std::strerror(errno);
    state.file.clear();
    return false;
}

void StandardLog::CloseFile() {
    Standard& state = StandardState();
    std::lock_guard lock(state.mutex);
    state.file.close();
    state.file.clear();
}

ScopedLogCapture::ScopedLogCapture() {
    // The sink holds `this`, so the capture must stay at the same address until its destructor
    // restores the previous sink. Nested captures must end in reverse order.
    mPrevious = Log::SetSink([this](LogLevel level, std::string_view text) {
        mLines.push_back({level, std::string(text)});
    });
}

ScopedLogCapture::~ScopedLogCapture() { Log::SetSink(std::move(mPrevious)); }

int ScopedLogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : mLines) n += line.level == level;
    return n;
}

bool ScopedLogCapture::Contains(std::string_view fragment) const {
    // Lines are searched one at a time, so a fragment cannot match across two messages.
    for (const auto& line : mLines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace merrowin::engine
