/*
 * Starts an engine on a temporary data folder, lets CustomParam::Instance() create its object and
 * reads back what that object loaded, measured or saved. The order matters: save keys, resolution
 * and safe area must be in place before the first Instance() call, because the object reads them
 * when it is created. A new TestEngine gives a new object, which is how the tests imitate another
 * start of the game on the same save file.
 */
#include "shell/CustomParam.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/save/SaveFile.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

using namespace merrowin;
using engine::SaveFile;
using nlohmann::json;

namespace {

constexpr const char* BOTTOM = CustomParam::SAVE_BOTTOM_BORDER_POS_Y_FLAG;
constexpr const char* TOP = CustomParam::SAVE_TOP_BORDER_POS_Y_FLAG;

class CustomParamTest : public ::testing::Test {
protected:
    // Gives each test its own save folder, so heights saved by one test are not found by the next.
    test::TempDataFolder folder;
};

} // namespace

TEST_F(CustomParamTest, BorderHeightsAreLoadedOnlyFromKeysThatExist) {
    struct Case {
        const char* name;
        std::optional<json> bottom;
        std::optional<json> top;
        float expectedBottom;
        float expectedTop;
        int errors;
    };
    // A missing key leaves its height at 0 and logs nothing. A key with the wrong type also gives
    // 0 but logs one error, and it does not stop the other key: "high" and 7 load as 0 and 7.
    const Case cases[] = {
        {"no keys", std::nullopt, std::nullopt, 0.0f, 0.0f, 0},
        {"bottom only", json(-412.5), std::nullopt, -412.5f, 0.0f, 0},
        {"both", json(88.25), json(1630.0), 88.25f, 1630.0f, 0},
        {"not a number", json("high"), json(7), 0.0f, 7.0f, 1},
    };
    for (const Case& c : cases) {
        // A folder per case keeps a key saved by an earlier case from counting as present in a
        // later one.
        test::TempDataFolder data;
        if (c.bottom) SaveFile::Save(BOTTOM, *c.bottom);
        if (c.top) SaveFile::Save(TOP, *c.top);
        engine::ScopedLogCapture log;
        engine::TestEngine engine;
        const CustomParam* param = CustomParam::Instance();
        ASSERT_NE(param, nullptr) << c.name;
        // Exact comparison works because the heights, such as -412.5 and 88.25, have an exact
        // float value.
        EXPECT_EQ(param->BottomBorderPosY(), c.expectedBottom) << c.name;
        EXPECT_EQ(param->TopBorderPosY(), c.expectedTop) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.name;
    }
}

TEST_F(CustomParamTest, AnUnreadableSaveFileLeavesTheHeightsAtZero) {
    SaveFile::Save(BOTTOM, 5.0f);
    test::WriteFileBytes(SaveFile::PathOf({}), "not a save file");
    // The backup goes too, so no readable copy of the 5 stays on disk. remove() does not throw if
    // there is no such file.
    std::filesystem::remove(SaveFile::PathOf({}).string() + ".bak");
    engine::ScopedLogCapture log;
    engine::TestEngine engine;
    const CustomParam* param = CustomParam::Instance();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->BottomBorderPosY(), 0.0f);
    EXPECT_TRUE(log.Contains("could not be read"));
}

TEST_F(CustomParamTest, CreationMeasuresTheScreenAndKeepsTheObject) {
    struct Case {
        int width;
        int height;
        engine::Rect safeArea;
        float ratio;
        bool notch;
    };
    // The ratio is height divided by width, so 2200 by 1000 gives 2.2. A safe area smaller than
    // the screen in either direction counts as a notch: the second case is 80 short in height, the
    // third has the full height but not the full width.
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}, 1920.0f / 1080.0f, false},
        {1000, 2200, {0, 0, 1000, 2120}, 2.2f, true}, // a cut-out at the top
        {1000, 2200, {40, 0, 960, 2200}, 2.2f, true}, // rounded sides
    };
    for (const Case& c : cases) {
        engine::TestEngine engine;
        engine.GetScreen().SetResolution(c.width, c.height);
        engine.GetScreen().SetSafeArea(c.safeArea);
        // Multi-touch has to be on at this point, otherwise the check after Instance() could not
        // show that creating the object turned it off.
        ASSERT_TRUE(engine.GetInput().MultiTouchEnabled());
        const CustomParam* param = CustomParam::Instance();
        ASSERT_NE(param, nullptr);
        EXPECT_FALSE(engine.GetInput().MultiTouchEnabled());
        EXPECT_FLOAT_EQ(param->screenRatio, c.ratio);
        EXPECT_EQ(param->isNotchScreen, c.notch) << c.width << "x" << c.height;
        EXPECT_EQ(engine.TargetFrameRate(), CustomParam::TARGET_FRAME_RATE);
        EXPECT_TRUE(param->GetGameObject().IsPersistent());
    }
}

TEST_F(CustomParamTest, SavingAHeightWritesOnlyAChangeAndTheNextStartReadsIt) {
    {
        engine::TestEngine engine;
        CustomParam* param = CustomParam::Instance();
        param->SaveBottomBorderPosY(0.0f);
        EXPECT_FALSE(SaveFile::KeyExists(BOTTOM)) << "equal to the remembered 0: nothing written";
        param->SaveBottomBorderPosY(-3.5f);
        param->SaveTopBorderPosY(1200.0f);
        EXPECT_EQ(param->BottomBorderPosY(), -3.5f);
        // The file is gone but the object still remembers -3.5, so saving -3.5 again writes
        // nothing. This shows that the comparison is with the remembered value and not with the
        // file.
        SaveFile::DeleteFile();
        param->SaveBottomBorderPosY(-3.5f);
        EXPECT_FALSE(SaveFile::KeyExists(BOTTOM));
        param->SaveBottomBorderPosY(-4.0f);
        param->SaveTopBorderPosY(1250.0f);
    }
    // The first engine ended with the block above, so these heights can come only from the file.
    // Both were changed after the file was deleted, which is why both are in it again.
    engine::TestEngine engine;
    const CustomParam* param = CustomParam::Instance();
    EXPECT_EQ(param->BottomBorderPosY(), -4.0f);
    EXPECT_EQ(param->TopBorderPosY(), 1250.0f);
}
