#include "engine/Log.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"
#include "support/TempDataFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace merrowin::engine;
using merrowin::test::TempDataFolder;
using nlohmann::json;

namespace {

// Big enough that a write takes a while, so most kills land inside one.
json Record(int version) {
    return json{{"version", version}, {"blob", std::string(300000, static_cast<char>('a' + version % 26))}};
}

bool IsWhole(const json& record) {
    int version = record.at("version").get<int>();
    return record == Record(version);
}

// A writer process saves new versions of one record as fast as it can and is killed at a random moment;
// the file must then hold a whole version, never a torn one, and nothing is ever set aside.
TEST(SaveFileCrash, KilledWriterLeavesTheOldOrTheNewRecord) {
    TempDataFolder folder;
    std::mt19937 random(20250624);
    int killedMidWrite = 0;
    int newerVersions = 0;
    const SaveSettings modes[] = {SaveSettings::File("/CrashData"),
                                  SaveSettings::Encrypted("/CrashSealed", SavePasswords::DEFAULT_SHARED)};
    for (const SaveSettings& settings : modes) {
        // Kills spread over the first few writes, however fast this build writes.
        SaveFile::Save("record", Record(0), settings);
        auto start = std::chrono::steady_clock::now();
        SaveFile::Save("record", Record(0), settings);
        auto oneWrite =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        std::uniform_int_distribution<long> delayMicros(0, 4 * oneWrite.count());
        // 25 rounds at least, and more while no kill has yet landed inside a write and after one: how
        // often one does depends on how busy the machine is.
        for (int round = 0; round < 25 || ((killedMidWrite == 0 || newerVersions == 0) && round < 400);
             ++round) {
            SCOPED_TRACE(settings.path + " round " + std::to_string(round));
            SaveFile::DeleteFile(settings);
            SaveFile::Save("record", Record(0), settings);

            // The delay counts from the writer's first write, not from the fork: on a busy machine a
            // forked writer can take longer to start than the whole delay.
            int started[2];
            ASSERT_EQ(pipe(started), 0);
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(started[0]);
                try {
                    const char go = 1;
                    if (write(started[1], &go, 1) != 1) _exit(1);
                    for (int version = 1;; ++version)
                        SaveFile::Save("record", Record(version), settings);
                } catch (...) {
                }
                _exit(1);
            }
            close(started[1]);
            char go = 0;
            const bool writing = read(started[0], &go, 1) == 1;
            close(started[0]);
            if (writing) usleep(static_cast<useconds_t>(delayMicros(random)));
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(writing) << "the writer did not start";
            ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

            std::filesystem::path file = SaveFile::PathOf(settings);
            killedMidWrite += std::filesystem::exists(file.string() + ".tmp");
            ScopedLogCapture capture;
            auto record = SaveFile::Load("record", settings);
            ASSERT_TRUE(record.has_value());
            EXPECT_TRUE(IsWhole(*record));
            newerVersions += record->at("version").get<int>() > 0;
            EXPECT_EQ(capture.Count(LogLevel::Error), 0);
            EXPECT_TRUE(folder.FilesContaining("unreadable").empty());
        }
    }
    // The test only proves something if kills did land inside writes and after some of them.
    EXPECT_GT(killedMidWrite, 0);
    EXPECT_GT(newerVersions, 0);
}

} // namespace
