// The window gallery's command line and the tap file's "ui" lines, run as the built game.
#include "e2e/MerrowinRun.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>

using namespace merrowin::test;

namespace {

class GalleryRunTest : public MerrowinRunTest {
protected:
    RunResult Play(const std::string& taps, const std::string& extra = "") {
        const fs::path file = dir / "play.taps";
        std::ofstream(file) << taps;
        return Merrowin("--headless --now 1782302400 --seed 7 --data-dir '" + (dir / "data").string() +
                        "' --level 2 --taps '" + file.string() + "' " + extra);
    }
};

TEST_F(GalleryRunTest, ListsEveryRegisteredWindowWithItsPrefab) {
    const RunResult run = Merrowin("--screenshot '" + (dir / "out.png").string() + "' --window list");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(
        run.out.find("CommonTipsDialog\tAssets/Game/GameRes/Prefabs/UI/Common/CommonTipsDialog.prefab\n"),
        std::string::npos)
        << run.out;
    EXPECT_FALSE(fs::exists(dir / "out.png")) << "listing renders nothing";
}

// Each window opens over a booted game, quietly: what a window needs of a player, the tables or a level
// is only met here. The windows take turns in one boot (a tour), which is what keeps this test short
// under the sanitizers; a tour that complains is retried window by window, each in a boot of its own,
// to name the one at fault.
TEST_F(GalleryRunTest, EveryListedWindowOpensAfterTheBootWithoutAComplaint) {
    const RunResult list = Merrowin("--window list");
    ASSERT_EQ(list.exitCode, 0) << list.err;
    std::vector<std::string> names;
    for (const std::string& line : Lines(list.out))
        names.push_back(line.substr(0, line.find('\t')));
    ASSERT_GT(names.size(), 30u);

    const auto open = [&](const std::string& windows) {
        return Merrowin("--headless --frames 100000 --now 1782302400 --window " + windows + " --data-dir '" +
                        (dir / "data").string() + "'");
    };
    std::string tour;
    for (const std::string& name : names)
        tour += (tour.empty() ? "" : ",") + name;
    const RunResult all = open(tour);
    if (all.exitCode == 0 && all.err.empty()) return;
    ADD_FAILURE() << "the tour of every window complained:\n" << all.err.substr(0, 2000);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const RunResult run = open(name);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "") << "the terminal shows only warnings and errors";
    }
}

TEST_F(GalleryRunTest, ATourOpensEachWindowInTurnAndEndsAfterTheLast) {
    const RunResult run = Merrowin("--headless --frames 100000 --now 1782302400 --window "
                                   "CommonTipsDialog,CommonItem1,CommonTipsDialog --data-dir '" +
                                   (dir / "data").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string log = ReadAll(dir / "data" / "merrowin.log");
    const std::size_t first = log.find("gallery: opening CommonTipsDialog");
    const std::size_t second = log.find("gallery: opening CommonItem1");
    ASSERT_NE(first, std::string::npos) << log.substr(0, 2000);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(log.find("gallery: opening CommonTipsDialog", second), std::string::npos)
        << "a window closed by the tour opens again";
}

// Without a frame count the run keeps real time, and still ends once the tour has shown its last window
// (the timeout's status 124 says it did not).
TEST_F(GalleryRunTest, ATourWithoutAFrameCountEndsAfterItsLastWindow) {
    const RunResult run =
        Merrowin("--headless --now 1782302400 --window CommonTipsDialog,CommonItem1 --data-dir '" +
                     (dir / "data").string() + "'",
                 "timeout 60");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string log = ReadAll(dir / "data" / "merrowin.log");
    EXPECT_NE(log.find("gallery: opening CommonItem1"), std::string::npos) << log.substr(0, 2000);
}

// A new player's first boot shown to the gallery: a window of the home screen over the home page, with
// no level under it and nothing of the pop-up queue over it; a window of a level over a level.
TEST_F(GalleryRunTest, AWindowStandsOverTheHomePageOfAPlayerPastTheFirstLevels) {
    struct Case {
        const char* window;
        bool level;
    };
    for (const Case& c : {Case{"SettingViewUI", false}, Case{"PauseViewUI", true}}) {
        SCOPED_TRACE(c.window);
        const fs::path data = dir / (std::string("fresh_") + c.window);
        const RunResult run = Merrowin("--headless --trace --frames 240 --now 1782302400 --window " +
                                       std::string(c.window) + " --data-dir '" + data.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("start_main_level") != std::string::npos, c.level);
        std::ifstream log(data / "merrowin.log");
        const std::string lines((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_EQ(lines.find("Guide01_Step1"), std::string::npos) << "the first level's tutorial never began";
    }
}

// The gallery stages a player of its own: without --data-dir it must not touch the player's save.
TEST_F(GalleryRunTest, WithoutADataFolderTheGalleryLeavesThePlayersOwnSaveAlone) {
    const fs::path home = dir / "home";
    fs::create_directories(home);
    const RunResult run = Merrowin("--headless --frames 60 --now 1782302400 --window SettingViewUI",
                                   "env -u XDG_DATA_HOME HOME='" + home.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(fs::exists(home / ".local/share/merrowin")) << "the gallery wrote into the player's folder";
}

TEST_F(GalleryRunTest, AWindowThatDoesNotExistFailsNamingIt) {
    const RunResult run = Merrowin("--screenshot '" + (dir / "out.png").string() +
                                   "' --window NoSuchView --data-dir '" + (dir / "data").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("no window 'NoSuchView'"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir / "out.png"));
}

TEST_F(GalleryRunTest, ArgumentsThatAreNotAnObjectAreRefused) {
    const RunResult run =
        Merrowin("--headless --frames 1 --window CommonTipsDialog --args '[1]' --data-dir '" +
                 (dir / "data").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("--args for CommonTipsDialog is a JSON object"), std::string::npos) << run.err;
}

TEST_F(GalleryRunTest, AUiLinePressesTheButtonOfAnOpenWindow) {
    // The dialog over the level: until its OK is pressed the file goes no further, and the level's
    // taps after it win.
    const RunResult run =
        Play("ui CommonTipsDialog/uiRoot/okBtn\n1\n2\n3\n4\n5\n", "--window CommonTipsDialog");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(GalleryRunTest, AUiLineWhoseWidgetNeverShowsFailsWithThePathAndTheFrame) {
    const RunResult run =
        Play("ui CommonTipsDialog/uiRoot/okBtn\n1\n2\n3\nui CommonTipsDialog/uiRoot/okBtn\n",
             "--window CommonTipsDialog");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // The first press closed the dialog; the second waits for a button that is no longer shown.
    EXPECT_NE(run.err.find("tap file line 5: ui CommonTipsDialog/uiRoot/okBtn: no shown object "
                           "'CommonTipsDialog' at frame "),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("(waited 600 frames)"), std::string::npos) << run.err;
}

} // namespace
