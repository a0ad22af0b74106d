// The console's replays of a recorded bot play on a level in play.
#include "bot/AIController.h"
#include "engine/GameObject.h"
#include "platform/console/DebugConsole.h"
#include "services/console/GMCommand.h"
#include "shell/CustomParam.h"
#include "support/LevelPlayFixture.h"

using namespace merrowin;
using namespace merrowin::test;
using platform::DebugConsole;

namespace {

// Cars made here share y 8, angle 90 and category 1, and differ only in x, path index and colour
// index.
nlohmann::json Car(int32_t x, int32_t pathIndex, int32_t color) {
    return {{"category", 1},      {"x", x}, {"y", 8}, {"angle", 90.0f}, {"pathIndex", pathIndex},
            {"colorIndex", color}};
}
const nlohmann::json THREE_CARS = {{"cells", {Car(4, 1, 1), Car(10, 2, 2), Car(16, 3, 3)}}};

// The console and CustomParam are singletons that outlive a test, so each test starts with an
// emptied log and its own recorder, and hands both back clean. The tests fill the recorder's stage
// 0 steps by hand, then let run_ai replay them as simulated time is stepped.
class BotReplayCommandTest : public LevelPlayFixture {
protected:
    BotReplayCommandTest() {
        GMCommand::Register(console);
        console.ClearLines();
        recorder = &engine::GameObject::Create("Recorder").AddComponent<AIController>();
        CustomParam::Instance()->aiParam = recorder;
    }
    ~BotReplayCommandTest() override {
        // The replay is stopped first, so that none is running when the recorder it was started
        // from is withdrawn.
        GMCommand::StopReplay();
        CustomParam::Instance()->aiParam = nullptr;
        console.ClearLines();
    }
    DebugConsole& console = DebugConsole::Instance();
    AIController* recorder = nullptr;
};

} // namespace

TEST_F(BotReplayCommandTest, AReplayStopsAtARecordedVehicleTheLevelDoesNotHave) {
    GamePlayVehicle& level = StartLevel(3, THREE_CARS);
    const int32_t first = level.GetVehicleMap().VehicleEntities().front()->Id;
    // The first step matches a real vehicle in id and specie, so only the second, with id 12, can
    // end the replay.
    recorder->aiRecordStage0.Steps = {AiStep(first, level.GetVehicleMap().VehicleEntities().front()->Specie),
                                      AiStep(12, 1)};
    console.Execute("run_ai");
    EXPECT_TRUE(GMCommand::IsReplaying());
    // At 2.9 seconds the first step is still to come; by 9.9 in all, it has been made and the
    // second has failed.
    StepSeconds(2.9f);
    EXPECT_EQ(level.GetVehicleMap().GetVehicleEntityById(first), level.GetVehicleEntityOnMapById(first));
    StepSeconds(7.0f);
    EXPECT_FALSE(GMCommand::IsReplaying());
    ASSERT_FALSE(console.Lines().empty());
    EXPECT_EQ(console.Lines().back(), "cannot find vehicle for id = 12");
    // The step made before the missing one stays made.
    EXPECT_EQ(level.GetVehicleEntityOnMapById(first), nullptr);
}

TEST_F(BotReplayCommandTest, AReplayStopsAtAColourThatDiffersFromTheRecord) {
    GamePlayVehicle& level = StartLevel(3, THREE_CARS);
    const VehicleEntity& car = *level.GetVehicleMap().VehicleEntities().front();
    // The id is right and only the specie is off by one: a car of specie 1 is recorded as 2, and
    // the message reads "need 2, but now 1".
    recorder->aiRecordStage0.Steps = {AiStep(car.Id, car.Specie + 1)};
    console.Execute("run_ai");
    StepSeconds(3.5f);
    EXPECT_EQ(console.Lines().back(), "the specie is not right for " + std::to_string(car.Id) + ", need " +
                                          std::to_string(car.Specie + 1) + ", but now " +
                                          std::to_string(car.Specie));
}

TEST_F(BotReplayCommandTest, LeavingTheLevelEndsAReplay) {
    GamePlayVehicle& level = StartLevel(3, THREE_CARS);
    const VehicleEntity& car = *level.GetVehicleMap().VehicleEntities().front();
    // The record fits the level, so the replay has no bad step to stop at. The car belongs to the
    // level and is not read after EndLevel.
    recorder->aiRecordStage0.Steps = {AiStep(car.Id, car.Specie)};
    console.Execute("run_ai");
    EndLevel();
    StepSeconds(4.0f);
    EXPECT_FALSE(GMCommand::IsReplaying());
}
