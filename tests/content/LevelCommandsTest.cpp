/*
 * Runs the level command of merrowin-content as a child process and judges it from outside, by
 * exit status, captured streams and the files left on disk. The tests write their inputs into a
 * fresh TempDir and pass the arguments to Content, which lets the shell redirect both streams into
 * that directory and reads them back into a Result. Status 0 stands for success, 1 for input or
 * output that is refused, and 2 for a bad command line. The program must be built in
 * MERROWIN_APP_DIR before the tests run.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/TempDir.h"

using merrowin::test::ReadFile;
using merrowin::test::TempDir;

namespace {

// The status is the exit code, or -1 when there was no normal exit, a value that no test expects.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs merrowin-content with the arguments (already quoted for the shell) and an optional prefix of
// environment settings.
Result Content(const TempDir& dir, const std::string& args, const std::string& env = "") {
    // The capture names are fixed, so a later call overwrites the files of an earlier one. A
    // Result holds the text itself and stays valid.
    const auto out = dir.Path() / "stdout", err = dir.Path() / "stderr";
    // A setting placed before the command reaches that one process and does not leak into later
    // calls.
    const std::string command = env + " '" MERROWIN_APP_DIR "/merrowin-content' level " + args + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not an exit code: on Linux exit code 1 arrives as 256,
    // and WEXITSTATUS turns it back into 1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
}

// Single quotes keep spaces and dollar signs from the shell. The path itself must not contain a
// single quote.
std::string Quote(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Decoded output is compared with this text byte for byte, so the spacing and the final newline
// count. The one cell has a category, since encoding refuses a level without a vehicle.
const std::string LEVEL = R"({ "cells": [ { "category": 1, "x": 2, "garageParam": { "Count": 0 } } ] })"
                          "\n";

} // namespace

TEST(LevelCommands, DecodeOfEncodeGivesBackTheSameJson) {
    TempDir dir;
    const auto json = dir.Write("5.json", LEVEL);
    const auto encoded = dir.Path() / "5.level";
    ASSERT_EQ(Content(dir, "encode " + Quote(json) + " -o " + Quote(encoded)).status, 0);
    // Without this check, an encode that merely copied its input would pass the round trip.
    EXPECT_NE(ReadFile(encoded), LEVEL);

    const Result toStdout = Content(dir, "decode " + Quote(encoded));
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, LEVEL);
    ASSERT_EQ(Content(dir, "decode " + Quote(encoded) + " -o " + Quote(dir.Path() / "back.json")).status, 0);
    EXPECT_EQ(ReadFile(dir.Path() / "back.json"), LEVEL);
}

TEST(LevelCommands, AnotherKeyFailsWithAClearError) {
    TempDir dir;
    const auto json = dir.Write("5.json", LEVEL);
    const auto encoded = dir.Path() / "5.level";
    ASSERT_EQ(Content(dir, "encode " + Quote(json) + " -o " + Quote(encoded)).status, 0);
    const Result wrong = Content(dir, "decode --key NotTheKey " + Quote(encoded));
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(wrong.out.empty());
    EXPECT_NE(wrong.err.find("5.level: cannot decode the level file (wrong level key or damaged file)"),
              std::string::npos)
        << wrong.err;
    // The key that was tried must not show up in the error text.
    EXPECT_EQ(wrong.err.find("NotTheKey"), std::string::npos);

    // --key and the environment pick the key on both sides.
    const auto own = dir.Path() / "own.level";
    ASSERT_EQ(Content(dir, "encode --key Own1 " + Quote(json) + " -o " + Quote(own)).status, 0);
    EXPECT_EQ(Content(dir, "decode " + Quote(own)).status, 1);
    // The file is the one that failed to decode just above, so the environment setting alone makes
    // the difference.
    EXPECT_EQ(Content(dir, "decode " + Quote(own), "MERROWIN_LEVEL_KEY=Own1").out, LEVEL);
}

TEST(LevelCommands, BadInputIsRefusedAndWritesNothing) {
    TempDir dir;
    // The first cell is fine and the second is not, so the message has to count to cells[1].
    const auto misfit = dir.Write("misfit.json", R"({"cells":[{"x":1},{"hide":"yes"}]})");
    const auto broken = dir.Write("broken.json", R"({"cells":[)");
    // An ordinary literal, because a raw string would keep the \x escapes as plain characters. The
    // two bytes are one UTF-8 letter outside ASCII.
    const auto wide = dir.Write("wide.json", "{\"cells\":[{\"category\":1}],\"by\":\"Mar\xC3\xA4\"}");
    const auto out = dir.Path() / "out.level";
    // The message is a fragment looked for anywhere in stderr. In the deep case 100000 nested
    // arrays must end in a plain error with status 1, which a stack overflow would not give.
    const struct {
        std::filesystem::path input;
        const char* message;
    } cases[] = {
        {misfit, "misfit.json: cells[1].hide: expected true or false"},
        {broken, "broken.json: not valid JSON"},
        {wide, "wide.json: level JSON is not ASCII"},
        {dir.Path() / "absent.json", "cannot read"},
        // What the game would refuse to load, refused by the game's own checks, the cell named.
        {dir.Write("far.json", R"({"cells":[{"category":1},{"category":99,"x":100,"y":-3}]})"),
         "far.json: cells[1] at (100, -3): category 99 is not an object of the map (1 to 8)"},
        {dir.Write("stacked.json", R"({"cells":[{"category":1,"x":2},{"category":2,"x":2}]})"),
         "stacked.json: cells[1] at (2, 0): on the same grid square as cells[0]"},
        {dir.Write("empty.json", R"({"cells":[]})"), "empty.json: no vehicle"},
        {dir.Write("deep.json", R"({"cells":[)" + std::string(100000, '[') + std::string(100000, ']') + "]}"),
         "deep.json: arrays and objects nest deeper than 32 levels"},
    };
    for (const auto& c : cases) {
        const Result result = Content(dir, "encode " + Quote(c.input) + " -o " + Quote(out));
        EXPECT_EQ(result.status, 1) << c.input;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // All cases share one output path, so a file left by one case would also fail the cases
        // after it.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    const Result notLevel = Content(dir, "decode " + Quote(misfit));
    EXPECT_EQ(notLevel.status, 1);
    EXPECT_NE(notLevel.err.find("misfit.json: not a level file"), std::string::npos) << notLevel.err;
}

TEST(LevelCommands, AnOutputThatCannotBeWrittenLeavesNoTemporaryFile) {
    TempDir dir;
    const auto json = dir.Write("5.json", LEVEL);
    const auto encoded = dir.Path() / "5.level";
    ASSERT_EQ(Content(dir, "encode " + Quote(json) + " -o " + Quote(encoded)).status, 0);
    // A directory already stands under the output name, so the result cannot be put there as a
    // file, whichever way the conversion goes.
    const auto folder = dir.Path() / "folder";
    std::filesystem::create_directory(folder);
    for (const std::string& args : {"decode " + Quote(encoded) + " -o " + Quote(folder),
                                    "encode " + Quote(json) + " -o " + Quote(folder)}) {
        const Result result = Content(dir, args);
        EXPECT_EQ(result.status, 1) << args;
        EXPECT_NE(result.err.find("cannot write " + folder.string()), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "folder.tmp")) << args;
    }
}

TEST(LevelCommands, UsageErrorsAndHelp) {
    TempDir dir;
    EXPECT_EQ(Content(dir, "--help").status, 0);
    EXPECT_NE(Content(dir, "--help").out.find("level encode IN.json"), std::string::npos);
    // The test creates none of the files named here. Status 2 instead of 1 shows that the command
    // line is judged before an input is read.
    for (const char* args : {"", "encode", "squash a.json", "encode a.json b.json", "decode a -o", "encode a --key ''",
                             "encode a --verbose"})
        EXPECT_EQ(Content(dir, args).status, 2) << args;
}
