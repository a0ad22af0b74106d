/*
 * Feeds argument lists, with no program name in front, to ParseBotOptions and compares what comes
 * back. Accepted lists are checked field by field on the returned BotOptions, refused ones by the
 * exact text of the BotOptionsError. The tests share no state and can run in any order.
 */
#include "../../app/merrowin-bot/BotOptions.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace merrowin;
using namespace merrowin::app;

namespace {

// The fixed default folder lets a test tell a kept default from one that --assets replaced.
BotOptions Parse(std::vector<std::string_view> args) {
    return ParseBotOptions(args, "/assets/default");
}

TEST(BotOptions, ReadsPlayInBothSpellings) {
    const auto spaced = Parse({"play", "--type", "Challenge", "--level", "12", "--seed", "-3", "--diff", "2",
                               "--strategy", "Fast", "--json", "--assets", "/a"});
    // The type is given by number here: 2 must yield the same LevelType::Challenge as the name
    // above.
    const auto joined = Parse({"play", "--type=2", "--level=12", "--seed=-3", "--diff=2", "--strategy=Fast",
                               "--json", "--assets=/a"});
    for (const BotOptions& options : {spaced, joined}) {
        EXPECT_EQ(options.command, BotCommand::Play);
        EXPECT_EQ(options.type, LevelType::Challenge);
        EXPECT_EQ(options.levels, std::vector<int32_t>{12});
        EXPECT_EQ(options.seed, -3);
        EXPECT_EQ(options.diff, 2);
        EXPECT_EQ(options.strategy, AIStrategy::Fast);
        EXPECT_TRUE(options.json);
        EXPECT_EQ(options.assetDir, "/a");
    }
}

TEST(BotOptions, PlayDefaultsAndCheckLevels) {
    const auto play = Parse({"play", "--type", "Main", "--level", "1"});
    // An option left out stays nullopt, so it can't be confused with a given 0.
    EXPECT_EQ(play.seed, std::nullopt);
    EXPECT_EQ(play.diff, std::nullopt);
    EXPECT_EQ(play.strategy, AIStrategy::Slow);
    EXPECT_FALSE(play.json);
    EXPECT_EQ(play.assetDir, "/assets/default");

    const auto check = Parse({"check", "--type", "Bonus", "3", "1"});
    EXPECT_EQ(check.command, BotCommand::Check);
    EXPECT_EQ(check.type, LevelType::Bonus);
    // Levels keep the order they were typed in, so 3 1 is not sorted to 1 3.
    EXPECT_EQ(check.levels, (std::vector<int32_t>{3, 1}));
    // No levels is valid for check, while play without --level is an error.
    EXPECT_TRUE(Parse({"check"}).levels.empty());
    EXPECT_EQ(Parse({"--help"}).command, BotCommand::Help);
    EXPECT_EQ(Parse({"check", "--help"}).command, BotCommand::Help);
}

TEST(BotOptions, BadArgumentsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> args;
        std::string message;
    };
    // Messages are matched whole, so rewording one means changing its row. Both x1 and 2x are
    // refused: digits with anything before or after them are no number.
    const std::vector<Case> cases{
        {{}, "missing command (play or check)"},
        {{"run"}, "unknown command \"run\" (play or check)"},
        {{"play", "--level", "1"}, "play needs --type"},
        {{"play", "--type", "Main"}, "play needs --level"},
        {{"play", "--type", "Side", "--level", "1"}, "unknown level type \"Side\""},
        {{"play", "--type", "6", "--level", "1"}, "unknown level type \"6\""},
        {{"play", "--type", "Main", "--level", "x1"}, "--level needs a whole number, not \"x1\""},
        {{"play", "--type", "Main", "--level", "1", "--strategy", "slow"},
         "unknown strategy \"slow\" (Slow, Fast or Path)"},
        {{"play", "--type", "Main", "--level"}, "--level needs a value"},
        {{"play", "--type", "Main", "--level", "1", "--json=1"}, "--json takes no value"},
        {{"check", "--seed", "1"}, "unknown option \"--seed\" for check"},
        {{"check", "2x"}, "a level needs a whole number, not \"2x\""},
    };
    for (const Case& c : cases) {
        try {
            Parse(c.args);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const BotOptionsError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

} // namespace
