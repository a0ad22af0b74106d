#include "engine/Log.h"

#include <iostream>

namespace merrowin::engine {
namespace {

void StderrSink(LogLevel level, std::string_view message) {
    const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::cerr << tag << message << '\n';
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = StderrSink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level < MinimumLevel()) return;
    if (auto& sink = CurrentSink()) sink(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

ScopedLogCapture::ScopedLogCapture() {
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
    for (const auto& line : mLines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace merrowin::engine
