/*
 * Drives small levels into a state with departed vehicles, then takes departures back and checks
 * the board, the slots, the passenger line and the player's purse. A departure is set up in one of
 * two ways: parked directly, with a record added by hand where the test needs one, or driven by a
 * real command that leaves its own record. An undo is mostly sent as an event and works on the
 * newest record, while the garage and tunnel tests call the pull-back methods directly. The loops
 * call Play again on each pass, so entity references from one pass must not be used in the next.
 */
#include "BoosterLevel.h"

#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/RunToPlatformCommand.h"
#include "level/VehiclePassengerEntity.h"
#include "level/GarageEntity.h"
#include "level/TrafficLightEntity.h"
#include "level/TunnelEntity.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Item id of the undo booster, as Items and SetItems take it. Id 1 in the same calls is the coins.
constexpr int32_t UNDO = 2;

class UndoBoosterTest : public BoosterLevel {
protected:
    // Sends an undo and tells whether it was refused: the toast, and nothing spent.
    bool UndoRefused() {
        // Stock, coins and use count are read before the event, because the checks below compare
        // against them.
        const size_t toasts = ToastCount();
        const int32_t items = Items(UNDO), coins = UserProxy::Instance()->Coins();
        const int32_t used = UserProxy::Instance()->GetItemUsedCount(ItemType::Undo);
        EventManager::Send(GamePlayEvent::UnDo{});
        // Exactly one new toast must appear and it must carry this key, so a different message
        // does not count as a refusal.
        const bool refused = ToastCount() == toasts + 1 && LastToast() == "UI_TIPS_UNDO_1";
        // These checks run whether or not the undo was refused. Call this helper only where a
        // refusal is expected, since an undo that goes through and is paid for fails the test
        // here, before the result is returned.
        EXPECT_EQ(Items(UNDO), items);
        EXPECT_EQ(UserProxy::Instance()->Coins(), coins);
        EXPECT_EQ(UserProxy::Instance()->GetItemUsedCount(ItemType::Undo), used);
        return refused;
    }
    // Adds only the record of a departure, without a drive, for vehicles that were put in a slot
    // by Park.
    void Record(const VehicleEntity& vehicle) {
        gamePlay->OpRecordManager().Enqueue(std::make_unique<ClickVehicleOperate>(vehicle.Id));
    }
};

// The state given here does not decide the outcome: the test sets trafficLightState itself before
// each check.
const nlohmann::json LIGHT = {{"category", 7}, {"x", 20}, {"y", 30}, {"angle", 0},
                              {"trafficLightParam", {{"style", 0}, {"step", 2}, {"state", 1}}}};

// A container holding two vehicles. Category 4 gets its parameters under the garage key and any
// other value under the tunnel key; the tests pass 8 for a tunnel. Count has to agree with the two
// VehicleParam entries: one vehicle comes out, which leaves one inside.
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
        // The departure is recorded before the booster runs, so the failed undo below comes from
        // the booster and not from an empty record list.
        Record(Park(BoardVehicle(2)));
        if (shuffle) {
            // The shuffle gets one engine frame before the check; the exchange is checked straight
            // after its event.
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
    // Notes by hand that this vehicle crossed the light. The entry is keyed by vehicle id, so the
    // second vehicle, which has none, is not held back by the light.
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
        // Id and specie are copied now, because the pull-back takes the vehicle off the board and
        // the reference must not be read after that.
        const int32_t id = released.Id, specie = released.Specie;
        const VehicleContainerEntity& container =
            category == 4 ? static_cast<const VehicleContainerEntity&>(*map.GarageEntities().front())
                          : static_cast<const VehicleContainerEntity&>(*map.TunnelEntities().front());
        ASSERT_EQ(static_cast<int32_t>(container.GetRemainingSpecies().size()), 1);
        // No call leaves -1 here. The value is checked right after the pull-back with no frame
        // between, so the callback has to run before the method returns.
        int32_t calledBack = -1;
        if (category == 4)
            level.UndoVehicleBackToGarage(id, [&](int32_t vehicleId) { calledBack = vehicleId; });
        else
            level.UndoVehicleBackToTunnel(id, [&](int32_t vehicleId) { calledBack = vehicleId; });
        EXPECT_EQ(calledBack, id);
        EXPECT_TRUE(map.VehicleEntities().empty());
        // Two vehicles at the start, one let out, one put back: 2 - 1 + 1 = 2. The front entry
        // must be the one that came back, so that it is also the next to leave.
        EXPECT_EQ(static_cast<int32_t>(container.GetRemainingSpecies().size()), 2);
        EXPECT_EQ(container.GetRemainingSpecies().front(), specie);
    }
}

// Found by the monkey: the released vehicle was tapped while the vehicle that let it out drove back
// under an undo; the pull-back then took a vehicle off the board that was no longer on it (a crash
// in the shrink into the tunnel).
TEST_F(UndoBoosterTest, AReleasedVehicleTappedSinceKeepsItsSlotWhenItsReleaserIsUndone) {
    for (const int32_t category : {4, 8}) {
        GamePlayVehicle& level = Play({}, GamePlayMode::MainLevel, nlohmann::json::array({Container(category)}));
        VehicleMap& map = level.GetVehicleMap();
        if (category == 8) level.RefreshState(99);
        ASSERT_EQ(map.VehicleEntities().size(), 1u);
        // Parking stands in for the player's tap: the vehicle has left the board before its
        // container asks for it back.
        VehicleEntity& released = Park(BoardVehicle(0));
        const int32_t id = released.Id;
        const VehicleContainerEntity& container =
            category == 4 ? static_cast<const VehicleContainerEntity&>(*map.GarageEntities().front())
                          : static_cast<const VehicleContainerEntity&>(*map.TunnelEntities().front());
        int32_t calledBack = -1;
        if (category == 4)
            level.UndoVehicleBackToGarage(id, [&](int32_t vehicleId) { calledBack = vehicleId; });
        else
            level.UndoVehicleBackToTunnel(id, [&](int32_t vehicleId) { calledBack = vehicleId; });
        // The callback is due even though nothing is pulled back; a caller waiting for it would
        // otherwise never continue.
        EXPECT_EQ(calledBack, id) << "the wait list moves on";
        EXPECT_EQ(level.GetParkingQueue().GetEntityById(id), &released) << "category " << category;
        EXPECT_EQ(static_cast<int32_t>(container.GetRemainingSpecies().size()), 1)
            << "the container does not get it back a second time";
    }
}

namespace {

// Sends a vehicle off as a real drive, which also leaves the record an undo needs, so tests using
// it don't call Record. The local pointer shares ownership with the command list, so the command
// outlives Execute even if the list drops it meanwhile.
void Tap(GamePlayVehicle& level, VehicleEntity& vehicle) {
    auto drive = std::make_shared<RunToPlatformCommand>(level, vehicle, 0.0f);
    level.Commands().Enqueue(drive);
    drive->Execute();
}

} // namespace

TEST_F(UndoBoosterTest, AnUndoIsPaidByItemThenCoinsAndWithoutEitherOpensTheShop) {
    struct Case {
        int32_t items, coins;
        bool undone;
        int32_t itemsAfter, coinsAfter;
    };
    // An item is used before coins: with 1 item and 500 coins the item goes and the coins stay.
    // Without an item the undo costs 100 coins, so 100 becomes 0, while 99 is one short: nothing
    // is spent and the shop opens.
    for (const Case& c : std::vector<Case>{{1, 500, true, 0, 500}, {0, 100, true, 0, 0}, {0, 99, false, 0, 99}}) {
        GamePlayVehicle& level = Play({{}, {}});
        // A shop window left open earlier would make ShopOpen true for a case that never opened
        // it.
        UIManager::Instance().CloseUIWindow<ShopView>();
        VehicleEntity& vehicle = BoardVehicle(0);
        Tap(level, vehicle);
        ASSERT_EQ(level.GetParkingQueue().GetEntity(0), &vehicle);
        SetItems(UNDO, c.items);
        SetItems(1, c.coins);

        EventManager::Send(GamePlayEvent::UnDo{});
        EXPECT_EQ(Items(UNDO), c.itemsAfter) << c.items << " items, " << c.coins << " coins";
        EXPECT_EQ(UserProxy::Instance()->Coins(), c.coinsAfter);
        EXPECT_EQ(ShopOpen(), !c.undone);
        EXPECT_EQ(level.GetVehicleMap().GetVehicleEntityById(vehicle.Id) != nullptr, c.undone);
        EXPECT_EQ(level.GetParkingQueue().GetEntity(0) == nullptr, c.undone);
        EXPECT_EQ(level.OpRecordManager().CanUndo(), !c.undone);
        // No frame runs after the event, so the flag must already be down when Send returns, for a
        // paid undo and a refused one alike.
        EXPECT_FALSE(vehicle.IsUndoing);
    }
}

TEST_F(UndoBoosterTest, UndosTakeBackTheNewestDepartureFirstWithItsPassengers) {
    GamePlayVehicle& level = Play({{VehicleCategory::Vehicle10, 1}, {VehicleCategory::Vehicle10, 2}, {}});
    // Both vehicles are looked up before the first drive, since a departure takes a vehicle off
    // the board list and can shift the indices.
    VehicleEntity& first = BoardVehicle(0);
    VehicleEntity& second = BoardVehicle(1);
    Tap(level, first);
    Tap(level, second);
    level.Update(0.016f); // the heads of the line board at once without a scene
    const int32_t boarded = first.CurrentPassengerCount() + second.CurrentPassengerCount();
    // Without a boarded passenger the counts below would hold trivially.
    ASSERT_GT(boarded, 0);
    ASSERT_FALSE(first.IsFull() || second.IsFull());
    ASSERT_EQ(level.GetOnPassengerCount(), boarded);
    // Ids are saved before the undo, which empties the vehicle's own passenger list.
    std::vector<int32_t> secondsPassengers;
    for (const VehiclePassengerEntity* p : second.PassengerEntities())
        secondsPassengers.push_back(p->Id);

    EventManager::Send(GamePlayEvent::UnDo{true});
    EXPECT_NE(level.GetVehicleMap().GetVehicleEntityById(second.Id), nullptr);
    EXPECT_EQ(level.GetParkingQueue().GetEntity(0), &first) << "the older departure stays";
    EXPECT_EQ(second.CurrentPassengerCount(), 0);
    EXPECT_EQ(level.GetOnPassengerCount(), boarded - static_cast<int32_t>(secondsPassengers.size()));
    // Back at the head of the line in their earlier order.
    const auto& line = level.PassengerQueue().Passengers();
    // Written as i + 1 < size because size() - 1 would wrap around for an empty list. With three
    // passengers it compares 0 with 1 and 1 with 2.
    for (size_t i = 0; i + 1 < secondsPassengers.size(); ++i)
        EXPECT_LT(line[i]->BaseQueueIndex, line[i + 1]->BaseQueueIndex);
    // Each of these heads must be free of a vehicle again (-1) and be one of the saved passengers.
    // Their order is covered by the index check above.
    for (size_t i = 0; i < secondsPassengers.size(); ++i) {
        EXPECT_EQ(line[i]->VehicleId, -1);
        EXPECT_NE(std::find(secondsPassengers.begin(), secondsPassengers.end(), line[i]->Id),
                  secondsPassengers.end());
    }

    EventManager::Send(GamePlayEvent::UnDo{true});
    EXPECT_NE(level.GetVehicleMap().GetVehicleEntityById(first.Id), nullptr);
    EXPECT_TRUE(level.GetParkingQueue().IsEmpty());
    EXPECT_EQ(level.GetOnPassengerCount(), 0);
    EXPECT_EQ(level.PassengerQueue().GetTotalPassengerCount(), level.TotalPassengerNum());
}

TEST_F(UndoBoosterTest, AnUndoGivesAStepBackOnlyToAmbulancesWithAFreeWayOut) {
    // An ambulance behind the vehicle's cell, facing it, or in a row of its own.
    for (const int32_t row : {2, 30}) {
        const nlohmann::json ambulance = {{"category", 1}, {"x", -8}, {"y", row}, {"angle", 180},
                                          {"pathIndex", 9}, {"ambulance", true}, {"ambulanceParam", {{"step", 4}}}};
        GamePlayVehicle& level = Play({{}}, GamePlayMode::MainLevel, nlohmann::json::array({ambulance}));
        VehicleEntity* stepped = nullptr;
        for (const auto& vehicle : level.GetVehicleMap().VehicleEntities())
            if (vehicle->Ambulance) stepped = vehicle.get();
        ASSERT_NE(stepped, nullptr);
        VehicleEntity* plain = nullptr;
        for (const auto& vehicle : level.GetVehicleMap().VehicleEntities())
            if (!vehicle->Ambulance) plain = vehicle.get();
        Tap(level, *plain);
        // Read after the drive, so that only the undo's effect is measured. If it reads 3 here,
        // the ambulance in row 2, blocked again by the returned vehicle, must stay at 3, and the
        // one in row 30 must go to 4.
        const int32_t steps = stepped->AmbulanceStep;
        EventManager::Send(GamePlayEvent::UnDo{true});
        EXPECT_EQ(stepped->AmbulanceStep, row == 2 ? steps : steps + 1) << "row " << row;
    }
}

TEST_F(UndoBoosterTest, AVehicleWaitingAtTheStopLineGoesBackWithoutTouchingThePassengers) {
    SetFreeCarPlace(1);
    // Both cars stand in one column with the same angle, so the one at y 8 blocks the one at y 2
    // until it leaves. The path index is what the test finds them by.
    const auto car = [](int32_t y, int32_t pathIndex) {
        return nlohmann::json{{"category", 1}, {"x", 4}, {"y", y}, {"angle", 90}, {"pathIndex", pathIndex}};
    };
    nlohmann::json fast = car(2, 2);
    fast["fast"] = true;
    GamePlayVehicle& level = Play({}, GamePlayMode::MainLevel, nlohmann::json::array({car(8, 1), fast}));
    VehicleEntity& front = *level.GetVehicleByPathID(1);
    VehicleEntity& waiting = *level.GetVehicleByPathID(2);
    Tap(level, front); // the only slot; the fast car it frees waits at the stop line
    ASSERT_EQ(level.WaitingToPlatformList(), std::vector<VehicleEntity*>{&waiting});
    // A copy, not a reference, so the comparison after the undo is against the line as it was
    // before.
    const std::vector<VehiclePassengerEntity*> line = level.PassengerQueue().Passengers();
    const int32_t boarded = front.CurrentPassengerCount();

    // The waiting car left last, so its record is the newest and it goes back first, while the
    // front car keeps the slot and its passengers.
    EventManager::Send(GamePlayEvent::UnDo{true});
    EXPECT_TRUE(level.WaitingToPlatformList().empty());
    EXPECT_EQ(level.GetVehicleMap().GetVehicleEntityById(waiting.Id), &waiting);
    EXPECT_FALSE(waiting.IsUndoing);
    EXPECT_FALSE(waiting.Fast) << "it stays an ordinary vehicle";
    EXPECT_EQ(level.GetParkingQueue().GetEntity(0), &front);
    EXPECT_EQ(level.PassengerQueue().Passengers(), line);
    EXPECT_EQ(front.CurrentPassengerCount(), boarded);
    EXPECT_TRUE(level.OpRecordManager().CanUndo()) << "the front car's departure is next";
}
