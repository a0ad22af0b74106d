#include "BoosterLevel.h"

#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "level/GarageEntity.h"
#include "level/TrafficLightEntity.h"
#include "level/TunnelEntity.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

constexpr int32_t UNDO = 2;

class UndoBoosterTest : public BoosterLevel {
protected:
    // Sends an undo and tells whether it was refused: the toast, and nothing spent.
    bool UndoRefused() {
        const size_t toasts = ToastCount();
        const int32_t items = Items(UNDO), coins = UserProxy::Instance()->Coins();
        const int32_t used = UserProxy::Instance()->GetItemUsedCount(ItemType::Undo);
        EventManager::Send(GamePlayEvent::UnDo{});
        const bool refused = ToastCount() == toasts + 1 && LastToast() == "UI_TIPS_UNDO_1";
        EXPECT_EQ(Items(UNDO), items);
        EXPECT_EQ(UserProxy::Instance()->Coins(), coins);
        EXPECT_EQ(UserProxy::Instance()->GetItemUsedCount(ItemType::Undo), used);
        return refused;
    }
    void Record(const VehicleEntity& vehicle) {
        gamePlay->OpRecordManager().Enqueue(std::make_unique<ClickVehicleOperate>(vehicle.Id));
    }
};

const nlohmann::json LIGHT = {{"category", 7}, {"x", 20}, {"y", 30}, {"angle", 0},
                              {"trafficLightParam", {{"style", 0}, {"step", 2}, {"state", 1}}}};

nlohmann::json Container(int32_t category) {
    return {{"category", category},
            {"x", 20},
            {"y", 30},
            {"angle", 90},
            {"pathIndex", 1},
            {category == 4 ? "garageParam" : "tunnelParam",
             {{"Count", 2},
              {"VehicleParam",
               {{{"Category", 1}, {"PathIndex", 2}, {"ColorIndex", 3}},
                {{"Category", 2}, {"PathIndex", 3}, {"ColorIndex", 4}}}}}}};
}

} // namespace

TEST_F(UndoBoosterTest, NothingToTakeBackShowsTheToastAndSpendsNothing) {
    Play({{}, {}});
    EXPECT_TRUE(UndoRefused());
}

TEST_F(UndoBoosterTest, AfterAShuffleOrAnExchangeEarlierDeparturesCannotBeUndone) {
    for (const bool shuffle : {true, false}) {
        GamePlayVehicle& level = Play({{VehicleCategory::Vehicle4, 1}, {VehicleCategory::Vehicle4, 2}, {}});
        Record(Park(BoardVehicle(2)));
        if (shuffle) {
            EventManager::Send(GamePlayEvent::Shuffle{});
            engine.Frame();
        } else {
            EventManager::Send(GamePlayEvent::Exchange{});
        }
        EXPECT_FALSE(level.OpRecordManager().CanUndo());
        EXPECT_TRUE(UndoRefused()) << (shuffle ? "shuffle" : "exchange");
    }
}

TEST_F(UndoBoosterTest, AVehicleThatCrossedALightNowClosedCannotBeUndone) {
    GamePlayVehicle& level = Play({{}, {}}, GamePlayMode::MainLevel, nlohmann::json::array({LIGHT}));
    TrafficLightEntity& light = *level.GetVehicleMap().TrafficLightEntities().front();
    VehicleEntity& crossed = Park(BoardVehicle(0));
    VehicleEntity& other = Park(BoardVehicle(0));
    Record(crossed);
    level.GettingCrossTrafficDic()[crossed.Id] = &light;
    SetItems(UNDO, 3);

    light.trafficLightState = TrafficLightState::Closed;
    EXPECT_TRUE(UndoRefused()) << "refused even with items in stock";
    light.trafficLightState = TrafficLightState::Opened;
    EXPECT_TRUE(level.CanUnDoFromTrafficLight());
    // Only the newest record is asked about, and one that crossed no light may go.
    Record(other);
    light.trafficLightState = TrafficLightState::Closed;
    EXPECT_TRUE(level.CanUnDoFromTrafficLight());
}

TEST_F(UndoBoosterTest, AReleasedVehicleGoesBackToTheHeadOfItsGarageOrTunnel) {
    for (const int32_t category : {4, 8}) {
        GamePlayVehicle& level = Play({}, GamePlayMode::MainLevel, nlohmann::json::array({Container(category)}));
        VehicleMap& map = level.GetVehicleMap();
        if (category == 8) level.RefreshState(99); // a tunnel lets a vehicle out only after a departure
        ASSERT_EQ(map.VehicleEntities().size(), 1u) << "the container let its first vehicle out";
        VehicleEntity& released = BoardVehicle(0);
        const int32_t id = released.Id, specie = released.Specie;
        const VehicleContainerEntity& container =
            category == 4 ? static_cast<const VehicleContainerEntity&>(*map.GarageEntities().front())
                          : static_cast<const VehicleContainerEntity&>(*map.TunnelEntities().front());
        ASSERT_EQ(static_cast<int32_t>(container.GetRemainingSpecies().size()), 1);
        int32_t calledBack = -1;
        if (category == 4)
            level.UndoVehicleBackToGarage(id, [&](int32_t vehicleId) { calledBack = vehicleId; });
        else
            level.UndoVehicleBackToTunnel(id, [&](int32_t vehicleId) { calledBack = vehicleId; });
        EXPECT_EQ(calledBack, id);
        EXPECT_TRUE(map.VehicleEntities().empty());
        EXPECT_EQ(static_cast<int32_t>(container.GetRemainingSpecies().size()), 2);
        EXPECT_EQ(container.GetRemainingSpecies().front(), specie);
    }
}
