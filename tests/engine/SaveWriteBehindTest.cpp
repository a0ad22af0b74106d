// The game's way of saving: changes are kept in memory, written once per frame by a writer thread,
// committed before what must survive a kill; failing disks and planted links.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"
#include "engine/save/SaveWriter.h"
#include "support/TempDataFolder.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace merrowin::engine;
using merrowin::test::ReadFile;
using merrowin::test::TempDataFolder;
using merrowin::test::WriteFileBytes;
using nlohmann::json;

namespace {

const SaveSettings PLAIN = SaveSettings::File("/PlainData");
const SaveSettings SEALED = SaveSettings::Encrypted("/SealedData", SavePasswords::DEFAULT_SHARED);

// What the disk holds under `key`, read past the store's memory.
std::optional<json> OnDisk(const SaveSettings& settings, const std::string& key) {
    const std::filesystem::path file = SaveFile::PathOf(settings);
    if (!std::filesystem::exists(file)) return std::nullopt;
    const json values =
        SaveCodec::Decode(ReadFile(file), settings.encrypt ? &settings.password : nullptr).values;
    if (!values.contains(key)) return std::nullopt;
    return values.at(key);
}

class SaveWriteBehindTest : public ::testing::Test {
protected:
    SaveWriteBehindTest() {
        SaveFile::SetWriteFault([this](const std::filesystem::path&) {
            ++writes;
            return fault.load();
        });
        SaveFile::WriteBehind(*engine);
    }
    ~SaveWriteBehindTest() override {
        engine.reset();
        SaveFile::SetWriteFault(nullptr);
        SaveFile::SetWriteFailureHandler(nullptr);
    }

    TempDataFolder folder;
    std::unique_ptr<TestEngine> engine = std::make_unique<TestEngine>();
    std::atomic<int> writes{0}; // files the writer started to write
    std::atomic<int> fault{0};  // errno every write fails with; 0: none
};

TEST_F(SaveWriteBehindTest, TheChangesOfAFrameAreWrittenOnceAtItsEndAndReadBackAtOnce) {
    SaveFile::Save("a", 1, PLAIN);
    SaveFile::Save("b", 2, PLAIN);
    SaveFile::Save("a", 3, PLAIN);
    SaveFile::Save("record", json{{"x", 1}}, SEALED);
    EXPECT_EQ(SaveFile::Load("a", PLAIN), json(3));
    EXPECT_TRUE(SaveFile::KeyExists("record", SEALED));
    EXPECT_FALSE(std::filesystem::exists(SaveFile::PathOf(PLAIN))); // nothing written inside the frame

    engine->Frame();
    SaveFile::Commit();
    EXPECT_EQ(writes.load(), 2); // one write per changed file
    EXPECT_EQ(OnDisk(PLAIN, "a"), json(3));
    EXPECT_EQ(OnDisk(PLAIN, "b"), json(2));
    EXPECT_EQ(OnDisk(SEALED, "record"), (json{{"x", 1}}));

    engine->Frames(5); // frames without changes write nothing
    SaveFile::Commit();
    EXPECT_EQ(writes.load(), 2);
    EXPECT_TRUE(folder.FilesContaining(".tmp").empty());
}

TEST_F(SaveWriteBehindTest, AHeldStartUpWritesOnceWhenReleased) {
    SaveFile::HoldWrites();
    for (int frame = 0; frame < 4; ++frame) {
        SaveFile::Save("frame", frame, PLAIN);
        SaveFile::Save("frame", frame, SEALED);
        engine->Frame();
    }
    SaveFile::Flush();
    EXPECT_EQ(writes.load(), 0);
    SaveFile::ReleaseWrites();
    engine->Frame();
    SaveFile::Commit();
    EXPECT_EQ(writes.load(), 2);
    EXPECT_EQ(OnDisk(PLAIN, "frame"), json(3));
    EXPECT_EQ(OnDisk(SEALED, "frame"), json(3));
}

TEST_F(SaveWriteBehindTest, CommitWritesAlsoWhileHeldAndTheEngineShutdownCommits) {
    SaveFile::HoldWrites();
    SaveFile::Save("purchase", 1, PLAIN);
    SaveFile::Commit();
    EXPECT_EQ(OnDisk(PLAIN, "purchase"), json(1));

    SaveFile::Save("last", 2, PLAIN); // no frame ends before the engine does
    engine.reset();
    EXPECT_FALSE(SaveFile::IsWritingBehind());
    EXPECT_EQ(OnDisk(PLAIN, "last"), json(2));
    // Direct writing again: the disk is read, not the memory of the run that ended.
    WriteFileBytes(SaveFile::PathOf(PLAIN), SaveCodec::EncodePlain(json{{"last", 9}}));
    EXPECT_EQ(SaveFile::Load("last", PLAIN), json(9));
}

// A process killed right after a commit has the change; one killed before the frame ends may not, which
// is why the results and purchases commit.
TEST_F(SaveWriteBehindTest, AProcessKilledRightAfterACommitKeepsTheChange) {
    for (const SaveSettings& settings : {PLAIN, SEALED}) {
        SCOPED_TRACE(settings.path);
        SaveFile::Save("result", 0, settings);
        SaveFile::Commit();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveFile::Save("result", 41, settings);
            SaveFile::Save("result", 42, settings);
            SaveFile::Commit();
            char byte = 1;
            if (write(ready[1], &byte, 1) != 1) _exit(2);
            for (;;)
                pause();
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(OnDisk(settings, "result"), json(42));
    }
}

struct DiskFault {
    const char* name;
    int error;
    const char* message;
};
const DiskFault DISK_FAULTS[] = {{"disk full", ENOSPC, "No space left on device"},
                                 {"read-only folder", EROFS, "Read-only file system"}};

TEST_F(SaveWriteBehindTest, AFailingDiskIsLoggedAndReportedAndTheRunGoesOnWithItsValues) {
    for (const DiskFault& disk : DISK_FAULTS) {
        SCOPED_TRACE(disk.name);
        std::vector<std::string> reported;
        SaveFile::SetWriteFailureHandler([&](const std::string& message) { reported.push_back(message); });
        fault = disk.error;
        ScopedLogCapture capture;
        SaveFile::Save("level", 5, SEALED);
        engine->Frame();
        SaveFile::Commit();
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_NE(reported[0].find("\"SealedData\""), std::string::npos) << reported[0];
        EXPECT_NE(reported[0].find(disk.message), std::string::npos) << reported[0];
        EXPECT_TRUE(capture.Contains(disk.message));
        EXPECT_EQ(SaveFile::Load("level", SEALED), json(5)); // the run keeps its values

        // The next change, once the disk is back, writes everything.
        fault = 0;
        SaveFile::Save("coins", 7, SEALED);
        engine->Frame();
        SaveFile::Commit();
        EXPECT_EQ(OnDisk(SEALED, "level"), json(5));
        EXPECT_EQ(OnDisk(SEALED, "coins"), json(7));
        EXPECT_EQ(reported.size(), 1u);
        SaveFile::DeleteFile(SEALED);
    }
}

TEST(SaveFileDisk, ADirectWriteOnAFailingDiskThrowsAndReportsItAndKeepsTheFile) {
    TempDataFolder folder;
    SaveFile::Save("level", 1, PLAIN);
    for (const DiskFault& disk : DISK_FAULTS) {
        SCOPED_TRACE(disk.name);
        int reported = 0;
        SaveFile::SetWriteFailureHandler([&](const std::string&) { ++reported; });
        SaveFile::SetWriteFault([&](const std::filesystem::path&) { return disk.error; });
        try {
            SaveFile::Save("level", 2, PLAIN);
            ADD_FAILURE() << "the write did not fail";
        } catch (const SaveFileError& e) {
            EXPECT_NE(std::string(e.what()).find(disk.message), std::string::npos) << e.what();
        }
        SaveFile::SetWriteFault(nullptr);
        SaveFile::SetWriteFailureHandler(nullptr);
        EXPECT_EQ(reported, 1);
        EXPECT_EQ(SaveFile::Load("level", PLAIN), json(1));
        EXPECT_TRUE(folder.FilesContaining(".tmp").empty());
    }
}

// A link planted under the temporary file's name is removed, never written through.
TEST(SaveFileDisk, APlantedTemporaryLinkLeavesItsTargetUntouched) {
    TempDataFolder folder;
    merrowin::test::TempDir elsewhere;
    const std::filesystem::path target = elsewhere.Path() / "precious.txt";
    for (const bool writeBehind : {false, true}) {
        SCOPED_TRACE(writeBehind ? "write-behind" : "direct");
        WriteFileBytes(target, "do not overwrite");
        SaveFile::DeleteFile(PLAIN);
        SaveFile::Save("level", 1, PLAIN);
        std::filesystem::create_symlink(target, SaveFile::PathOf(PLAIN).string() + ".tmp");
        {
            TestEngine engine;
            if (writeBehind) SaveFile::WriteBehind(engine);
            SaveFile::Save("level", 2, PLAIN);
        }
        EXPECT_EQ(ReadFile(target), "do not overwrite");
        EXPECT_FALSE(std::filesystem::is_symlink(SaveFile::PathOf(PLAIN)));
        EXPECT_EQ(SaveFile::Load("level", PLAIN), json(2));
        EXPECT_FALSE(std::filesystem::exists(
            std::filesystem::symlink_status(SaveFile::PathOf(PLAIN).string() + ".tmp")));
    }
}

TEST(SaveFileDisk, AMissingFileComesBackFromItsBackup) {
    TempDataFolder folder;
    for (const SaveSettings& settings : {PLAIN, SEALED}) {
        SCOPED_TRACE(settings.path);
        SaveFile::Save("level", 7, settings);
        SaveFile::Save("level", 8, settings); // the backup holds 7
        std::filesystem::remove(SaveFile::PathOf(settings));
        ScopedLogCapture capture;
        EXPECT_EQ(SaveFile::Load("level", settings), json(7));
        EXPECT_TRUE(capture.Contains("restored from its backup"));
        EXPECT_EQ(OnDisk(settings, "level"), json(7));
    }
}

TEST(SaveFileDisk, ABackupIsRestoredOnRequestAndCanBeKeptAside) {
    TempDataFolder folder;
    SaveFile::Save("level", 7, PLAIN);
    SaveFile::Save("level", 8, PLAIN);
    EXPECT_TRUE(SaveFile::RestoreBackup(PLAIN));
    EXPECT_EQ(SaveFile::Load("level", PLAIN), json(7));
    EXPECT_EQ(SaveCodec::Decode(ReadFile(SaveFile::PathOf(PLAIN).string() + ".bak"), nullptr).values["level"],
              json(7)); // the backup stays as it was

    const std::filesystem::path aside = SaveFile::KeepBackupAside(PLAIN);
    EXPECT_FALSE(aside.empty());
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_FALSE(std::filesystem::exists(SaveFile::PathOf(PLAIN).string() + ".bak"));
    EXPECT_FALSE(SaveFile::RestoreBackup(PLAIN));
    EXPECT_TRUE(SaveFile::KeepBackupAside(PLAIN).empty());
}

TEST(SaveCodecCost, TheKeyDerivationCostIsASettingThatKeepsItsDefault) {
    EXPECT_EQ(SaveCodec::KeyDerivationIterations(), SaveCodec::DEFAULT_KEY_DERIVATION_ITERATIONS);
    EXPECT_EQ(SaveCodec::DEFAULT_KEY_DERIVATION_ITERATIONS, 100000); // files of earlier builds stay readable
    const std::string password = SavePasswords::DEFAULT_SHARED;
    const std::string salt = SaveCodec::NewSalt();
    const std::string standard = SaveCodec::EncodeSealed(json{{"a", 1}}, password, salt);
    SaveCodec::SetKeyDerivationIterations(1);
    const std::string cheap = SaveCodec::EncodeSealed(json{{"a", 1}}, password, salt);
    EXPECT_EQ(SaveCodec::Decode(cheap, &password).values, (json{{"a", 1}}));
    EXPECT_THROW(SaveCodec::Decode(standard, &password), SaveFileError); // the cost is part of the key
    SaveCodec::SetKeyDerivationIterations(SaveCodec::DEFAULT_KEY_DERIVATION_ITERATIONS);
    EXPECT_EQ(SaveCodec::Decode(standard, &password).values, (json{{"a", 1}}));
    EXPECT_THROW(SaveCodec::SetKeyDerivationIterations(0), std::invalid_argument);
}

// The start-up begins the snapshot's key derivation in the background; the read that follows gets the
// same values as one that derives the key itself, whatever the file holds.
TEST(SaveCodecCost, APreparedKeyServesTheFirstRead) {
    TempDataFolder folder;
    SaveFile::Save("record", json{{"a", 1}}, SEALED);
    SaveCodec::ForgetDerivedKeys();
    SaveFile::PrepareKey(SEALED);
    SaveFile::PrepareKey(SaveSettings::Encrypted(SEALED.path, "another password"));
    EXPECT_EQ(SaveFile::Load("record", SEALED), (json{{"a", 1}}));
    EXPECT_EQ(SaveFile::Load("record", SEALED), (json{{"a", 1}}));

    SaveFile::Save("record", 2, PLAIN);
    SaveFile::PrepareKey(PLAIN);
    SaveFile::PrepareKey(SaveSettings::Encrypted("/Missing", SavePasswords::DEFAULT_SHARED));
    WriteFileBytes(folder.Path() / "Short", "MRWS");
    SaveFile::PrepareKey(SaveSettings::Encrypted("/Short", SavePasswords::DEFAULT_SHARED));
    EXPECT_EQ(SaveFile::Load("record", PLAIN), json(2));
    SaveCodec::ForgetDerivedKeys();
}

// The salt and the IV of a sealed file, as its header holds them.
std::string SaltOf(const SaveSettings& settings) {
    return ReadFile(SaveFile::PathOf(settings)).substr(6, 16);
}
std::string IvOf(const SaveSettings& settings) {
    return ReadFile(SaveFile::PathOf(settings)).substr(22, 12);
}

// A first run writes sealed files under two passwords: one key derivation for each password, while every
// write still has an IV of its own.
TEST_F(SaveWriteBehindTest, AFreshFolderDerivesOneKeyPerPasswordAndEveryWriteHasItsOwnIv) {
    const SaveSettings shared[] = {SEALED,
                                   SaveSettings::Encrypted("/SealedToo", SavePasswords::DEFAULT_SHARED),
                                   SaveSettings::Encrypted("/SealedThree", SavePasswords::DEFAULT_SHARED)};
    const SaveSettings other = SaveSettings::Encrypted("/OtherData", SavePasswords::DEFAULT_TEST_DATA);
    SaveCodec::ForgetDerivedKeys();
    const unsigned long before = SaveCodec::KeyDerivationCount();
    for (const SaveSettings& settings : shared)
        SaveFile::Save("value", settings.path, settings);
    SaveFile::Save("value", other.path, other);
    engine->Frame();
    SaveFile::Commit();
    std::set<std::string> ivs{IvOf(SEALED)};
    SaveFile::Save("value", "again", SEALED);
    engine->Frame();
    SaveFile::Commit();
    EXPECT_EQ(SaveCodec::KeyDerivationCount() - before, 2u);

    for (const SaveSettings& settings : shared) {
        EXPECT_EQ(SaltOf(settings), SaltOf(SEALED));
        ivs.insert(IvOf(settings));
    }
    EXPECT_NE(SaltOf(other), SaltOf(SEALED));
    ivs.insert(IvOf(other));
    EXPECT_EQ(ivs.size(), 5u) << "four files and a rewrite, five IVs";
    EXPECT_EQ(OnDisk(SEALED, "value"), json("again"));
    EXPECT_EQ(OnDisk(shared[2], "value"), json("/SealedThree"));
    EXPECT_EQ(OnDisk(other, "value"), json("/OtherData"));
}

// Saves of earlier builds have a salt each: they load, and each takes the folder's salt when it is next
// written, so the run after that derives one key for them all.
TEST(SaveFileSalt, FilesWithSaltsOfTheirOwnLoadAndTakeTheFolderSaltWhenRewritten) {
    TempDataFolder folder;
    const std::string password = SavePasswords::DEFAULT_SHARED;
    const SaveSettings first = SaveSettings::Encrypted("/First", password);
    const SaveSettings second = SaveSettings::Encrypted("/Second", password);
    WriteFileBytes(SaveFile::PathOf(first), SaveCodec::EncodeSealed(json{{"v", 1}}, password));
    WriteFileBytes(SaveFile::PathOf(second), SaveCodec::EncodeSealed(json{{"v", 2}}, password));
    ASSERT_NE(SaltOf(first), SaltOf(second));
    SaveCodec::ForgetDerivedKeys();
    EXPECT_EQ(SaveFile::Load("v", first), json(1));
    EXPECT_EQ(SaveFile::Load("v", second), json(2));
    EXPECT_NE(SaltOf(first), SaltOf(second)) << "reading changes nothing";

    SaveFile::Save("v", 3, second);
    EXPECT_EQ(SaltOf(second), SaltOf(first));
    EXPECT_EQ(SaveCodec::Decode(ReadFile(SaveFile::PathOf(second)), &password).values, (json{{"v", 3}}));

    // The next run on the folder.
    SaveFile::SetDataFolder(folder.Path() / "elsewhere");
    SaveFile::SetDataFolder(folder.Path());
    SaveCodec::ForgetDerivedKeys();
    const unsigned long before = SaveCodec::KeyDerivationCount();
    EXPECT_EQ(SaveFile::Load("v", first), json(1));
    EXPECT_EQ(SaveFile::Load("v", second), json(3));
    EXPECT_EQ(SaveCodec::KeyDerivationCount() - before, 1u);
    SaveCodec::ForgetDerivedKeys();
}

TEST(SaveWriterBatch, ABatchIsWrittenFileByFileAndItsFolderSyncedOnceAfterTheLastRename) {
    std::mutex lock;
    std::vector<std::string> calls;
    {
        SaveWriter writer(
            [&](const std::filesystem::path& file, const std::string&) {
                std::lock_guard held(lock);
                calls.push_back("write " + file.filename().string());
                return std::string();
            },
            [&](const std::filesystem::path& folder) {
                std::lock_guard held(lock);
                calls.push_back("sync " + folder.string());
            });
        writer.Enqueue({{"/data/a", "1"}, {"/data/b", "2"}, {"/data/c", "3"}});
        writer.Wait();
    }
    EXPECT_THAT(calls, ::testing::ElementsAre("write a", "write b", "write c", "sync /data"));
}

// The frame's files go to disk as one batch, renamed one after the other; a process killed between two
// renames leaves each file whole, the new version of those renamed before the kill and the old of the
// others.
TEST(SaveFileBatch, AKillBetweenTwoRenamesLeavesEveryFileOldOrNew) {
    TempDataFolder folder;
    const SaveSettings files[] = {PLAIN, SEALED, SaveSettings::File("/ThirdData")};
    for (const SaveSettings& settings : files)
        SaveFile::Save("version", 1, settings);
    EXPECT_EXIT(
        {
            TestEngine engine;
            SaveFile::WriteBehind(engine);
            std::atomic<int> started{0};
            // Asked before each file's write: the second ask comes after the first file's rename.
            SaveFile::SetWriteFault([&](const std::filesystem::path&) {
                if (++started == 2) _exit(7);
                return 0;
            });
            for (const SaveSettings& settings : files)
                SaveFile::Save("version", 2, settings);
            engine.Frame();
            SaveFile::Commit();
            _exit(0);
        },
        ::testing::ExitedWithCode(7), "");
    int renamed = 0;
    for (const SaveSettings& settings : files) {
        SCOPED_TRACE(settings.path);
        const std::optional<json> version = OnDisk(settings, "version");
        ASSERT_TRUE(version.has_value());
        EXPECT_TRUE(*version == json(1) || *version == json(2));
        renamed += *version == json(2);
    }
    EXPECT_EQ(renamed, 1);
    EXPECT_TRUE(folder.FilesContaining("unreadable").empty());
}

} // namespace
