/*
 * Checks the JSON form of the gameplay tuning: built-in values survive writing and reading, the
 * shipped asset has the same field names as the writer's output, omitted fields keep their
 * built-in values, and bad input throws TuningAssetError. The last test reads the file through the
 * asset and configuration managers, which are shared between tests, so it withdraws any registered
 * asset first and resets the asset root at the end.
 */
#include "gameplay/GamePlayTuningFile.h"

#include "engine/Engine.h"
#include "engine/assets/AssetBundleManager.h"
#include "framework/Res.h"
#include "framework/ScriptableObjectManager.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace merrowin;

namespace {

// The names of every field, nested ones as "record.field", of a tuning file.
void FieldNames(const nlohmann::json& value, const std::string& prefix, std::vector<std::string>& out) {
    // Arrays and plain values end the descent, so a list such as Themes is compared by its own
    // name and not by the fields of its elements.
    if (!value.is_object()) return;
    for (const auto& [key, field] : value.items()) {
        // A record is listed itself as well as its fields: Camera1 gives "Camera1" and
        // "Camera1.OrthographicSize".
        out.push_back(prefix + key);
        if (key != "keys") FieldNames(field, prefix + key + ".", out);
    }
}

std::vector<std::string> FieldNames(const std::string& text) {
    std::vector<std::string> names;
    FieldNames(nlohmann::json::parse(text), "", names);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(GamePlayTuningFile, TheBuiltInValuesComeBackUnchanged) {
    const std::string text = SerializeGamePlayTuning(GamePlayAnimationParam::BuiltIn());
    const GamePlayAnimationParam read = ParseGamePlayTuning(text);
    // Comparing the two texts covers every field the writer emits without naming them here.
    EXPECT_EQ(SerializeGamePlayTuning(read), text);
    // Readable: short decimals, a vector on one line.
    EXPECT_NE(text.find("\"VehicleSpeed\": 30.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"PlatformSize\": [2.5, 0.5]"), std::string::npos) << text;
}

TEST(GamePlayTuningFile, TheShippedAssetSetsEveryField) {
    const std::string shipped =
        test::ReadFile(MERROWIN_SOURCE_DIR "/content/configs/GamePlayAnimationConfig.json");
    EXPECT_NO_THROW(ParseGamePlayTuning(shipped));
    // Equality works both ways: a field missing from the asset fails, and so does one the writer
    // does not emit.
    EXPECT_EQ(FieldNames(shipped), FieldNames(SerializeGamePlayTuning(GamePlayAnimationParam::BuiltIn())));
}

TEST(GamePlayTuningFile, AFieldLeftOutKeepsItsBuiltInValue) {
    const GamePlayAnimationParam read =
        ParseGamePlayTuning(R"({"VehicleSpeed": 12.5, "Camera1": {"OrthographicSize": 20}})");
    const GamePlayAnimationParam builtIn = GamePlayAnimationParam::BuiltIn();
    EXPECT_FLOAT_EQ(read.VehicleSpeed, 12.5f);
    EXPECT_FLOAT_EQ(read.Camera1.OrthographicSize, 20.0f);
    // Camera1 is given with one field only, so the rest of the record must not be reset.
    EXPECT_EQ(read.Camera1.Position, builtIn.Camera1.Position);
    EXPECT_FLOAT_EQ(read.PassengerSize, builtIn.PassengerSize);
    EXPECT_EQ(read.Themes.size(), builtIn.Themes.size());
}

TEST(GamePlayTuningFile, AMalformedFileIsRejectedNamingTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             Case{R"({"VehicleSped": 3})", "VehicleSped: is not a field"},
             Case{R"({"Camera": {"Position": [1, 2]}})", "Camera.Position: needs an array of 3 numbers"},
             Case{R"({"PassengerCountOnX": 2.5})", "PassengerCountOnX: needs a whole number"},
             Case{R"({"Themes": [{"id": 1, "groundColor": "green"}]})", "Themes[0].groundColor"},
             Case{R"({"GarageGenerator": {"MoveCurve": {"keys": [[0, 0, 0, 0], [0, 1, 0, 0]]}}})",
                  "GarageGenerator.MoveCurve.keys"},
             Case{R"({"VehicleSpeed": 3,})", "not JSON"},
             Case{R"([1, 2])", "needs an object"},
         }) {
        try {
            ParseGamePlayTuning(c.text);
            // Reached only when nothing was thrown; an exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const TuningAssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.text << ": " << error.what();
        }
    }
}

TEST(GamePlayTuningFile, TheConfigurationManagerReadsTheFileOfTheAssetTree) {
    engine::TestEngine engine;
    const test::TempDir assets;
    const std::string path(MerrowinConst::Res::GAMEPLAYANIMATIONCONFIG);
    auto& bundles = engine::AssetBundleManager::Instance();
    bundles.Register(path, nullptr); // whatever an earlier test registered in memory
    bundles.SetAssetRoot(assets.Path());
    // No registered asset and no file under the root yields null, not an exception.
    EXPECT_EQ(ScriptableObjectManager::Instance().GetGamePlayAnimationParam(), nullptr);

    assets.Write(path, R"({"PassengerCountOnX": 9})");
    const auto read = ScriptableObjectManager::Instance().GetGamePlayAnimationParam();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->PassengerCountOnX, 9);

    assets.Write(path, R"({"PassengerCountOnX": "nine"})");
    // The file has to be read again on this call; a remembered 9 would hide the bad value.
    EXPECT_THROW(ScriptableObjectManager::Instance().GetGamePlayAnimationParam(), TuningAssetError);
    bundles.SetAssetRoot({});
}
