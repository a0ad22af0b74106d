/*
 * Checks the reader of tap scripts, in which a line holds a vehicle id, a known word, a widget
 * path, a guide press or a screen point. The parser turns text into numbered steps or throws an
 * error naming the script and the line. The tests compare the steps, or search the error text for
 * the expected part; the last test alone reads from disk.
 */
#include "../../app/merrowin/harness/TapScript.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::app;

namespace {

std::vector<std::string> Describe(const std::vector<TapStep>& steps) {
    std::vector<std::string> text;
    for (const TapStep& step : steps)
        text.push_back(std::to_string(step.line) + ":" +
                       (step.word.empty() ? std::to_string(step.vehicle) : step.word));
    return text;
}

} // namespace

TEST(TapScript, ReadsIdsAndWordsSkippingCommentsAndBlankLines) {
    const TapWordTable words{{"shuffle", merrowin::ItemType::Shuffle}};
    const auto steps = ParseTapScript("# a level\n3\n\n  12  # the red bus\r\nshuffle\n\t7", "t", words);
    EXPECT_EQ(Describe(steps), (std::vector<std::string>{"2:3", "4:12", "5:shuffle", "6:7"}));
}

TEST(TapScript, ABadLineIsNamedWithItsFileAndNumber) {
    const TapWordTable words{{"undo", merrowin::ItemType::Undo}};
    struct Case {
        const char* text;
        const char* message;
    };
    // A message is searched for within the error, so a case may give just its start. 541 is one
    // past the width, 99999999999 does not fit 32 bits, and nan fails every ordered comparison, so
    // a check for "below 0 or above 540" would let it through.
    for (const Case c :
         {Case{"3\nbus\n", "taps:2: 'bus' is not a vehicle id (a whole number above 0), a word (undo), 'ui "
                           "PATH', 'guide' or 'at X Y'"},
          Case{"0", "taps:1: '0' is not a vehicle id"}, Case{"-4", "taps:1: '-4'"},
          Case{"5 6", "taps:1: '5 6'"}, Case{"99999999999", "taps:1: '99999999999'"},
          Case{"ui   ", "taps:1: 'ui' needs the path of a widget"},
          Case{"ui a//b", "taps:1: 'ui' needs the path"}, Case{"ui /a", "taps:1: 'ui' needs the path"},
          Case{"guide 3", "taps:1: 'guide 3' is not"}, Case{"at", "taps:1: 'at' needs a point X Y"},
          Case{"at 10", "taps:1: 'at' needs a point"}, Case{"at 10 20 30", "taps:1: 'at' needs a point"},
          Case{"at 541 20", "taps:1: 'at' needs a point X Y of the 540 x 960 screen"},
          Case{"at 10 -1", "taps:1: 'at' needs a point"}, Case{"at x y", "taps:1: 'at' needs a point"},
          Case{"at 10 nan", "taps:1: 'at' needs a point"}, Case{"atom", "taps:1: 'atom' is not"}}) {
        try {
            ParseTapScript(c.text, "taps", words);
            // Reached only when the parser took the line; without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const TapScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(TapScript, UiLinesNameTheWidgetToPress) {
    const auto steps =
        ParseTapScript("ui HomePageUI/btnStart\n4\nui  CommonTipsDialog/uiRoot/okBtn # OK\n", "t");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].uiPath, "HomePageUI/btnStart");
    // 0 is not a valid id, so here it marks a step that taps no vehicle.
    EXPECT_EQ(steps[0].vehicle, 0);
    EXPECT_EQ(steps[1].vehicle, 4);
    EXPECT_EQ(steps[2].uiPath, "CommonTipsDialog/uiRoot/okBtn");
    EXPECT_EQ(steps[2].line, 3);
}

TEST(TapScript, GuideAndAtLinesArePressesOfTheScreen) {
    const auto steps = ParseTapScript("guide\nat 270 480.5\n  at\t0  960 # the bottom-left corner\n7\n", "t");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_TRUE(steps[0].guide);
    EXPECT_EQ(steps[0].vehicle, 0);
    EXPECT_FALSE(steps[0].at);
    ASSERT_TRUE(steps[1].at);
    EXPECT_EQ(*steps[1].at, glm::vec2(270.0f, 480.5f));
    EXPECT_FALSE(steps[1].guide);
    ASSERT_TRUE(steps[2].at);
    EXPECT_EQ(*steps[2].at, glm::vec2(0.0f, 960.0f));
    EXPECT_EQ(steps[3].vehicle, 7);
    EXPECT_FALSE(steps[3].guide || steps[3].at);
}

TEST(TapScript, ABadLineIsQuotedAsAShortPrintablePrefix) {
    // About a million characters, with a NUL and an escape character near the front: the quote has
    // to be cut short and spell both out as \x00 and \x1B.
    std::string line(1 << 20, 'x');
    line[1] = '\0';
    line[2] = '\x1b';
    try {
        ParseTapScript("1\n" + line + "\n", "taps", {});
        ADD_FAILURE() << "accepted a binary line";
    } catch (const TapScriptError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("taps:2: 'x\\x00\\x1Bxxx"), std::string::npos) << message;
        EXPECT_NE(message.find("xxx...'"), std::string::npos) << message;
        EXPECT_LT(message.size(), 200u);
        EXPECT_EQ(message.find('\0'), std::string::npos);
    }
}

TEST(TapScript, AMissingFileOrAFolderIsACleanError) {
    merrowin::test::TempDir dir;
    EXPECT_THROW(ReadTapScript(dir.Path() / "none.taps"), TapScriptError);
    // On Linux a folder can be opened like a file and only the read fails, so it is a case apart
    // from the missing file.
    EXPECT_THROW(ReadTapScript(dir.Path()), TapScriptError);
    dir.Write("ok.taps", "1\n2\n");
    EXPECT_EQ(ReadTapScript(dir.Path() / "ok.taps").size(), 2u);
}
