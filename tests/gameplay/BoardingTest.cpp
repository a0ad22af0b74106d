// Boarding with no scene: which line head goes to which parked vehicle, when, into which seat, and
// what a vehicle's last seat sets off. Every walk completes at once here.

#include "../shell/PlayerFixture.h"
#include "engine/assets/AssetBundleManager.h"
#include "gameplay/CheckPassengerGetOnCommand.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/LevelCodec.h"
#include "level/VehicleEntity.h"
#include "level/VehiclePassengerEntity.h"
#include "shell/NotiName.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Two plain 4-seat vehicles, a 6-seat one with VIP seats and two more 4-seat ones; preset colours
// so the set-up needs no colour weights to go by.
const char* LEVEL = R"({"cells": [
    {"category": 1, "x": 0, "y": 0, "angle": 0, "pathIndex": 1, "colorIndex": 1},
    {"category": 1, "x": 4, "y": 0, "angle": 0, "pathIndex": 2, "colorIndex": 2},
    {"category": 2, "x": 8, "y": 0, "angle": 0, "pathIndex": 3, "colorIndex": 3, "VIPSeat": true},
    {"category": 1, "x": 0, "y": 5, "angle": 0, "pathIndex": 4, "colorIndex": 4},
    {"category": 1, "x": 4, "y": 5, "angle": 0, "pathIndex": 5, "colorIndex": 5}
]})";

constexpr int32_t RED = 1;
constexpr int32_t BLUE = 2;
constexpr int32_t GREEN = 3;

std::vector<ColorPeople> Line(const std::vector<int32_t>& species, const std::vector<bool>& vip = {}) {
    std::vector<ColorPeople> line;
    for (size_t i = 0; i < species.size(); ++i)
        line.push_back({species[i], i < vip.size() && vip[i], static_cast<int32_t>(i)});
    return line;
}

class BoardingTest : public PlayerFixture {
protected:
    TempDir assets;
    GamePlayAnimationParam savedTuning = GamePlayAnimationParam::Instance();
    std::unique_ptr<GamePlayVehicle> gamePlay;
    std::vector<std::unique_ptr<VehiclePassengerEntity>> riders; // already seated before a test

    BoardingTest() {
        nlohmann::json tables = BaseTables();
        tables["globalconfig"][0]["ThemeChangeLevelid"] = {10, 20, 30};
        tables["globalconfig"][0]["ThemeChangeCycle"] = 5;
        tables["globalconfig"][0]["ChallengeThemechangeCycle"] = 3;
        tables["levelconfig"] = nlohmann::json::array({{{"Id", 100},
                                                        {"ColorBaseWeights", "[[3,5],[2,3],[1,2]]"},
                                                        {"CarColorWeights", "[3,4,2,1]"},
                                                        {"CarNumShuffle", "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]"},
                                                        {"QueueSplitWeights", "[[3,2,1],[2,2,2,1,1,1]]"},
                                                        {"QueueRearrangeWeights", "[[30,20],[70,50]]"},
                                                        {"FreeCarPlace", 5},
                                                        {"LevelSeed", 77}}});
        LoadTables(tables);
        StartUser();
        engine::AssetBundleManager::Instance().SetAssetRoot(assets.Path());
        assets.Write("Assets/Game/GameRes/Texts/LevelConfigs/1.json",
                     LevelCodec::Encode(LEVEL, LevelCodec::GetLevelKey()));
        // Two-line levels: six places a line.
        GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
        tuning.PassengerPositionList = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
        tuning.PassengerPositionList2 = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}};

        auto param = std::make_shared<GamePlayParam>();
        param->Mode = GamePlayMode::MainLevel;
        param->LevelId = 1;
        gamePlay = std::make_unique<GamePlayVehicle>();
        gamePlay->Initialize(param);
    }
    ~BoardingTest() override {
        gamePlay.reset();
        GamePlayAnimationParam::Instance() = savedTuning;
        engine::AssetBundleManager::Instance().SetAssetRoot({});
    }

    VehiclePassengerQueue& Lines() { return gamePlay->PassengerQueue(); }
    void SetLines(const std::vector<ColorPeople>& line, const std::vector<ColorPeople>& line2 = {}) {
        Lines().Clear();
        Lines().Fill(line, line2);
    }
    std::vector<int32_t> Species(bool left) {
        return left ? Lines().GetPassengerSpecieInfo() : Lines().GetPassengerSpecieInfo2();
    }

    // The n-th vehicle of the board (board order), recoloured and parked in the next free slot, with
    // `seatedNormal` and `seatedVip` passengers already on board.
    VehicleEntity& Park(size_t n, int32_t specie, int32_t seatedNormal = 0, int32_t seatedVip = 0) {
        VehicleEntity& vehicle = *gamePlay->GetVehicleMap().VehicleEntities().at(n);
        vehicle.Specie = specie;
        vehicle.PlatformIndex = gamePlay->GetParkingQueue().GetAndLockPlatformIndex();
        gamePlay->GetParkingQueue().AddEntity(vehicle);
        for (int32_t i = 0; i < seatedNormal + seatedVip; ++i) {
            riders.push_back(std::make_unique<VehiclePassengerEntity>(specie, 0, i >= seatedNormal, 0));
            vehicle.PassengerGetOn(*riders.back());
        }
        return vehicle;
    }
    // A passenger on its way to the vehicle, not yet seated.
    void AddWalker(VehicleEntity& vehicle, bool vip) {
        riders.push_back(std::make_unique<VehiclePassengerEntity>(vehicle.Specie, 0, vip, 0));
        riders.back()->getingOnVehicleId = vehicle.Id;
        gamePlay->RecordGettingOnPassenger(vehicle, *riders.back());
    }
    int32_t Sent(const std::string& name) const {
        return static_cast<int32_t>(
            std::count_if(sent.begin(), sent.end(), [&](const auto& entry) { return entry.first == name; }));
    }
};

constexpr size_t FOUR_SEATS = 0;
constexpr size_t FOUR_SEATS_2 = 1;
constexpr size_t SIX_SEATS_VIP = 2;

} // namespace

TEST_F(BoardingTest, TwoRedHeadsTakeTurnsAtOneRedVehicleLeftFirstThenRightOneFrameLater) {
    SetLines(Line({RED, BLUE, BLUE}), Line({RED, BLUE, BLUE}));
    VehicleEntity& red = Park(FOUR_SEATS, RED, 2); // two seats free

    gamePlay->CheckPassengerGetOn();
    EXPECT_EQ(Species(true), (std::vector<int32_t>{BLUE, BLUE}));
    EXPECT_EQ(Species(false), (std::vector<int32_t>{RED, BLUE, BLUE}));
    EXPECT_EQ(red.CurrentPassengerCount(), 3);
    EXPECT_FALSE(Lines().isUseLeftQueue) << "the right line has the next turn";
    EXPECT_FALSE(gamePlay->GetPassengerGetOnCommand()->IsCompleted()) << "it checks again";

    engine.Frame();
    EXPECT_EQ(Species(false), (std::vector<int32_t>{BLUE, BLUE}));
    EXPECT_EQ(red.CurrentPassengerCount(), 4);
    EXPECT_EQ(gamePlay->GetOnPassengerCount(), 2);
    EXPECT_EQ(Sent(NotiName::GAMEPLAY_PASSENGER_GET_ON), 2);
}

TEST_F(BoardingTest, WhenTheRightLineHasTheTurnItsHeadGoesFirst) {
    SetLines(Line({RED, BLUE}), Line({RED, BLUE}));
    Lines().isUseLeftQueue = false;
    Park(FOUR_SEATS, RED, 3); // one seat: only one of them can go

    gamePlay->CheckPassengerGetOn();
    engine.Frames(3);
    EXPECT_EQ(Species(true), (std::vector<int32_t>{RED, BLUE}));
    EXPECT_EQ(Species(false), (std::vector<int32_t>{BLUE}));
    EXPECT_TRUE(Lines().isUseLeftQueue);
}

TEST_F(BoardingTest, HeadsWantingDifferentVehiclesLeaveInTheSameCheck) {
    SetLines(Line({RED, GREEN}), Line({BLUE, GREEN}));
    VehicleEntity& red = Park(FOUR_SEATS, RED);
    VehicleEntity& blue = Park(FOUR_SEATS_2, BLUE);

    gamePlay->CheckPassengerGetOn();
    EXPECT_EQ(red.CurrentPassengerCount(), 1);
    EXPECT_EQ(blue.CurrentPassengerCount(), 1);
    EXPECT_TRUE(Lines().isUseLeftQueue) << "no conflict, no change of turn";
}

TEST_F(BoardingTest, AHeadBoardsOnlyWhereASeatOfItsKindIsLeftOnceTheWalkersAreCounted) {
    struct Case {
        const char* what;
        size_t vehicle;
        bool vipHead;
        int32_t seatedNormal, seatedVip, walkingNormal, walkingVip;
        bool boards;
    };
    const std::vector<Case> cases{
        {"free seat", FOUR_SEATS, false, 3, 0, 0, 0, true},
        {"last seat walked to", FOUR_SEATS, false, 3, 0, 1, 0, false},
        {"VIP head, no VIP seats", FOUR_SEATS, true, 0, 0, 0, 0, false},
        {"VIP head, VIP seat free", SIX_SEATS_VIP, true, 0, 1, 0, 0, true},
        {"VIP head, VIP seats taken or walked to", SIX_SEATS_VIP, true, 0, 1, 0, 1, false},
        {"normal head, normal seats taken, VIP seats free", SIX_SEATS_VIP, false, 4, 0, 0, 0, false},
        {"normal head, a VIP walker does not take its seat", SIX_SEATS_VIP, false, 3, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gamePlay->GettingOnPassengerDict().clear();
        VehicleEntity& vehicle = *gamePlay->GetVehicleMap().VehicleEntities().at(c.vehicle);
        vehicle.PassengerGetOff();
        Park(c.vehicle, RED, c.seatedNormal, c.seatedVip);
        for (int32_t i = 0; i < c.walkingNormal + c.walkingVip; ++i)
            AddWalker(vehicle, i >= c.walkingNormal);
        SetLines(Line({RED, BLUE}, {c.vipHead}));

        gamePlay->CheckPassengerGetOn();
        EXPECT_EQ(Lines().GetFirstPassenger()->Specie, c.boards ? BLUE : RED);
        EXPECT_EQ(gamePlay->GetPassengerGetOnCommand()->HasPassengerWillGetOn(), c.boards);
        gamePlay->GetParkingQueue().RemoveEntity(vehicle);
    }
}

TEST_F(BoardingTest, AHeadPrefersTheVehicleThatAlreadyFillsUp) {
    SetLines(Line({RED, BLUE}));
    VehicleEntity& empty = Park(FOUR_SEATS, RED);
    VehicleEntity& filling = Park(SIX_SEATS_VIP, RED, 2);

    gamePlay->CheckPassengerGetOn();
    EXPECT_EQ(empty.CurrentPassengerCount(), 0);
    EXPECT_EQ(filling.CurrentPassengerCount(), 3);
}

TEST_F(BoardingTest, PassengersTakeTheirSeatsVipSeatsFirst) {
    struct Case {
        size_t vehicle;
        std::vector<bool> vip; // the line, head first
        std::vector<int32_t> seats;
    };
    for (const Case& c : {Case{FOUR_SEATS, {false, false}, {0, 1}},
                          Case{SIX_SEATS_VIP, {true, false, false, true}, {0, 2, 3, 1}},
                          Case{SIX_SEATS_VIP, {false, true}, {2, 0}}}) {
        gamePlay->GetVehicleMap().VehicleEntities().at(c.vehicle)->PassengerGetOff();
        VehicleEntity& vehicle = Park(c.vehicle, RED);
        SetLines(Line(std::vector<int32_t>(c.vip.size(), RED), c.vip));
        std::vector<int32_t> seats;
        while (VehiclePassengerEntity* head = Lines().GetFirstPassenger()) {
            gamePlay->DoPassengerGetOnCommand(*head, vehicle);
            seats.push_back(head->seatIndex);
            EXPECT_EQ(head->VehicleId, vehicle.Id);
            EXPECT_EQ(head->getingOnVehicleId, 0);
        }
        EXPECT_EQ(seats, c.seats);
        gamePlay->GetParkingQueue().RemoveEntity(vehicle);
    }
}

TEST_F(BoardingTest, APassengerAlreadyWalkingIsNotSentAgainAndTheCounterStays) {
    SetLines(Line({RED, RED}));
    VehicleEntity& red = Park(FOUR_SEATS, RED);
    VehiclePassengerEntity& head = *Lines().GetFirstPassenger();
    head.getingOnVehicleId = 99;

    gamePlay->DoPassengerGetOnCommand(head, red);
    gamePlay->CheckPassengerGetOn();
    EXPECT_EQ(Lines().GetFirstPassenger(), &head);
    EXPECT_EQ(Lines().Passengers().size(), 2u);
    EXPECT_EQ(gamePlay->GetOnPassengerCount(), 0);
    EXPECT_EQ(red.CurrentPassengerCount(), 0);
    EXPECT_EQ(Sent(NotiName::GAMEPLAY_PASSENGER_GET_ON), 0);
    EXPECT_FALSE(gamePlay->GetPassengerGetOnCommand()->HasPassengerWillGetOn());
}

TEST_F(BoardingTest, ALineRefillsFromItsColourQueueAndMovesUpAfterEachBoarding) {
    std::vector<int32_t> species(20, BLUE);
    species[0] = RED;
    species[1] = RED;
    SetLines(Line(species));
    ASSERT_EQ(Lines().Passengers().size(), 18u);
    Park(FOUR_SEATS, RED);

    gamePlay->CheckPassengerGetOn();
    ASSERT_EQ(Lines().Passengers().size(), 18u);
    EXPECT_EQ(Lines().PassengerColorQueue().size(), 1u);
    for (size_t i = 0; i < Lines().Passengers().size(); ++i)
        EXPECT_EQ(Lines().Passengers()[i]->QueueIndex, static_cast<int32_t>(i));
    EXPECT_EQ(Lines().Passengers().back()->BaseQueueIndex, 18) << "the next from the colour queue";

    engine.Frame(); // the re-check after the line moved sends the second red
    EXPECT_EQ(Lines().Passengers().back()->BaseQueueIndex, 19);
    EXPECT_TRUE(Lines().PassengerColorQueue().empty());
}

TEST_F(BoardingTest, TheLastSeatDropsTheUndoRecordsUpToTheVehicle) {
    SetLines(Line({RED, RED}));
    VehicleEntity& red = Park(FOUR_SEATS, RED, 2);
    OperateRecordManager& records = gamePlay->OpRecordManager();
    for (int32_t id : {red.Id - 1, red.Id, 999})
        records.Enqueue(std::make_unique<ClickVehicleOperate>(id));

    gamePlay->CheckPassengerGetOn();
    EXPECT_EQ(records.GetUndoOperateQueue().size(), 3u) << "not full yet";
    engine.Frame();
    ASSERT_TRUE(red.IsFull());
    ASSERT_EQ(records.GetUndoOperateQueue().size(), 1u);
    EXPECT_EQ(static_cast<const ClickVehicleOperate&>(*records.GetUndoOperateQueue().front()).VehicleId, 999);
}

TEST_F(BoardingTest, EachFrameWithAParkedVehicleAndNobodyWalkingChecksForBoarding) {
    SetLines(Line({RED, BLUE}));
    VehicleEntity& red = Park(FOUR_SEATS, RED);
    AddWalker(*gamePlay->GetVehicleMap().VehicleEntities().at(FOUR_SEATS_2), false);

    gamePlay->Update(1.0f / 60);
    EXPECT_EQ(red.CurrentPassengerCount(), 0) << "someone is walking";

    gamePlay->GettingOnPassengerDict().clear();
    gamePlay->Update(1.0f / 60);
    EXPECT_EQ(red.CurrentPassengerCount(), 1);
}
