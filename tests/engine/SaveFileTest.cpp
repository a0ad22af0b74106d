/*
 * Drives the save store's static calls against a temporary data folder, with the same checks run
 * on a plain and a sealed file where both apply. Tests save through the store, then read or
 * overwrite the file's bytes directly, and load again to see what the store makes of them. Nothing
 * here turns on write-behind, so a save is on disk when it returns and a load sees bytes planted
 * behind the store's back. Damaged files are followed through their whole course: the error or the
 * restored backup, the log, and the copy kept aside.
 */
#include "engine/save/SaveFile.h"

#include "engine/Log.h"
#include "engine/save/SavePasswords.h"
#include "support/TempDataFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace merrowin::engine;
using merrowin::test::ReadFile;
using merrowin::test::TempDataFolder;
using merrowin::test::WriteFileBytes;
using nlohmann::json;

namespace {

const SaveSettings PLAIN = SaveSettings::File("/PlainData");
const SaveSettings SEALED = SaveSettings::Encrypted("/SealedData", SavePasswords::DEFAULT_SHARED);

struct Mode {
    const char* name;
    SaveSettings settings;
};
// Copies the two settings above, so it must stay below them: constants in one file are initialised
// from top to bottom.
const Mode MODES[] = {{"plain", PLAIN}, {"sealed", SEALED}};

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and may
// reuse file names and keys.
class SaveFileTest : public ::testing::Test {
protected:
    TempDataFolder folder;
};

TEST_F(SaveFileTest, ValuesRoundTripUnderTheirKeysInEachFile) {
    // The last value is 2^53 + 1, which a double cannot hold: if numbers passed through one, it
    // would come back as 9007199254740992. The others cover nested objects, non-ASCII text, a null
    // inside an array and a bare string as the whole record.
    const json values[] = {
        json{{"curLevel", 12}, {"itemCount", {{"1", 500}, {"7", 5}}}, {"campaign", "AdROAS_ÄÖ_日本"}},
        json::array({1.5, -2, "x", nullptr, true}),
        json("text"),
        json(9007199254740993LL),
    };
    for (const Mode& mode : MODES) {
        SCOPED_TRACE(mode.name);
        // All keys are written before the first is read, so a save that dropped the file's other
        // keys would show.
        for (size_t i = 0; i < std::size(values); ++i)
            SaveFile::Save("key" + std::to_string(i), values[i], mode.settings);
        for (size_t i = 0; i < std::size(values); ++i) {
            EXPECT_TRUE(SaveFile::KeyExists("key" + std::to_string(i), mode.settings));
            EXPECT_EQ(SaveFile::Load("key" + std::to_string(i), mode.settings), values[i]);
        }
        SaveFile::Save("key0", json{{"curLevel", 13}}, mode.settings);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ(SaveFile::Load("key0", mode.settings), (json{{"curLevel", 13}}));
        EXPECT_EQ(SaveFile::Load("key2", mode.settings), values[2]);
        EXPECT_FALSE(SaveFile::KeyExists("missing", mode.settings));
        EXPECT_EQ(SaveFile::Load("missing", mode.settings), std::nullopt);
    }
    // Files are independent, and the default file is a third one.
    EXPECT_FALSE(SaveFile::KeyExists("key0"));
    SaveFile::Save("key0", 1);
    EXPECT_EQ(SaveFile::Load("key0", PLAIN), (json{{"curLevel", 13}}));

    SaveFile::DeleteFile(PLAIN);
    EXPECT_FALSE(SaveFile::KeyExists("key2", PLAIN));
    EXPECT_TRUE(SaveFile::KeyExists("key2", SEALED));
    // The repeated saves have left a backup too, and its name also contains this text. Deleting
    // must take both, since a backup left alone would bring the old values back on the next read.
    EXPECT_TRUE(folder.FilesContaining("PlainData").empty());
}

TEST_F(SaveFileTest, SealedFileHidesItsTextAndEachWriteLooksDifferent) {
    SaveFile::Save("record", json{{"marker", "VISIBLE-MARKER"}}, SEALED);
    std::string first = ReadFile(SaveFile::PathOf(SEALED));
    SaveFile::Save("record", json{{"marker", "VISIBLE-MARKER"}}, SEALED);
    std::string second = ReadFile(SaveFile::PathOf(SEALED));
    EXPECT_EQ(first.find("VISIBLE-MARKER"), std::string::npos);
    EXPECT_EQ(first.size(), second.size());
    EXPECT_NE(first, second); // a fresh IV per write

    // The counter-check: the same record is readable in a plain file, so its absence above comes
    // from the sealing and not from a marker that never reached the disk.
    SaveFile::Save("record", json{{"marker", "VISIBLE-MARKER"}}, PLAIN);
    EXPECT_NE(ReadFile(SaveFile::PathOf(PLAIN)).find("VISIBLE-MARKER"), std::string::npos);
}

TEST_F(SaveFileTest, WrongPasswordIsAClearErrorAndKeepsTheFile) {
    const std::string secret = "correct horse 42";
    SaveFile::Save("record", json{{"a", 1}}, SaveSettings::Encrypted("/Secret", secret));
    // The path depends on the name and not on the mode, so plain settings reach the sealed file's
    // bytes.
    std::string stored = ReadFile(SaveFile::PathOf(SaveSettings::File("/Secret")));

    ScopedLogCapture capture;
    SaveSettings wrong = SaveSettings::Encrypted("/Secret", "incorrect battery");
    try {
        SaveFile::Load("record", wrong);
        FAIL() << "a wrong password must not load";
    } catch (const SaveFileError& e) {
        EXPECT_NE(std::string(e.what()).find("wrong password or damaged save file"), std::string::npos);
    }
    // Both the file and its backup are kept aside byte for byte; nothing names either password.
    auto aside = folder.FilesContaining("Secret.unreadable-");
    // The searched text leaves out names with ".bak" before ".unreadable-", so only the main file
    // is counted. The assertion also guards the aside[0] below.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(folder.Path() / aside[0]), stored);
    for (const auto& line : capture.Lines()) {
        EXPECT_EQ(line.text.find(secret), std::string::npos);
        EXPECT_EQ(line.text.find("incorrect battery"), std::string::npos);
    }
    // The kept file still opens with the right password once it is put back.
    std::filesystem::rename(folder.Path() / aside[0], SaveFile::PathOf(wrong));
    EXPECT_EQ(SaveFile::Load("record", SaveSettings::Encrypted("/Secret", secret)), (json{{"a", 1}}));
}

// One way to spoil a file: apply takes the intact bytes and returns the spoiled ones, leaving its
// input alone.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
};

// XOR with 0x20 changes exactly one bit, so the result always differs: 'A' (0x41) becomes 'a'
// (0x61). The index wraps at the end, and the bytes must not be empty, since the modulo would
// divide by zero.
std::string FlipAt(std::string bytes, size_t at) {
    bytes[at % bytes.size()] ^= 0x20;
    return bytes;
}

// The offsets follow the file header: version at 4, mode at 5, and from 6 on a part that depends
// on the mode. In a plain file, 14 bytes are the whole header without its text, and byte 9 is the
// top byte of the length, so the flip changes the length by 0x20000000. In a sealed file both
// offsets fall inside the 16-byte salt. "text instead" is valid JSON without a header, and its 99
// must never be loaded.
const Damage DAMAGES[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"magic only", [](const std::string& b) { return b.substr(0, 4); }},
    {"header only", [](const std::string& b) { return b.substr(0, 14); }},
    {"cut in half", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
    {"last byte missing", [](const std::string& b) { return b.substr(0, b.size() - 1); }},
    {"byte added", [](const std::string& b) { return b + "x"; }},
    {"garbage", [](const std::string& b) { return std::string(b.size(), '\x9c'); }},
    {"text instead", [](const std::string&) { return std::string("{\"record\": {\"v\": 99}}"); }},
    {"flipped version", [](const std::string& b) { return FlipAt(b, 4); }},
    {"flipped mode", [](const std::string& b) { return FlipAt(b, 5); }},
    {"flipped in header", [](const std::string& b) { return FlipAt(b, 9); }},
    {"flipped in the middle", [](const std::string& b) { return FlipAt(b, b.size() / 2); }},
    {"flipped last byte", [](const std::string& b) { return FlipAt(b, b.size() - 1); }},
};

TEST_F(SaveFileTest, DamagedFileWithoutBackupIsKeptAsideAndTheFileStartsEmpty) {
    for (const Mode& mode : MODES) {
        for (const Damage& damage : DAMAGES) {
            SCOPED_TRACE(std::string(mode.name) + ", " + damage.name);
            // Deleting first and saving just once leaves no backup that could stand in for the
            // damaged file.
            SaveFile::DeleteFile(mode.settings);
            SaveFile::Save("record", json{{"v", 1}}, mode.settings);
            std::filesystem::path file = SaveFile::PathOf(mode.settings);
            std::string damaged = damage.apply(ReadFile(file));
            WriteFileBytes(file, damaged);

            ScopedLogCapture capture;
            // Even a mere question about a key must throw here; answering false would pass damage
            // off as a missing record.
            EXPECT_THROW(SaveFile::KeyExists("record", mode.settings), SaveFileError);
            EXPECT_EQ(capture.Count(LogLevel::Error), 1);
            std::string stem = file.filename().string() + ".unreadable-";
            auto aside = folder.FilesContaining(stem);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadFile(folder.Path() / aside[0]), damaged);

            // From then on the file is simply empty, and a write starts it again.
            EXPECT_FALSE(SaveFile::KeyExists("record", mode.settings));
            SaveFile::Save("record", json{{"v", 2}}, mode.settings);
            EXPECT_EQ(SaveFile::Load("record", mode.settings), (json{{"v", 2}}));
            // Each round expects exactly one file kept aside, so this one must go before the next
            // damage is tried.
            std::filesystem::remove(folder.Path() / aside[0]);
        }
    }
}

TEST_F(SaveFileTest, DamagedFileIsReplacedByItsBackup) {
    for (const Mode& mode : MODES) {
        for (const Damage& damage : DAMAGES) {
            SCOPED_TRACE(std::string(mode.name) + ", " + damage.name);
            SaveFile::DeleteFile(mode.settings);
            SaveFile::Save("record", json{{"v", 1}}, mode.settings);
            SaveFile::Save("other", "kept", mode.settings);
            // The backup is the file as it was before the latest save. After this third save it
            // holds v 1 together with "other", while the file itself holds v 2; that is why the
            // load below expects 1 and still finds "kept".
            SaveFile::Save("record", json{{"v", 2}}, mode.settings);
            std::filesystem::path file = SaveFile::PathOf(mode.settings);
            WriteFileBytes(file, damage.apply(ReadFile(file)));

            ScopedLogCapture capture;
            EXPECT_EQ(SaveFile::Load("record", mode.settings), (json{{"v", 1}}));
            EXPECT_EQ(SaveFile::Load("other", mode.settings), json("kept"));
            // Two loads but one error: the first puts the backup in place, and the second reads a
            // whole file.
            EXPECT_EQ(capture.Count(LogLevel::Error), 1);
            EXPECT_TRUE(capture.Contains("restored from its backup"));
            auto aside = folder.FilesContaining(file.filename().string() + ".unreadable-");
            ASSERT_EQ(aside.size(), 1u);
            std::filesystem::remove(folder.Path() / aside[0]);
        }
    }
}

// A file whose content must agree with another file's is never replaced by an older version: its
// read fails, the file is kept aside, and the backup stays where it is for the owner to handle.
TEST_F(SaveFileTest, WithoutItsBackupStandingInADamagedOrMissingFileFailsToRead) {
    for (const Mode& mode : MODES) {
        SCOPED_TRACE(mode.name);
        SaveSettings settings = mode.settings;
        // Set on a copy, so the shared modes keep their backups for the other tests.
        settings.backupStandsIn = false;
        SaveFile::DeleteFile(settings);
        SaveFile::Save("record", json{{"v", 1}}, settings);
        // The second save is what creates the backup, without which the checks below would prove
        // nothing about leaving it unused.
        SaveFile::Save("record", json{{"v", 2}}, settings);
        std::filesystem::path file = SaveFile::PathOf(settings);
        WriteFileBytes(file, "damaged");
        ScopedLogCapture capture;
        EXPECT_THROW(SaveFile::Load("record", settings), SaveFileError);
        EXPECT_EQ(folder.FilesContaining(file.filename().string() + ".unreadable-").size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".bak"));
        EXPECT_FALSE(capture.Contains("restored from its backup"));
        // Missing beside its backup: the same.
        EXPECT_THROW(SaveFile::Load("record", settings), SaveFileError);
        for (const auto& name : folder.FilesContaining(file.filename().string() + ".unreadable-"))
            std::filesystem::remove(folder.Path() / name);
        SaveFile::DeleteFile(settings);
    }
}

TEST_F(SaveFileTest, BadBackupIsKeptAsideToo) {
    SaveFile::Save("record", 1, PLAIN);
    SaveFile::Save("record", 2, PLAIN);
    std::filesystem::path file = SaveFile::PathOf(PLAIN);
    WriteFileBytes(file, "garbage");
    WriteFileBytes(file.string() + ".bak", "garbage too");
    ScopedLogCapture capture;
    EXPECT_THROW(SaveFile::Load("record", PLAIN), SaveFileError);
    EXPECT_EQ(folder.FilesContaining("PlainData.unreadable-").size(), 1u);
    EXPECT_EQ(folder.FilesContaining("PlainData.bak.unreadable-").size(), 1u);
    // With both files moved away the store is back to a file never written: no value and no error.
    EXPECT_EQ(SaveFile::Load("record", PLAIN), std::nullopt);
}

// A plain file around any text, checksum and all, as a careless or hostile editor could write it.
std::string PlainFileAround(const std::string& text) {
    // The first six bytes come from the real encoder, so they stay right if it changes them; only
    // the length and checksum are built by hand.
    std::string bytes = SaveCodec::EncodePlain(json::object()).substr(0, 6);
    // Appends the lowest byte first: 300 (0x12C) becomes 2C 01 00 00.
    auto put = [&bytes](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    put(static_cast<uint32_t>(text.size()));
    put(static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()))));
    return bytes + text;
}

TEST_F(SaveFileTest, WellFormedFilesOfTheWrongShapeAreRejected) {
    // Length and checksum are right in every case, so the text itself must cause the refusal, and
    // the message tells which check caught it. The last case is invalid only in its UTF-8.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "nested too deeply"},
        {"[1, 2]", "not a JSON object"},
        {"{\"x\": 1", "not valid JSON"},
        {"{\"x\": \"\xff\xfe\"}", "not valid JSON"},
    };
    std::filesystem::path file = SaveFile::PathOf(PLAIN);
    ScopedLogCapture capture;
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(message);
        WriteFileBytes(file, PlainFileAround(text));
        try {
            SaveFile::Load("x", PLAIN);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const SaveFileError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // A good object in the same wrapping loads, which shows that the refusals above were not
    // caused by the hand-made header.
    WriteFileBytes(file, PlainFileAround("{\"x\": 7}"));
    EXPECT_EQ(SaveFile::Load("x", PLAIN), json(7));
}

TEST_F(SaveFileTest, NamesThatLeaveTheDataFolderAreRefused) {
    // Not all of these would leave the folder: "/./x" stays inside and "/" names no file, yet both
    // are refused as well.
    for (const char* name : {"/../outside", "a/../../b", "/./x", "/"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(SaveFile::PathOf(SaveSettings::File(name)), std::invalid_argument);
    }
    // The leading slash has to be dropped before joining, because std::filesystem lets an absolute
    // right-hand path replace the left one.
    EXPECT_EQ(SaveFile::PathOf(SaveSettings::File("/GameSnapData")), folder.Path() / "GameSnapData");
    EXPECT_EQ(SaveFile::PathOf({}), folder.Path() / "SaveFile");

    SaveFile::SetDataFolder({});
    EXPECT_THROW(SaveFile::Save("x", 1), SaveFileError);
    EXPECT_THROW(SaveFile::KeyExists("x"), SaveFileError);
    // The data folder is static state that outlives this test's body, so it is set back to the
    // fixture's folder.
    SaveFile::SetDataFolder(folder.Path());
}

TEST_F(SaveFileTest, KeepAsideCopiesAReadableFileUntouched) {
    SaveFile::Save("record", json{{"v", 1}});
    std::filesystem::path copy = SaveFile::KeepAside();
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(ReadFile(copy), ReadFile(SaveFile::PathOf({})));
    EXPECT_EQ(SaveFile::Load("record"), (json{{"v", 1}}));
    // With no file to copy, the answer is an empty path and not an exception, so callers must
    // check for it.
    EXPECT_TRUE(SaveFile::KeepAside(SaveSettings::File("/Nothing")).empty());
}

} // namespace
