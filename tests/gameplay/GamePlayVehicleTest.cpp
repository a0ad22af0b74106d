/*
 * Exercises GamePlayVehicle through its static helpers for theme, exit rectangle and special
 * colours, and as whole levels set up from JSON. StartLevel encodes a level, often a fixture
 * edited by the test, into a temporary asset tree and has Initialize load it from there, so the
 * codec, the tables and the board set-up all take part. Many results are compared as the short
 * strings that Board builds. Levels listen to a shared event manager, so a test that keeps two
 * levels alive has to mind which of them an event reaches.
 */
#include "gameplay/GamePlayVehicle.h"

#include "../shell/PlayerFixture.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/LevelConfigError.h"
#include "gameplay/LevelLoseParam.h"
#include "level/LevelCodec.h"
#include "level/TunnelEntity.h"
#include "shell/Commands.h"
#include "shell/ConstDefine.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace merrowin;
using namespace merrowin::test;

namespace {

std::string Fixture(const std::string& name) {
    return ReadFile(std::filesystem::path(MERROWIN_FIXTURE_DIR) / "levels" / name);
}

// The fixed LevelSeed is what lets tests expect the same board, colours and passenger lines at
// every start.
nlohmann::json LevelRow(int32_t id) {
    return {{"Id", id},
            {"ColorBaseWeights", "[[3,5],[2,3],[1,2]]"},
            {"CarColorWeights", "[3,4,2,1]"},
            {"CarNumShuffle", "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]"},
            {"QueueSplitWeights", "[[3,2,1],[2,2,2,1,1,1],[1,1,1,1,1,1,1,1,1,1,1,1,1]]"},
            {"QueueRearrangeWeights", "[[30,20],[70,50],[100,80]]"},
            {"FreeCarPlace", 5},
            {"LevelSeed", 5417}};
}

// A player on level 1, the tables of a few levels, and a built asset tree holding the level files
// each test writes.
class GamePlayVehicleTest : public PlayerFixture {
protected:
    TempDir assets;

    GamePlayVehicleTest() {
        nlohmann::json tables = BaseTables();
        tables["globalconfig"][0]["ThemeChangeLevelid"] = {10, 20, 30};
        tables["globalconfig"][0]["ThemeChangeCycle"] = 5;
        tables["globalconfig"][0]["ChallengeThemechangeCycle"] = 3;
        tables["levelconfig"] = nlohmann::json::array();
        // Level n has the row with Id n * 100, so Start(3, ...) plays with row 300.
        for (int32_t level = 1; level <= 9; ++level)
            tables["levelconfig"].push_back(LevelRow(level * 100));
        nlohmann::json timed = LevelRow(900);
        timed["TimerLeveltime"] = 60;
        // Replaces the row of level 9 with the same row plus a 60 second clock; the other eight
        // levels have no time limit.
        tables["levelconfig"].back() = timed;
        LoadTables(tables);
        StartUser();
        engine::AssetBundleManager::Instance().SetAssetRoot(assets.Path());
    }
    // This body runs before the member assets is destroyed, so the manager has dropped the path by
    // the time the directory object goes.
    ~GamePlayVehicleTest() override { engine::AssetBundleManager::Instance().SetAssetRoot({}); }

    // Writing the same id again replaces the file, which lets one test start several variants of
    // level 3.
    void WriteLevel(int32_t id, const std::string& json) {
        assets.Write("Assets/Game/GameRes/Texts/LevelConfigs/" + std::to_string(id) + ".json",
                     LevelCodec::Encode(json, LevelCodec::GetLevelKey()));
    }

    std::unique_ptr<GamePlayVehicle> Start(int32_t id, const std::string& fixture,
                                           GamePlayMode mode = GamePlayMode::MainLevel) {
        return StartLevel(id, nlohmann::json::parse(Fixture(fixture)), mode);
    }
    std::unique_ptr<GamePlayVehicle> StartLevel(int32_t id, const nlohmann::json& level,
                                                GamePlayMode mode = GamePlayMode::MainLevel) {
        // The file has to be in place before Initialize, which loads the level by its id. The
        // caller owns the returned level, and destroying it also leaves the level.
        WriteLevel(id, level.dump());
        auto param = std::make_shared<GamePlayParam>();
        param->Mode = mode;
        param->LevelId = id;
        auto gamePlay = std::make_unique<GamePlayVehicle>();
        gamePlay->Initialize(param);
        return gamePlay;
    }
};

// "id+" for a free vehicle, "id-" for a blocked one, "@id" its recorded obstacle; "Lc"/"Lo" per light.
std::string Board(const GamePlayVehicle& gamePlay) {
    std::string text;
    for (const auto& v : gamePlay.GetVehicleMap().VehicleEntities()) {
        text += std::to_string(v->Id) + (v->Active ? "+" : "-");
        // The record is printed whatever Active says, because a vehicle can count as free and
        // still have one: "2+@3".
        const auto found = gamePlay.VehicleObstacle().find(v.get());
        if (found != gamePlay.VehicleObstacle().end())
            text += "@" + std::to_string(found->second.HitVehicleId);
        // Each vehicle is followed by a space, so the text of a board without lights ends in one.
        text += " ";
    }
    for (const auto& light : gamePlay.GetVehicleMap().TrafficLightEntities())
        text += light->trafficLightState == TrafficLightState::Closed ? "Lc" : "Lo";
    return text;
}

bool RailingEnabled(const GamePlayVehicle& gamePlay) {
    for (const RotatedRectangle& rect : gamePlay.GetVehicleMap().RayCastRect().Rectangles())
        if (rect.attachRectangleType == AttachRectangleType::TrafficLightRailing) return rect.bEnable;
    // A board without a railing is an error in the test's set-up and must not pass for a railing
    // that is switched off.
    throw std::logic_error("no railing");
}

} // namespace

TEST(GamePlayVehicleTheme, FollowsTheLevelListThenCycles) {
    const std::vector<int32_t> levels{10, 20, 30};
    struct Case {
        int32_t level;
        bool challenge, group4, doubleQueue;
        int32_t theme;
    };
    // Levels up to 10 have theme 1, up to 20 theme 2 and up to 30 theme 3. After that the themes
    // change every 5 levels: 36 is (36 - 31) / 5 = 1 step on, theme 2, and 46 is 3 steps on, back
    // at 1. Challenge levels ignore the list and change every 3: level 4 has theme 2, level 10
    // theme 1 again. A double queue gives theme 4 even when group4 is set.
    for (const Case& c : std::vector<Case>{{1, false, false, false, 1},
                                           {10, false, false, false, 1},
                                           {11, false, false, false, 2},
                                           {30, false, false, false, 3},
                                           {31, false, false, false, 1},
                                           {36, false, false, false, 2},
                                           {46, false, false, false, 1},
                                           {1, false, true, false, 2},
                                           {2, false, true, false, 1},
                                           {36, false, false, true, 4},
                                           {1, false, true, true, 4},
                                           {1, true, false, false, 1},
                                           {4, true, false, false, 2},
                                           {10, true, false, false, 1}})
        EXPECT_EQ(GamePlayVehicle::ThemeIdFor(c.level, c.challenge, c.group4, c.doubleQueue, levels, 5, 3),
                  c.theme)
            << "level " << c.level << " challenge " << c.challenge << " group4 " << c.group4;
}

TEST(GamePlayVehicleTheme, AnUnusableConfigurationIsReportedNotDividedBy) {
    EXPECT_THROW(GamePlayVehicle::ThemeIdFor(5, false, false, false, {}, 5, 3), LevelConfigError);
    // Level 50 lies past the end of the list {10}, which is where the cycle of 0 comes into use;
    // the challenge case below depends on the last argument instead.
    EXPECT_THROW(GamePlayVehicle::ThemeIdFor(50, false, false, false, {10}, 0, 3), LevelConfigError);
    EXPECT_THROW(GamePlayVehicle::ThemeIdFor(5, true, false, false, {10}, 5, 0), LevelConfigError);
}

TEST(GamePlayVehicleExitRect, NarrowsToTheCameraButNeverBelowTheMap) {
    const PlaneRect collider{0.0f, 0.0f, 30.0f, 40.0f};
    struct Case {
        float mapWidth;
        std::optional<float> camera;
        float xMin, width;
    };
    // The width is the smaller of the collider's 30 and the camera's width less 2, so a camera of
    // 25 gives 23. If that is narrower than the map, the map's width plus 2 is taken: 24 gives 26,
    // while 22 still fits into 23. The rectangle stays centred on 15, hence xMin = 15 - 23 / 2 =
    // 3.5. Without a camera only the map can change the collider's width.
    for (const Case& c : std::vector<Case>{{20.0f, 40.0f, 0.0f, 30.0f},
                                           {20.0f, 25.0f, 3.5f, 23.0f},
                                           {22.0f, 25.0f, 3.5f, 23.0f},
                                           {24.0f, 25.0f, 2.0f, 26.0f},
                                           {20.0f, std::nullopt, 0.0f, 30.0f},
                                           {31.0f, std::nullopt, -1.5f, 33.0f}}) {
        const PlaneRect rect = GamePlayVehicle::ExitRect(collider, 3.0f, c.mapWidth, c.camera);
        EXPECT_FLOAT_EQ(rect.xMin, c.xMin) << c.mapWidth;
        EXPECT_FLOAT_EQ(rect.width, c.width) << c.mapWidth;
        // The lower edge lies 2 below the 3.0 passed in, and the top stays at 40, which leaves a
        // height of 39.
        EXPECT_FLOAT_EQ(rect.yMin, 1.0f);
        EXPECT_FLOAT_EQ(rect.height, 39.0f);
    }
}

TEST(GamePlayVehicleColours, FireTrucksAndAmbulancesTakeTheirPlaceAmongTheVehicles) {
    const auto cell = [](VehicleCategory category, bool fireTruck, bool ambulance) {
        LevelCell c;
        c.category = category;
        c.fireTruck = fireTruck;
        c.ambulance = ambulance;
        return c;
    };
    const LevelCell plain = cell(VehicleCategory::Vehicle4, false, false);
    const LevelCell fire = cell(VehicleCategory::Vehicle6, true, false);
    const LevelCell ambulance = cell(VehicleCategory::Vehicle10, false, true);
    const LevelCell both = cell(VehicleCategory::Vehicle4, true, true);
    const LevelCell garage = cell(VehicleCategory::Garage, false, false);
    struct Case {
        std::vector<LevelCell> cells;
        std::vector<int32_t> queue, expected;
    };
    // Fire trucks insert 100 and ambulances 200 at their own index among the vehicles, working
    // from the front: {7} becomes {100, 7} and then {100, 7, 200}, where index 2 exists only after
    // the first insertion. Garages take no index, and a cell that is both gets a single 100. Each
    // case is copied because the queue is changed in place.
    for (Case c : std::vector<Case>{{{plain, fire}, {7}, {7, 100}},
                                    {{fire, plain, ambulance}, {7}, {100, 7, 200}},
                                    {{garage, both, plain}, {3}, {100, 3}},
                                    {{fire, ambulance}, {}, {100, 200}}}) {
        GamePlayVehicle::InsertFireTruckColor(c.cells, c.queue);
        EXPECT_EQ(c.queue, c.expected);
    }
}

TEST_F(GamePlayVehicleTest, TheLevelStartFillsGarageExitsAndIsReproducibleForASeededRow) {
    int noFireTruckPassengers = 0, noAmbulancePassengers = 0;
    // Both listeners are registered before the level starts, since the events they count are sent
    // during set-up.
    engine::Subscription fire =
        EventManager::Register<GamePlayEvent::FireTruckPassengerDisappear>().Subscribe(
            [&](const auto&) { ++noFireTruckPassengers; });
    engine::Subscription doctor =
        EventManager::Register<GamePlayEvent::AmbulancePassengerDisappear>().Subscribe(
            [&](const auto&) { ++noAmbulancePassengers; });
    // The counts are checked before the second level starts below, as its set-up would raise them
    // too.
    auto first = Start(3, "garage.json");
    // Filling the lines checks once, the set-up once more.
    EXPECT_EQ(noFireTruckPassengers, 2);
    EXPECT_EQ(noAmbulancePassengers, 2);
    const GamePlayVehicle& gamePlay = *first;
    // Three vehicles on the board from the start, one released from the garage and one still
    // inside it.
    EXPECT_EQ(gamePlay.PlayParam().TotalVehicleCount, 5);
    EXPECT_EQ(gamePlay.FreeParkCount(), 5);
    EXPECT_EQ(gamePlay.GetSeed(), 5417);
    // One vehicle (5) out of the garage, which stays blocked by it; nothing is recorded for undo at
    // the start.
    EXPECT_EQ(Board(gamePlay), "2+ 3-@4 4+ 5+ ");
    const GarageEntity& garage = *gamePlay.GetVehicleMap().GarageEntities().front();
    EXPECT_EQ(garage.GetRemainingVehicles().size(), 1u);
    // A garage has an obstacle record like a vehicle, though Board does not print it.
    EXPECT_EQ(gamePlay.VehicleObstacle().at(&garage).HitVehicleId, 5);
    EXPECT_FALSE(gamePlay.OpRecordManager().NeedDoGarage(-1));
    EXPECT_EQ(gamePlay.ColorQueue().size(), 5u);
    EXPECT_EQ(gamePlay.TotalPassengerNum(), gamePlay.PlayParam().TotalPeopleCount);

    auto second = Start(3, "garage.json");
    EXPECT_EQ(Board(*second), Board(gamePlay)); // ids restart with every level
    EXPECT_EQ(second->ColorQueue(), gamePlay.ColorQueue());
    EXPECT_EQ(second->PassengerQueue().GetPassengerSpecieInfo(),
              gamePlay.PassengerQueue().GetPassengerSpecieInfo());

    const PlaneRect& exit = gamePlay.BoxColliderRect();
    EXPECT_FLOAT_EQ(exit.yMin, gamePlay.GetVehicleMap().Bound().MinY - 2.0f);
    EXPECT_FLOAT_EQ(exit.yMin + exit.height, 40.0f);
}

// The first tutorial's analytics step: a level set up while the player is on level 1, once per player.
TEST_F(GamePlayVehicleTest, ASetUpOnLevelOneSendsTheFirstGuideStepOnce) {
    // Analytics calls show up as log lines, so they are counted by prefix: rfind with position 0
    // matches only at the start of a line.
    const auto guideEvents = [](const engine::ScopedLogCapture& capture) {
        int count = 0;
        for (const auto& line : capture.Lines())
            count += line.text.rfind("analytics Guide01_Step1", 0) == 0;
        return count;
    };
    struct Case {
        int32_t curLevel;
        int expected;
    };
    // The order of the rows matters. Level 2 sends nothing and must not use up the step, level 1
    // sends it, and the repeat finds it already noted for the player. The player's current level
    // decides, not the level 3 that is started.
    for (const Case& c : {Case{2, 0}, Case{1, 1}, Case{1, 0}}) {
        UserProxy::Instance()->SetCurLevel(c.curLevel);
        engine::ScopedLogCapture capture;
        auto gamePlay = Start(3, "garage.json");
        EXPECT_EQ(guideEvents(capture), c.expected) << "on level " << c.curLevel;
    }
    EXPECT_TRUE(UserProxy::Instance()->HasGuideLog("Guide01_Step1"));
}

TEST_F(GamePlayVehicleTest, BeyondTheLastDesignedLevelTheSeedIsFresh) {
    UserProxy::Instance()->SetCurLevel(ConstDefine::CUR_MAX_LEVEL + 1);
    auto gamePlay = Start(3, "garage.json");
    // Level 3 still has its row with seed 5417, but a player beyond CUR_MAX_LEVEL does not get it.
    EXPECT_NE(gamePlay->GetSeed(), 5417);
}

TEST_F(GamePlayVehicleTest, PresetColoursReplaceTheGeneratedQueueOnlyWhenEveryVehicleHasOne) {
    nlohmann::json level = nlohmann::json::parse(Fixture("garage.json"));
    // One running number covers the vehicles on the board and those inside the garage, so the five
    // vehicles get the colours 1 to 5, each once.
    int32_t colour = 1;
    for (auto& cell : level["cells"]) {
        if (cell["category"] == 4)
            for (auto& inside : cell["garageParam"]["VehicleParam"])
                inside["ColorIndex"] = colour++;
        else
            cell["colorIndex"] = colour++;
    }
    auto preset = StartLevel(3, level);
    std::vector<int32_t> colours = preset->ColorQueue();
    // Sorted because only the set of colours is under test, not their order in the queue.
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(colours, (std::vector<int32_t>{1, 2, 3, 4, 5}));

    level["cells"][0].erase("colorIndex");
    auto generated = StartLevel(3, level);
    // One missing colour discards all the presets: the result equals the queue generated for the
    // untouched fixture, which the fixed seed makes comparable.
    EXPECT_EQ(generated->ColorQueue(), Start(3, "garage.json")->ColorQueue());
}

TEST_F(GamePlayVehicleTest, ATimedDailyLevelCountsDownAndFailsOutOfTime) {
    auto timed = Start(9, "lights.json", GamePlayMode::DailyChallengeLevel);
    EXPECT_FLOAT_EQ(timed->TimerRemaining(), 60.0f);
    timed->Update(1.0f);
    EXPECT_FLOAT_EQ(timed->TimerRemaining(), 60.0f); // the HUD starts the clock
    EventManager::Send(GamePlayEvent::TimerModeStateChanged{true});
    // 59 updates leave one second on the clock, so the level must still be undecided; the sixtieth
    // loses it.
    for (int second = 0; second < 59; ++second)
        timed->Update(1.0f);
    EXPECT_EQ(timed->Result(), GamePlayResult::None);
    EXPECT_TRUE(Sent(Commands::LEVEL_LOSE).empty());
    timed->Update(1.0f);
    EXPECT_EQ(timed->Result(), GamePlayResult::Fail);
    ASSERT_EQ(Sent(Commands::LEVEL_LOSE).size(), 1u);
    EXPECT_EQ(std::any_cast<LevelLoseParam>(Sent(Commands::LEVEL_LOSE)[0]).LoseType,
              LevelLoseType::OutOfTimer);

    auto untimed = Start(3, "lights.json", GamePlayMode::DailyChallengeLevel);
    // Both levels listen to the same event, so the finished one is destroyed before the clock
    // event is sent for the other.
    timed.reset();
    EventManager::Send(GamePlayEvent::TimerModeStateChanged{true});
    // Level 3 has no time limit: even with the clock switched on, 100 seconds only add to the
    // duration.
    untimed->Update(100.0f);
    EXPECT_EQ(untimed->Result(), GamePlayResult::None);
    EXPECT_FLOAT_EQ(untimed->Duration(), 100.0f);
}

TEST_F(GamePlayVehicleTest, ALightOfStepTwoTogglesEverySecondMoveWhileMoreThanFiveVehiclesStand) {
    auto gamePlay = Start(3, "lights.json");
    const TrafficLightEntity& light = *gamePlay->GetVehicleMap().TrafficLightEntities().front();
    std::string states;
    // The light starts closed and changes on moves 2 and 4, which reads c, o, o, c. No vehicle
    // leaves the board in this loop, so the number standing stays above the limit.
    for (int move = 0; move < 4; ++move) {
        gamePlay->DelTrafficLightStep(1);
        states += light.trafficLightState == TrafficLightState::Closed ? "c" : "o";
        EXPECT_EQ(RailingEnabled(*gamePlay), light.trafficLightState == TrafficLightState::Closed);
    }
    EXPECT_EQ(states, "cooc");

    nlohmann::json fewer = nlohmann::json::parse(Fixture("lights.json"));
    fewer["cells"].erase(0);
    auto open = StartLevel(3, fewer); // six vehicles: five besides the moving one
    // With only five others standing, the first move opens the light without waiting for its
    // second step.
    open->DelTrafficLightStep(1);
    EXPECT_EQ(open->GetVehicleMap().TrafficLightEntities().front()->trafficLightState,
              TrafficLightState::Opened);
    EXPECT_FALSE(RailingEnabled(*open));
}

TEST_F(GamePlayVehicleTest, WhenEveryVehicleIsStuckBehindAClosedLightAllLightsOpen) {
    auto stuck = Start(3, "deadlock.json");
    // The set-up has already opened the light, but both vehicles still show the state worked out
    // while it was closed, blocked by the light with id 3.
    EXPECT_EQ(Board(*stuck), "1-@3 2-@3 Lo");
    EXPECT_FALSE(RailingEnabled(*stuck));
    // The refresh works out the vehicles again with the railing off, which frees both and drops
    // their obstacle records.
    stuck->RefreshState(-1);
    EXPECT_EQ(Board(*stuck), "1+ 2+ Lo");

    // One vehicle free elsewhere: no deadlock, the light stays closed.
    nlohmann::json level = nlohmann::json::parse(Fixture("deadlock.json"));
    // Gets id 4, because the light already holds 3.
    level["cells"].push_back({{"category", 1}, {"x", 20}, {"y", 18}, {"angle", 0}, {"pathIndex", 4}});
    auto free = StartLevel(3, level);
    EXPECT_EQ(Board(*free), "1-@3 2-@3 4+ Lc");
    EXPECT_TRUE(RailingEnabled(*free));
}

TEST_F(GamePlayVehicleTest, AnAmbulanceOrHiddenCarBehindOnlyAClosedLightCountsAsFree) {
    nlohmann::json level = nlohmann::json::parse(Fixture("deadlock.json"));
    level["cells"][0]["category"] = 2; // ambulances are six-seaters
    level["cells"][0]["ambulance"] = true;
    level["cells"][0]["ambulanceParam"] = {{"Step", 3}};
    level["cells"][1]["hide"] = true;
    // A vehicle that is free anyway keeps the board out of the deadlock; otherwise the light might
    // open and there would be nothing closed to stand behind.
    level["cells"].push_back({{"category", 1}, {"x", 20}, {"y", 18}, {"angle", 0}, {"pathIndex", 4}});
    auto gamePlay = StartLevel(3, level);
    // The first two count as free while their records still name the light.
    EXPECT_EQ(Board(*gamePlay), "1+@3 2+@3 4+ Lc");

    // The counters: the free ambulance counts down, and only it.
    EXPECT_TRUE(gamePlay->DelAmbulanceStep(1));
    EXPECT_EQ(gamePlay->GetAmbulanceVehicle()->AmbulanceStep, 2);
}

TEST_F(GamePlayVehicleTest, TheObstacleCacheAnswersUntilTheBlockerLeaves) {
    auto gamePlay = Start(3, "garage.json");
    VehicleMap& map = gamePlay->GetVehicleMap();
    VehicleEntity& blocked = *map.GetVehicleEntityById(3);
    const auto [cachedBlocked, cachedInfo] =
        gamePlay->CheckVehicleIntersect(blocked, VehicleCategory::Empty, AttachRectangleType::None);
    EXPECT_TRUE(cachedBlocked);
    // An answer from the cache comes without hit details, which is how the test tells it from a
    // fresh ray cast.
    EXPECT_FALSE(cachedInfo.has_value());

    // RemoveVehicle hands over ownership; keeping the pointer keeps the entity alive after it has
    // left the map.
    const std::unique_ptr<VehicleEntity> blocker = map.RemoveVehicle(*map.GetVehicleEntityById(4));
    const auto [blockedNow, info] =
        gamePlay->CheckVehicleIntersect(blocked, VehicleCategory::Empty, AttachRectangleType::None);
    // Another vehicle may still stand in the way, so either result is accepted, but a blocked one
    // must now carry the details of a new hit.
    EXPECT_TRUE(!blockedNow || info.has_value()); // the rays were cast again
    EXPECT_FALSE(gamePlay->VehicleObstacle().contains(&blocked));

    // With its released vehicle gone the garage releases its last one, with the leaver as the source.
    const std::unique_ptr<VehicleEntity> left = map.RemoveVehicle(*map.GetVehicleEntityById(5));
    // The leaver's id is passed on so that the garage's release is recorded against it, which
    // NeedDoGarage then confirms.
    gamePlay->RefreshState(left->Id);
    EXPECT_TRUE(map.GarageEntities().front()->IsEmpty());
    EXPECT_TRUE(gamePlay->OpRecordManager().NeedDoGarage(left->Id));
    // Vehicles 2 and 3 and the one just released: two have left the board of four and one has
    // joined.
    EXPECT_EQ(gamePlay->GetRemainingVehicleCount(), 3);
    EXPECT_EQ(gamePlay->GetVehicleWhichDriveAway(), map.MaxCount - 3);
}

TEST_F(GamePlayVehicleTest, BoardQueriesFindTheFirstMatchingVehicle) {
    nlohmann::json level = nlohmann::json::parse(Fixture("lights.json"));
    // Cell n of the fixture has path index n + 1, so the vehicle hidden here is looked up below by
    // path index 2.
    level["cells"][1]["hide"] = true;
    level["cells"][2]["switchForward"] = true;
    level["cells"][3]["keyCar"] = true;
    level["cells"][3]["keyCarIndex"] = 2;
    level["cells"][4]["lockCar"] = true;
    level["cells"][5]["clock"] = true;
    level["cells"][5]["clockStep"] = 2;
    auto gamePlay = StartLevel(3, level);
    const VehicleMap& map = gamePlay->GetVehicleMap();
    EXPECT_EQ(gamePlay->GetBlackVehicle(), map.GetVehicleEntityByPathIndex(2));
    EXPECT_EQ(gamePlay->GetSwitchForwardVehicle(), map.GetVehicleEntityByPathIndex(3));
    EXPECT_EQ(gamePlay->GetKeyVehicle(2), map.GetVehicleEntityByPathIndex(4));
    // The key index has to match; a key vehicle with another index is not returned.
    EXPECT_EQ(gamePlay->GetKeyVehicle(1), nullptr);
    EXPECT_TRUE(gamePlay->IsHaveLockVehicle());
    EXPECT_FALSE(gamePlay->IsHaveVIPSeat());
    EXPECT_EQ(gamePlay->GetActiveClockVehicle(), map.GetVehicleEntityByPathIndex(6));
    EXPECT_EQ(gamePlay->GetActiveFireTruckVehicle(), nullptr);
    EXPECT_TRUE(gamePlay->IsHaveTraffic());
    EXPECT_FALSE(gamePlay->IsHaveGarage());

    // A clock vehicle opens after two moves of others.
    EXPECT_TRUE(gamePlay->DelClockStep(1));
    EXPECT_TRUE(gamePlay->DelClockStep(1));
    EXPECT_EQ(map.GetVehicleEntityByPathIndex(6)->ClockStep, 0);
    // A switch-direction vehicle turns at others' moves, not at its own.
    VehicleEntity* switching = map.GetVehicleEntityByPathIndex(3);
    // A copy, since the turn below changes WorldForward in place.
    const glm::vec3 heading = switching->WorldForward;
    // The argument is the vehicle that moved. When that is the switching vehicle itself, nothing
    // turns and the call returns false.
    EXPECT_FALSE(gamePlay->UpdateSwitchForwardStep(switching));
    EXPECT_EQ(switching->WorldForward, heading);
    EXPECT_TRUE(gamePlay->UpdateSwitchForwardStep(map.GetVehicleEntityByPathIndex(1)));
    EXPECT_NEAR(switching->WorldForward.x, -heading.x, 1e-5f);
}

TEST_F(GamePlayVehicleTest, LeavingTheLevelCancelsEverythingItScheduled) {
    auto gamePlay = Start(3, "garage.json");
    int calls = 0;
    gamePlay->DelayCall(1.0f, [&calls] { ++calls; });
    gamePlay->DelayFrames(5, [&calls] { ++calls; });
    // The scheduler's own subscription ends with the level only because it is handed to the
    // level's scope; the two delays above need no such step.
    gamePlay->Scope().Add(engine::Engine::Current().GetScheduler().EveryFrame([&calls] { ++calls; }));
    gamePlay->Dispose();
    engine.Frames(200);
    EXPECT_EQ(calls, 0);
    // The level object still exists after Dispose, so a subscription left behind would react to
    // this event.
    EventManager::Send(GamePlayEvent::TimerModeStateChanged{true});
    EXPECT_FALSE(gamePlay->TimerRunning()); // its subscriptions are gone too

    // Destruction leaves the level too.
    auto destroyed = Start(3, "garage.json");
    destroyed->DelayCall(0.5f, [&calls] { ++calls; });
    // Destroyed without a call to Dispose, so the destructor has to cancel the delay.
    destroyed.reset();
    engine.Frames(200);
    EXPECT_EQ(calls, 0);

    // What a live level schedules does run.
    auto live = Start(3, "garage.json");
    // Guards the zero counts above, which a scheduler that runs nothing at all would also satisfy.
    live->DelayFrames(5, [&calls] { ++calls; });
    engine.Frames(200);
    EXPECT_EQ(calls, 1);
}

namespace {

// The way a garage, a tunnel or a vehicle leaves by, and the points its rays start from.
std::pair<glm::vec3, std::vector<glm::vec3>> WayOut(const BaseEntity& entity) {
    if (entity.Cell.category != VehicleCategory::Tunnel) return {entity.WorldForward, entity.RayStartPoint};
    const auto& tunnel = static_cast<const TunnelEntity&>(entity);
    // A tunnel keeps the three rays of its head end first and those of the other end after them;
    // the end whose light is on picks the group.
    const auto first =
        tunnel.RayStartPoint.begin() + (tunnel.turnOnLightState == TunnelLightState::Head ? 0 : 3);
    // The second member is built from an iterator range, so it holds three points.
    return {tunnel.GetCurPassForward(), {first, first + 3}};
}

// How far ahead of its rays the nearest thing stands.
float NearestAhead(const GamePlayVehicle& gamePlay, const BaseEntity& entity) {
    const auto [direction, starts] = WayOut(entity);
    // Stays infinite when no ray hits anything, which callers test with isfinite.
    float nearest = std::numeric_limits<float>::infinity();
    for (const glm::vec3& start : starts) {
        const auto hit = gamePlay.GetVehicleMap().RayCastRect().CheckIntersectionWithRectangles(
            &entity, start, direction, false, VehicleCategory::Empty, AttachRectangleType::None);
        if (hit.hit) nearest = std::min(nearest, hit.distance);
    }
    return nearest;
}

} // namespace

// A garage counts as blocked only by what stands within a 10-seater's length and a margin (6.3) of its
// rays, a tunnel within that and half its own length (7.8); an ordinary vehicle by anything ahead.
TEST_F(GamePlayVehicleTest, AGarageOrTunnelIsBlockedOnlyWithinItsReachAVehicleByAnythingAhead) {
    struct Case {
        const char* what;
        int32_t category;
        float reach; // infinite: anything ahead blocks
    };
    for (const Case& c : {Case{"garage", 4, 6.3f}, Case{"tunnel", 8, 7.8f},
                          Case{"vehicle", 1, std::numeric_limits<float>::infinity()}}) {
        SCOPED_TRACE(c.what);
        nlohmann::json exit = {{"category", c.category}, {"x", 4}, {"y", 8}, {"angle", 0}, {"pathIndex", 1}};
        if (c.category == 4 || c.category == 8)
            exit[c.category == 4 ? "garageParam" : "tunnelParam"] = {
                {"Count", 1}, {"VehicleParam", {{{"Category", 1}, {"PathIndex", 3}, {"ColorIndex", 1}}}}};
        // Owns the vehicles taken off the boards until the case ends, since removing one hands
        // over its ownership.
        std::vector<std::unique_ptr<VehicleEntity>> removed;
        const auto start = [&](glm::vec3 forward, float shift) {
            // A bus across the way out, five squares ahead, moved along the way by `shift`.
            nlohmann::json bus = {{"category", 3},
                                  {"x", 4 + static_cast<int>(std::lround(forward.x * 5))},
                                  {"y", 8 + static_cast<int>(std::lround(forward.z * 5))},
                                  {"xOffset", forward.x * shift},
                                  {"yOffset", forward.z * shift},
                                  {"angle", 90},
                                  {"pathIndex", 2}};
            auto gamePlay = StartLevel(3, {{"cells", {exit, bus}}});
            // What came out of the garage would stand in the way: only the bus is to be met.
            VehicleMap& map = gamePlay->GetVehicleMap();
            // Path index 3 belongs to the vehicle inside the garage or tunnel; the loop runs until
            // none with that index is left on the map.
            while (VehicleEntity* out = map.GetVehicleEntityByPathIndex(3))
                removed.push_back(map.RemoveVehicle(*out));
            return gamePlay;
        };
        const auto exitOf = [&c](GamePlayVehicle& gamePlay) -> const BaseEntity& {
            const VehicleMap& map = gamePlay.GetVehicleMap();
            if (c.category == 4) return *map.GarageEntities().front();
            if (c.category == 8) return *map.TunnelEntities().front();
            return *map.GetVehicleEntityByPathIndex(1);
        };
        // The direction is read from a level holding only the exit. That level is gone at the end
        // of the statement, so forward has to be a copy.
        const glm::vec3 forward = WayOut(exitOf(*StartLevel(3, {{"cells", {exit}}}))).first;
        auto probe = start(forward, 0);
        // Measured with no shift; the difference between this and the wanted distance is the shift
        // used below.
        const float distance = NearestAhead(*probe, exitOf(*probe));
        ASSERT_TRUE(std::isfinite(distance)) << "the bus stands across the way";
        // An ordinary vehicle has no reach to test against, so a far distance of 20 stands in for
        // it.
        const float limit = std::isfinite(c.reach) ? c.reach : 20.0f;
        for (const float margin : {-0.05f, 0.05f}) {
            SCOPED_TRACE(margin < 0 ? "just inside" : "just outside");
            // With a measured distance of 5, a garage and a margin of 0.05, the shift is 6.3 +
            // 0.05 - 5 = 1.35, which puts the bus 6.35 ahead.
            auto gamePlay = start(forward, limit + margin - distance);
            const BaseEntity& entity = exitOf(*gamePlay);
            // Confirms the placement first, so that a wrong verdict below cannot come from a bus
            // in the wrong spot.
            ASSERT_NEAR(NearestAhead(*gamePlay, entity), limit + margin, 0.01f);
            // A garage or tunnel is blocked only on the inner side of its limit, an ordinary
            // vehicle on both.
            const bool blocked = margin < 0 || !std::isfinite(c.reach);
            EXPECT_EQ(
                gamePlay->CheckVehicleIntersect(entity, VehicleCategory::Empty, AttachRectangleType::None)
                    .first,
                blocked);
        }
    }
}
