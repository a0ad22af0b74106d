/*
 * Command lines are parsed from literal argument lists and checked against either the resulting
 * Options fields or the message of the OptionsError thrown. Most tests go through Parse, which
 * supplies fixed default folders, so the results don't depend on the machine's environment. A
 * table holds the refused command lines, and a separate test takes the numbers at the very edge of
 * their ranges. The last tests give the folder lookups their environment values as plain
 * arguments.
 */
#include "../../app/merrowin/Options.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

using namespace merrowin::app;
namespace fs = std::filesystem;

namespace {

// The two default folders are made up and nothing here creates them, so a result that holds one
// shows that the default was passed through untouched.
Options Parse(std::vector<std::string_view> args) {
    return ParseOptions(args, "/data/default", "/assets/default");
}

} // namespace

TEST(Options, ReadsEveryOptionInBothSpellings) {
    // A folder given with --assets must exist, so the test names the source tree, which is there
    // wherever the test was built.
    const fs::path assets = MERROWIN_SOURCE_DIR;
    const auto spaced = Parse({"--headless", "--frames", "10", "--trace", "--data-dir", "/tmp/d", "--assets",
                               MERROWIN_SOURCE_DIR, "--now", "1767225600", "--seed", "4294967295"});
    // The macro is a string literal, so it joins with "--assets=" into one argument at compile
    // time.
    const auto joined = Parse({"--headless", "--frames=10", "--trace", "--data-dir=/tmp/d",
                               "--assets=" MERROWIN_SOURCE_DIR, "--now=1767225600", "--seed=4294967295"});
    for (const auto& options : {spaced, joined}) {
        EXPECT_TRUE(options.headless);
        EXPECT_TRUE(options.trace);
        EXPECT_EQ(options.frames, 10);
        EXPECT_EQ(options.now, 1767225600);
        EXPECT_EQ(options.seed, 4294967295u);
        EXPECT_EQ(options.dataDir, "/tmp/d");
        EXPECT_EQ(options.assetDir, assets);
    }
}

// With both spellings the level and the tap file must come out the same, whether the value is the
// next argument or follows an equals sign.
TEST(Options, ALevelPlayNamesItsLevelAndTapFileInBothSpellings) {
    for (const auto& options : {Parse({"--headless", "--level", "12", "--taps", "play.taps"}),
                                Parse({"--headless", "--level=12", "--taps=play.taps"})}) {
        EXPECT_EQ(options.level, 12);
        EXPECT_EQ(options.taps, fs::path("play.taps"));
    }
    // A window may jump into a level too, without a tap file.
    const auto windowed = Parse({"--level", "7"});
    EXPECT_EQ(windowed.level, 7);
    EXPECT_FALSE(windowed.taps.has_value());
}

// Without the option the field stays empty, which tells "no career" apart from a count.
TEST(Options, ACareerNamesItsLevelCountInBothSpellings) {
    for (const auto& options :
         {Parse({"--headless", "--career", "30"}), Parse({"--headless", "--career=30"})})
        EXPECT_EQ(options.career, 30);
    EXPECT_FALSE(Parse({"--headless"}).career.has_value());
}

// The joined case also puts the option before --headless and adds a seed: the rule that a monkey
// run is headless has to be checked on the whole command line, not at the moment --monkey is read.
TEST(Options, AMonkeyNamesItsPressesInBothSpellings) {
    for (const auto& options :
         {Parse({"--headless", "--monkey", "1500"}), Parse({"--monkey=1500", "--headless", "--seed", "3"})})
        EXPECT_EQ(options.monkey, 1500);
    EXPECT_FALSE(Parse({"--headless"}).monkey.has_value());
}

// The value of --autoplay is optional. Alone it sets only the first flag, and with "random" it
// sets both, so code that asks just for autoplay covers the two kinds.
TEST(Options, AutoplaySolvesOrTapsAtRandomAndPlaysAnyKindOfLevel) {
    const auto solve = Parse({"--headless", "--level", "4", "--autoplay"});
    EXPECT_TRUE(solve.autoplay);
    EXPECT_FALSE(solve.autoplayRandom);
    for (const auto& options : {Parse({"--headless", "--level", "4", "--autoplay", "random", "--seed", "9"}),
                                Parse({"--autoplay=random", "--headless", "--level=4"})}) {
        EXPECT_TRUE(options.autoplay);
        EXPECT_TRUE(options.autoplayRandom);
    }
    const auto bonus = Parse({"--headless", "--level", "30", "--bonus", "3", "--autoplay"});
    EXPECT_EQ(bonus.bonus, 3);
    const auto day = Parse({"--headless", "--level", "30", "--challenge=20270105", "--autoplay"});
    EXPECT_EQ(day.challenge, 20270105);
}

// The frame count is optional beside a screenshot, and naming a file must not turn headless on:
// the two are refused together.
TEST(Options, AScreenshotNamesItsFileInBothSpellings) {
    for (const auto& options :
         {Parse({"--screenshot", "shot.png", "--frames", "5"}), Parse({"--screenshot=shot.png"})}) {
        EXPECT_EQ(options.screenshot, fs::path("shot.png"));
        EXPECT_FALSE(options.headless);
    }
}

TEST(Options, TheGalleryNamesAWindowAndItsSampleData) {
    const auto options =
        Parse({"--screenshot", "out.png", "--window", "CommonTipsDialog", "--args", R"({"title": "Hi"})"});
    // The sample data is kept as the text it was given.
    EXPECT_EQ(options.window, "CommonTipsDialog");
    EXPECT_EQ(options.windowArgs, R"({"title": "Hi"})");
    // "list" comes through as an ordinary window name, so telling it apart from a real window is
    // left to whoever reads the field.
    EXPECT_EQ(Parse({"--window=list"}).window, "list");
}

TEST(Options, DefaultsRunWindowedUntilQuitWithTheGivenFolders) {
    const auto options = Parse({});
    // One check for three flags: it fails if even one of them is on.
    EXPECT_FALSE(options.headless || options.trace || options.help);
    EXPECT_FALSE(options.frames.has_value());
    // Absent must differ from zero here, because 0 is a time and a seed that a player may give.
    EXPECT_FALSE(options.now.has_value() || options.seed.has_value());
    EXPECT_FALSE(options.screenshot.has_value());
    EXPECT_EQ(options.dataDir, "/data/default");
    EXPECT_EQ(options.assetDir, "/assets/default");
}

// Each refusal must say what was wrong, so a bare throw is not enough: the message has to contain
// the row's fragment.
TEST(Options, BadArgumentsAreRefusedWithAMessageNamingThem) {
    struct Case {
        // Holds at least one argument in each row, which the front() in the loop below relies on.
        std::vector<std::string_view> args;
        // A part of the message and not the whole, so the wording around it may change freely.
        std::string_view fragment;
    };
    // Rows about combinations supply what the other rules ask for, so that only one rule can
    // answer: "--taps" with --headless lacks just --level, and with --level just --headless.
    // Number rows sit right past a bound, as 4294967296 for the seed, or past 64 bits, as the
    // twenty nines. The level with a zero byte is given its length of 6, since a view made from
    // the literal alone would end after the "1"; its control bytes must come back escaped, so that
    // they don't reach a terminal raw.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "'ten'"},
        {{"--frames", "-1"}, "'-1'"},
        {{"--frames", "5x"}, "'5x'"},
        {{"--now", "noon"}, "--now needs a unix time in seconds from 0 to 253402300799, not 'noon'"},
        {{"--now"}, "--now needs a value"},
        {{"--seed", "-1"}, "--seed needs a seed from 0 to 4294967295, not '-1'"},
        {{"--seed", "4294967296"}, "'4294967296'"},
        {{"--fast"}, "unknown option --fast"},
        {{"level1"}, "unexpected argument 'level1'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--assets", "/no/such/folder"}, "no such folder: /no/such/folder"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot="}, "--screenshot needs a file"},
        {{"--headless", "--screenshot", "a.png"}, "cannot be combined with --headless"},
        {{"--level", "0"}, "--level needs a level number from 1 to 99999, not '0'"},
        {{"--level", "100000"}, "'100000'"},
        {{"--now", "9223372036854775807"}, "--now needs a unix time in seconds from 0 to 253402300799"},
        {{"--now", "253402300800"}, "'253402300800'"},
        {{"--now", "-1"}, "'-1'"},
        {{"--frames", "1000000000001"}, "'1000000000001'"},
        {{"--frames", "99999999999999999999"}, "'99999999999999999999'"},
        {{"--level", std::string_view("1\0\x1b[2J", 6)}, "not '1\\x00\\x1B[2J'"},
        {{"--level", "three"}, "'three'"},
        {{"--level"}, "--level needs a value"},
        {{"--headless", "--taps", "t.txt"}, "--taps needs --level"},
        {{"--level", "3", "--taps", "t.txt"}, "--taps replays only in a --headless run"},
        {{"--headless", "--level", "3", "--taps="}, "--taps needs a file"},
        {{"--headless", "--autoplay"}, "--autoplay needs --level"},
        {{"--level", "3", "--autoplay"}, "--autoplay plays only in a --headless run"},
        {{"--headless", "--level", "3", "--autoplay=fast"},
         "--autoplay takes no value or 'random', not 'fast'"},
        {{"--headless", "--level", "3", "--autoplay", "--taps", "t"},
         "--autoplay and --taps cannot be combined"},
        {{"--headless", "--bonus", "2"}, "--bonus needs --level"},
        {{"--level", "3", "--bonus", "0"}, "--bonus needs a bonus level number from 1 to 99999"},
        {{"--level", "3", "--challenge", "20271301"}, "--challenge needs a day as yyyymmdd, not '20271301'"},
        {{"--level", "3", "--challenge", "2027011"}, "--challenge needs a day as yyyymmdd"},
        {{"--level", "3", "--bonus", "1", "--challenge", "20270101"}, "cannot be combined"},
        {{"--window="}, "--window needs a window name, or 'list'"},
        {{"--args", "{}"}, "--args needs --window"},
        {{"--headless", "--career", "0"}, "--career needs a number of levels from 1 to 99999, not '0'"},
        {{"--headless", "--career"}, "--career needs a value"},
        {{"--career", "3"}, "--career plays only in a --headless run"},
        {{"--headless", "--career", "3", "--level", "2"}, "cannot be combined with --level or --window"},
        {{"--headless", "--career", "3", "--window", "ShopView"},
         "cannot be combined with --level or --window"},
        {{"--headless", "--monkey", "0"}, "--monkey needs a number of presses from 1 to 100000000, not '0'"},
        {{"--headless", "--monkey", "100000001"}, "--monkey needs a number of presses"},
        {{"--monkey", "3"}, "--monkey plays only in a --headless run"},
        {{"--headless", "--monkey", "3", "--level", "2"}, "--monkey plays from the first boot"},
        {{"--headless", "--monkey", "3", "--career", "2"}, "--monkey plays from the first boot"},
    };
    for (const auto& c : cases) {
        try {
            Parse(c.args);
            // Records the failure and goes on, so one wrongly accepted row doesn't hide the rest.
            // An exception of another type is not caught and ends the test.
            ADD_FAILURE() << "accepted " << c.args.front();
        } catch (const OptionsError& error) {
            EXPECT_NE(std::string_view(error.what()).find(c.fragment), std::string_view::npos)
                << error.what();
        }
    }
}

// The bounds themselves are allowed. The table above refuses their neighbours: 253402300800 for
// the time, 1000000000001 for the frames, 100000 and 0 for the level.
TEST(Options, NumbersAreTakenUpToTheirBounds) {
    const auto highest = Parse({"--now", "253402300799", "--frames", "1000000000000", "--level", "99999"});
    EXPECT_EQ(highest.now, 253402300799);
    EXPECT_EQ(highest.frames, 1000000000000);
    EXPECT_EQ(highest.level, 99999);
    const auto lowest = Parse({"--now", "0", "--frames", "0", "--level", "1", "--seed", "0"});
    EXPECT_EQ(lowest.now, 0);
    EXPECT_EQ(lowest.frames, 0);
    EXPECT_EQ(lowest.level, 1);
    EXPECT_EQ(lowest.seed, 0u);
}

// An empty default means that no folder could be worked out. That is an error only while
// --data-dir is missing, so the default can't be refused before the arguments are read.
// ParseOptions is called directly because Parse always supplies a default.
TEST(Options, WithoutAnyHomeADataFolderMustBeGiven) {
    const std::vector<std::string_view> none;
    EXPECT_THROW(ParseOptions(none, "", "/a"), OptionsError);
    const std::vector<std::string_view> given = {"--data-dir", "/tmp/d"};
    EXPECT_EQ(ParseOptions(given, "", "/a").dataDir, "/tmp/d");
}

// The first argument wins only if it is an absolute path; a relative or null one falls back to the
// home folder. With neither, the result is an empty path, the case ParseOptions refuses unless a
// folder is given.
TEST(Options, DataFolderFollowsXdgThenHome) {
    EXPECT_EQ(DefaultDataDir("/xdg", "/home/p"), fs::path("/xdg/merrowin"));
    EXPECT_EQ(DefaultDataDir("relative", "/home/p"), fs::path("/home/p/.local/share/merrowin"));
    EXPECT_EQ(DefaultDataDir(nullptr, "/home/p"), fs::path("/home/p/.local/share/merrowin"));
    EXPECT_EQ(DefaultDataDir(nullptr, nullptr), fs::path());
}

TEST(Options, AssetTreeIsTheBuildsWhenPresentElseBesideTheExecutable) {
    EXPECT_EQ(DefaultAssetDir(MERROWIN_SOURCE_DIR, "/opt/m/bin/merrowin"), fs::path(MERROWIN_SOURCE_DIR));
    // Paths are compared part by part without resolving "..", so the expected value must keep
    // "bin/.." as it is; "/opt/m/assets" would not be equal.
    EXPECT_EQ(DefaultAssetDir("/no/such/tree", "/opt/m/bin/merrowin"), fs::path("/opt/m/bin/../assets"));
}
