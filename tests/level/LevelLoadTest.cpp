/*
 * Runs the whole loading path on real files: text from an asset tree is decoded by LevelCodec,
 * parsed as JSON and checked against the rules of the board. A level file is JSON that was
 * compressed, encrypted with RC4 and written as Base64, and WriteLevel makes one from plain JSON.
 * The asset root and the level key are shared by the whole program, so the fixture sets the root
 * before each of its tests and puts both back afterwards. ErrorOf turns a LevelLoadError into text
 * to compare.
 */
#include "engine/Engine.h"
#include "engine/assets/AssetBundleManager.h"
#include "framework/Base64.h"
#include "framework/CompressionTool.h"
#include "framework/RC4.h"
#include "level/Level.h"
#include "level/LevelCodec.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>

using namespace merrowin;
using engine::AssetBundleManager;

namespace {

std::string FixtureText(const std::string& name) {
    return test::ReadFile(std::filesystem::path(MERROWIN_FIXTURE_DIR) / "levels" / name);
}

std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const LevelLoadError& e) {
        return e.what();
    }
    return "(no error)";
}

// A private asset tree per test; the game's level key unless a test changes it.
class LevelLoadTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so root already has a path and key already holds
    // the level key from before the test. The destructor body likewise runs before the members go,
    // so the manager drops the root while it still exists.
    LevelLoadTest() { AssetBundleManager::Instance().SetAssetRoot(root.Path()); }
    ~LevelLoadTest() override {
        AssetBundleManager::Instance().SetAssetRoot({});
        LevelCodec::SetLevelKey(key);
    }

    void WriteLevel(const std::string& assetPath, std::string_view json) {
        // Encodes with the key in force at the call, so a test that changes the key has to write
        // its files first.
        root.Write(assetPath, LevelCodec::Encode(json, LevelCodec::GetLevelKey()));
    }

    test::TempDir root;
    engine::TestEngine engine;
    const std::string key = LevelCodec::GetLevelKey();
};

} // namespace

TEST_F(LevelLoadTest, LoadsByTypeAndIdFromTheLevelFolders) {
    WriteLevel("Assets/Game/GameRes/Texts/LevelConfigs/7.json", R"({"cells":[{"category":1,"x":7}]})");
    WriteLevel("Assets/Game/GameRes/Texts/LevelChallenge/3.json", R"({"cells":[{"category":2,"x":3}]})");
    WriteLevel("Assets/Game/GameRes/Texts/LevelConfigs_abtest20260226/5.json",
               R"({"cells":[{"category":1,"x":5}]})");

    EXPECT_EQ(Level::LoadLevel(LevelType::Main, 7).cells.at(0).x, 7);
    EXPECT_EQ(Level::LoadLevel(LevelType::Challenge, 3).cells.at(0).category, VehicleCategory::Vehicle6);
    EXPECT_EQ(Level::LoadLevelDecompress(LevelType::Main, 7), Level::LoadLevel(LevelType::Main, 7));
    EXPECT_EQ(Level::LoadLevelForAbTest("LevelConfigs_abtest20260226", 5).cells.at(0).x, 5);
    EXPECT_EQ(AssetBundleManager::Instance().LiveRequestCount(), 0u); // each read released its request
}

TEST_F(LevelLoadTest, UnknownLevelTypeFailsBeforeLoading) {
    EXPECT_EQ(ErrorOf([] { Level::LoadLevel(static_cast<LevelType>(6), 1); }), "cannot get level path");
}

TEST_F(LevelLoadTest, BadFilesNameThePathAndWhatIsWrong) {
    // File 1 is left unwritten on purpose. File 3 holds characters outside Base64, while file 4 is
    // encrypted but never compressed, so it gets past the first check and fails during decoding.
    WriteLevel("Assets/Game/GameRes/Texts/LevelConfigs/2.json", R"({"cells":[{"category":1},{"x":"left"}]})");
    root.Write("Assets/Game/GameRes/Texts/LevelConfigs/3.json", "this is not a level file!");
    root.Write("Assets/Game/GameRes/Texts/LevelConfigs/4.json", RC4::Encrypt("Tq7rBx2LpW", "{\"cells\":[]}"));
    const struct {
        int id;
        const char* message;
    } cases[] = {
        {1, "Assets/Game/GameRes/Texts/LevelConfigs/1.json: no level file"},
        {2, "Assets/Game/GameRes/Texts/LevelConfigs/2.json: cells[1].x: expected a 32-bit integer"},
        {3, "Assets/Game/GameRes/Texts/LevelConfigs/3.json: not a level file"},
        {4, "Assets/Game/GameRes/Texts/LevelConfigs/4.json: cannot decode the level file"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf([&] { Level::LoadLevel(LevelType::Main, c.id); });
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
    // A variant folder name cannot lead out of the level texts.
    root.Write("Assets/Game/GameRes/escape/1.json", LevelCodec::Encode("{}", LevelCodec::GetLevelKey()));
    // A plain join of the folder name would reach the file just written. Its {} would then fail
    // for having no vehicle, so the message about a missing file shows that it was not read.
    EXPECT_NE(ErrorOf([] { Level::LoadLevelForAbTest("../escape", 1); }).find("no level file"), std::string::npos);
}

// Files made to hurt the loader: each is refused with an error naming the file and, where one is at
// fault, the cell; none takes the program's stack, its memory or its time.
TEST_F(LevelLoadTest, HostileFilesAreRefusedWithTheirFileAndCellNamed) {
    const auto cells = [](int count, const std::function<std::string(int)>& cell) {
        std::string json = R"({"cells":[)";
        for (int n = 0; n < count; ++n)
            json += (n ? "," : "") + cell(n);
        return json + "]}";
    };
    // The first 10 bytes open 2 levels, so the 31st extra bracket opens level 33. It sits at
    // offset 40, counted from 0, which is the position in the expected message.
    const std::string deep = R"({"cells":[)" + std::string(100000, '[') + std::string(100000, ']') + "]}";
    const std::string deepValue =
        R"({"cells":[{"category":1,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}]}";
    // 64 by 64 squares give 4096 positions, so from cell 4096 on the squares repeat. The expected
    // message is about the count, which shows that the count is checked before the squares.
    const std::string many = cells(10000, [](int n) {
        return R"({"category":1,"x":)" + std::to_string(n % 64) + R"(,"y":)" + std::to_string(n / 64 % 64) +
               "}";
    });
    // 500 cells are exactly the most allowed, so the count passes and the second cell is the first
    // to clash.
    const std::string stacked = cells(500, [](int) { return std::string(R"({"category":1,"x":3,"y":3})"); });
    // 5 MiB of spaces compress to a small file but exceed the 4194304 bytes allowed after
    // decoding, so the limit has to act on the decoded size.
    const std::string bomb = R"({"cells":[{"category":1}],"pad":")" + std::string(5 << 20, ' ') + "\"}";
    // Where a cell breaks two rules, the message shows which check comes first: category 99 at x
    // 100 is reported for its category, not its place. Garage and tunnel contents take categories
    // 1 to 3, so a garage inside a garage is refused.
    const struct {
        std::string json;
        const char* message;
    } cases[] = {
        {deep, "arrays and objects nest deeper than 32 levels at byte 40"},
        {deepValue, "arrays and objects nest deeper than 32 levels"},
        {many, "10000 objects (cells and the vehicles in garages and tunnels); a level has at most 500"},
        {stacked, "cells[1] at (3, 3): on the same grid square as cells[0]"},
        {R"({"cells":[{"category":1,"x":2147483647}]})", "cells[0] at (2147483647, 0): off the board"},
        {R"({"cells":[{"category":1,"x":1},{"category":2,"y":-65}]})", "cells[1] at (0, -65): off the board"},
        {R"({"cells":[{"category":1,"y":64}]})", "cells[0] at (0, 64): off the board"},
        {R"({"cells":[{"category":1,"xOffset":1e30}]})", "cells[0] at (0, 0): offset beyond the board"},
        {R"({"cells":[{"category":99,"x":100,"y":-3}]})",
         "cells[0] at (100, -3): category 99 is not an object of the map (1 to 8)"},
        {R"({"cells":[{"x":4}]})", "cells[0] at (4, 0): category 0 is not an object of the map"},
        {R"({"cells":[{"category":4,"x":2,"y":2,"garageParam":{"VehicleParam":[{"Category":1},{"Category":4}]}}]})",
         "cells[0] at (2, 2) garageParam.VehicleParam[1]: category 4 is not a vehicle (1 to 3)"},
        {R"({"cells":[{"category":8,"tunnelParam":{"VehicleParam":[{}]}}]})",
         "cells[0] at (0, 0) tunnelParam.VehicleParam[0]: category 0 is not a vehicle"},
        {R"({"cells":[]})", "no vehicle on the map nor in a garage or tunnel"},
        {"{}", "no vehicle on the map nor in a garage or tunnel"},
        {R"({"cells":[{"category":5,"x":1},{"category":4,"x":2}]})", "no vehicle on the map"},
        {"", "not valid JSON"},
        {bomb, "the level file decodes to more than 4194304 bytes"},
    };
    for (const auto& c : cases) {
        // The cases reuse one path, so a load that kept the text of an earlier case would give the
        // wrong message.
        WriteLevel("Assets/Game/GameRes/Texts/LevelConfigs/9.json", c.json);
        const std::string error = ErrorOf([] { Level::LoadLevel(LevelType::Main, 9); });
        EXPECT_EQ(error.rfind("Assets/Game/GameRes/Texts/LevelConfigs/9.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_LT(error.size(), 300u);
    }
    const std::string bombFile = LevelCodec::Encode(bomb, LevelCodec::GetLevelKey());
    EXPECT_LT(bombFile.size(), 20000u) << "a small file";
    root.Write("Assets/Game/GameRes/Texts/LevelConfigs/9.json", "");
    EXPECT_EQ(
        ErrorOf([] { Level::LoadLevel(LevelType::Main, 9); }),
        "Assets/Game/GameRes/Texts/LevelConfigs/9.json: cannot decode the level file (wrong level key or "
        "damaged file): gzip: unexpected end of data");
}

TEST_F(LevelLoadTest, WhatARealLevelMayHoldLoads) {
    // The board runs from -64 to 63 on both axes: these corners load, while 64 and -65 are refused
    // above. The 30 brackets and the root object make 31 levels, within the 32 allowed.
    const std::string fine[] = {
        // Vehicles only inside a garage; an offset and the corners of the board.
        R"({"cells":[{"category":4,"x":63,"y":63,"xOffset":-1,"garageParam":{"VehicleParam":[{"Category":3}]}},
                     {"category":5,"x":-64,"y":-64},{"category":5,"x":-64,"y":63},{"category":5,"x":63,"y":-64}]})",
        // Nesting within the bound, under a key the loader ignores.
        std::string(R"({"cells":[{"category":1}],"notes":)") + std::string(30, '[') + std::string(30, ']') +
            "}",
    };
    for (const std::string& json : fine) {
        WriteLevel("Assets/Game/GameRes/Texts/LevelConfigs/9.json", json);
        EXPECT_EQ(ErrorOf([] { Level::LoadLevel(LevelType::Main, 9); }), "(no error)") << json;
    }
}

TEST_F(LevelLoadTest, AnotherKeyFailsClearly) {
    // Written before the key changes. The level is also empty, so getting the decoding message,
    // not the one about vehicles, shows that loading stopped at the key.
    WriteLevel("Assets/Game/GameRes/Texts/LevelConfigs/1.json", R"({"cells":[]})");
    LevelCodec::SetLevelKey("SomeOtherKey");
    const std::string error = ErrorOf([] { Level::LoadLevel(LevelType::Main, 1); });
    EXPECT_NE(error.find("LevelConfigs/1.json: cannot decode the level file (wrong level key or damaged file)"),
              std::string::npos)
        << error;
    EXPECT_EQ(error.find("SomeOtherKey"), std::string::npos); // the key is never shown
}

TEST_F(LevelLoadTest, BytesAbove127ReadAsQuestionMarks) {
    // Raw, such bytes would not even be valid UTF-8 for the JSON reader.
    const std::string json = "{\"cells\":[{\"category\":3,\"note\":\"M\xE4r\",\"c\xE4tegory\":1}]}";
    const std::vector<uint8_t> raw(json.begin(), json.end());
    // LevelCodec::Encode refuses text outside ASCII, so the file is built by hand in the same
    // order: compress, encrypt, Base64.
    const std::string text = Base64::Encode(
        RC4::Encrypt(RC4::AsciiBytes(LevelCodec::GetLevelKey()), CompressionTool::Compress(raw)));
    root.Write("Assets/Game/GameRes/Texts/LevelBonus/1.json", text);
    EXPECT_EQ(LevelCodec::Decode(text, LevelCodec::GetLevelKey(), "bonus 1"),
              "{\"cells\":[{\"category\":3,\"note\":\"M?r\",\"c?tegory\":1}]}");
    // c?tegory is an unknown key and is ignored, so category stays 3; read as category, the later
    // 1 would have won.
    EXPECT_EQ(Level::LoadLevel(LevelType::Bonus, 1).cells.at(0).category, VehicleCategory::Vehicle10);
}

TEST(LevelCodec, CommittedLevelFileDecodesWithTheDefaultKey) {
    const std::string json = FixtureText("garage.json");
    EXPECT_EQ(LevelCodec::GetLevelKey(), "Tq7rBx2LpW");
    EXPECT_EQ(LevelCodec::Decode(FixtureText("garage.level"), "Tq7rBx2LpW", "garage.level"), json);
    // Encoding has to reproduce the committed file byte for byte, so a change in the compressed
    // output shows here even if decoding still works.
    EXPECT_EQ(LevelCodec::Encode(json, "Tq7rBx2LpW"), FixtureText("garage.level"));
    const Level level = Level::FromJson(json, "garage.json");
    ASSERT_EQ(level.cells.size(), 4u);
    EXPECT_EQ(level.cells[2].garageParam.VehicleParam.size(), 2u);
}

TEST(LevelCodec, EncodeRefusesTextThatWouldNotComeBack) {
    // Decode would turn both bytes into question marks, so Encode throws at once rather than
    // produce a file that reads differently.
    EXPECT_THROW(LevelCodec::Encode("{\"cells\":[],\"n\":\"\xC3\xA4\"}", "k"), std::invalid_argument);
}

TEST(LevelContent, ShippedLevelsLoadFromTheBuiltAssetTree) {
    engine::TestEngine engine;
    AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
    const auto source = std::filesystem::path(MERROWIN_SOURCE_DIR) / "content" / "levels" / "LevelConfigs";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        // The file name without its extension is the level id; a name that does not start with a
        // number makes std::stoi throw.
        const int id = std::stoi(entry.path().stem().string());
        EXPECT_EQ(Level::LoadLevel(LevelType::Main, id), Level::FromJson(test::ReadFile(entry.path()), "source"))
            << entry.path();
        ++checked;
    }
    // Without a minimum, an empty folder would pass with no level compared.
    EXPECT_GE(checked, 2);
    // This test does not use the fixture, so it has to reset the shared asset root itself.
    AssetBundleManager::Instance().SetAssetRoot({});
}
