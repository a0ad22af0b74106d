// The gallery's pictures, drawn off-screen by the built game.
#include "e2e/MerrowinRun.h"

#include <gtest/gtest.h>
#include <string>

using namespace merrowin::test;

namespace {

using GalleryRenderTest = MerrowinRunTest;

// With the clock and the random sources pinned, a render is the same picture byte for byte on every
// run, so that two renders can be told apart by a change of the game alone. The reward window's items
// start to bob after a delay drawn from a fresh GUID, within the second the gallery waits.
TEST_F(GalleryRenderTest, APinnedRenderRepeatsExactly) {
    const auto render = [&](const std::string& name) {
        const fs::path png = dir / name;
        const RunResult run =
            Merrowin("--now 1782302400 --seed 7 --screenshot '" + png.string() + "' --window ChapRewardUI");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return ReadAll(png);
    };
    const std::string first = render("first.png");
    const std::string second = render("second.png");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "two pinned renders of ChapRewardUI differ";
}

} // namespace
