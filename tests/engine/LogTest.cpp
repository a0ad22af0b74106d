#include <gtest/gtest.h>

#include "engine/Log.h"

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
    ASSERT_EQ(outer.Lines().size(), 1u);
    EXPECT_EQ(outer.Lines()[0].text, "outer");
}
