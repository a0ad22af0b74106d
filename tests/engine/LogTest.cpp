/*
 * Checks where log lines end up: in a ScopedLogCapture, which takes them over while it lives, or
 * through StandardLog on stderr and in a file. The console level and the file are set by static
 * calls, so they outlast a test that does not reset them.
 */
#include "engine/Log.h"

#include "engine/StandardLog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

using namespace merrowin::engine;

TEST(Log, CaptureSeesLinesAndRestoresSink) {
    {
        ScopedLogCapture capture;
        Log::Error("first");
        Log::Info("second");
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains("second"));
    }
    ScopedLogCapture outer;
    { ScopedLogCapture inner; Log::Info("inner only"); }
    Log::Info("outer");
    // The inner capture took its line alone, and its end made outer the receiver again, so outer
    // holds one line and not two.
    ASSERT_EQ(outer.Lines().size(), 1u);
    EXPECT_EQ(outer.Lines()[0].text, "outer");
}

// The game's terminal shows warnings and errors only while its log file holds every line.
TEST(Log, StandardSinkShowsFromTheConsoleLevelAndFilesEverything) {
    const merrowin::test::TempDir dir;
    const auto path = dir.Path() / "game.log";
    std::string error;
    ASSERT_TRUE(StandardLog::OpenFile(path, error)) << error;
    StandardLog::SetConsoleLevel(LogLevel::Warning);
    ::testing::internal::CaptureStderr();
    Log::Info("routine line");
    Log::Warning("odd line");
    Log::Error("bad line");
    const std::string console = ::testing::internal::GetCapturedStderr();
    StandardLog::SetConsoleLevel(LogLevel::Info);
    StandardLog::CloseFile();
    Log::Info("after closing");

    // Console text is compared whole because it carries no time; the file is searched for line
    // endings because its lines do.
    EXPECT_EQ(console, "warning: odd line\nerror: bad line\n");
    // The time stamp checked below is 24 characters long: ten for the date, T at index 10, the
    // time with milliseconds, then Z at index 23.
    const std::string file = merrowin::test::ReadFile(path);
    EXPECT_NE(file.find("info: routine line\n"), std::string::npos) << file;
    EXPECT_NE(file.find("warning: odd line\n"), std::string::npos);
    EXPECT_NE(file.find("error: bad line\n"), std::string::npos);
    EXPECT_EQ(file.find("after closing"), std::string::npos);
    // Each line starts with its UTC time.
    EXPECT_TRUE(file.size() > 24 && file[10] == 'T' && file[23] == 'Z') << file;
}

TEST(Log, AFileThatCannotBeWrittenIsReported) {
    const merrowin::test::TempDir dir;
    std::string error;
    EXPECT_FALSE(StandardLog::OpenFile(dir.Path() / "no-such-folder" / "game.log", error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
    // A failed open must leave logging usable, so one more line is sent.
    Log::Info("nothing breaks");
}
