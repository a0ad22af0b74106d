/*
 * Plays small levels and sends the exchange and shuffle events to check what the two boosters do
 * to colours, passenger lines, coins and touch locks. Exchange results are read from the board
 * straight after the event. A shuffle instead stays in progress until the engine runs a frame, so
 * its tests check the state before and after that frame. The numbers of vehicles served first are
 * also tested alone through static functions.
 */
#include "BoosterLevel.h"

#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/ShufflePassengerCommand.h"
#include "shell/NotiName.h"
#include "level/VehiclePassengerEntity.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Item ids passed to Items, which reads the player's stock.
constexpr int32_t EXCHANGE = 3;
constexpr int32_t SHUFFLE = 4;

class ExchangeAndShuffleTest : public BoosterLevel {
protected:
    // Lists the colours in board order, so an unsorted comparison shows whether they moved between
    // vehicles.
    std::vector<int32_t> Colors(VehicleCategory category) const {
        std::vector<int32_t> colors;
        for (const auto& vehicle : gamePlay->GetVehicleMap().VehicleEntities())
            if (vehicle->Cell.category == category) colors.push_back(vehicle->Specie);
        return colors;
    }
    // Every passenger still to come, line 1 then line 2, visible ones first.
    std::vector<int32_t> PassengerColors() const {
        const VehiclePassengerQueue& lines = gamePlay->PassengerQueue();
        std::vector<int32_t> colors;
        for (const VehiclePassengerEntity* p : lines.Passengers())
            colors.push_back(p->Specie);
        for (const ColorPeople& p : lines.PassengerColorQueue())
            colors.push_back(p.Specie);
        for (const VehiclePassengerEntity* p : lines.Passengers2())
            colors.push_back(p->Specie);
        for (const ColorPeople& p : lines.PassengerColorQueue2())
            colors.push_back(p.Specie);
        return colors;
    }
    static std::map<int32_t, int32_t> Counted(const std::vector<int32_t>& colors) {
        std::map<int32_t, int32_t> counts;
        for (int32_t color : colors)
            ++counts[color];
        return counts;
    }
};

// Takes a copy, so the caller's order is kept. Two sorted lists are equal when they hold the same
// colours the same number of times, wherever they stand.
std::vector<int32_t> Sorted(std::vector<int32_t> colors) {
    std::sort(colors.begin(), colors.end());
    return colors;
}

} // namespace

TEST_F(ExchangeAndShuffleTest, OneVehiclePerSizeHasNothingToExchange) {
    // A colour moves only between vehicles of one size, so single vehicles leave nothing to swap.
    // The player gets a message and pays nothing.
    Play({{VehicleCategory::Vehicle4, 1}, {VehicleCategory::Vehicle6, 2}, {VehicleCategory::Vehicle10, 3}});
    const size_t toasts = ToastCount();
    EventManager::Send(GamePlayEvent::Exchange{});
    EXPECT_EQ(ToastCount(), toasts + 1);
    EXPECT_EQ(LastToast(), "UI_TIPS_CHANGECOLOR");
    EXPECT_EQ(UserProxy::Instance()->Coins(), 500);
    EXPECT_EQ(UserProxy::Instance()->GetItemUsedCount(ItemType::Exchange), 0);
    EXPECT_EQ(Colors(VehicleCategory::Vehicle4), std::vector<int32_t>{1});
}

TEST_F(ExchangeAndShuffleTest, ColoursArePermutedWithinEachSizeAndSpecialVehiclesKeepTheirs) {
    Play({{VehicleCategory::Vehicle4, 1},
          {VehicleCategory::Vehicle4, 2},
          {VehicleCategory::Vehicle4, 3},
          {VehicleCategory::Vehicle6, 5},
          {VehicleCategory::Vehicle6, 6},
          {VehicleCategory::Vehicle6, 200, false, true, 3},
          {VehicleCategory::Vehicle10, 7}});
    // The count is compared with its own earlier value, because other code may hold locks already.
    const int touchLocks = UIManager::Instance().TouchLockCount();
    EventManager::Send(GamePlayEvent::Exchange{});
    const std::vector<int32_t> small = Colors(VehicleCategory::Vehicle4);
    EXPECT_EQ(Sorted(small), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_NE(small, (std::vector<int32_t>{1, 2, 3})) << "the scripted draws move colours";
    // Whether 5 and 6 changed places is left open here; only the set of colours is fixed. The
    // special vehicle is checked by its own index below.
    EXPECT_EQ(Sorted(Colors(VehicleCategory::Vehicle6)), (std::vector<int32_t>{5, 6, 200}));
    EXPECT_EQ(BoardVehicle(5).Specie, 200);
    EXPECT_EQ(Colors(VehicleCategory::Vehicle10), std::vector<int32_t>{7});
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), touchLocks) << "locked for the show, unlocked after";
    EXPECT_EQ(Items(EXCHANGE), 0);
    // With no item in stock, the exchange is paid for with 120 of the 500 coins.
    EXPECT_EQ(UserProxy::Instance()->Coins(), 500 - 120);
    EXPECT_FALSE(Sent(NotiName::PLAY_EXCHANGE_VFX_ON_UI).empty());
}

TEST_F(ExchangeAndShuffleTest, AVipVehicleEndsWithItsOwnColour) {
    Play({{VehicleCategory::Vehicle4, 1, true}, {VehicleCategory::Vehicle4, 2}});
    // Three passes swap the two colours, the last leaves them: the last pass would hand the VIP
    // vehicle colour 2 if it did not keep its own.
    random->ints = {0, 0, 0, 1};
    EventManager::Send(GamePlayEvent::Exchange{});
    EXPECT_EQ(BoardVehicle(0).Specie, 1);
    EXPECT_EQ(BoardVehicle(1).Specie, 2);
}

TEST_F(ExchangeAndShuffleTest, TheBoosterServesFourFifthsOfTheParkedVehiclesFirstAtMostFour) {
    for (const auto& [occupied, served] : std::vector<std::pair<int32_t, int32_t>>{
             {0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4}, {8, 4}})
        EXPECT_EQ(ShufflePassengerCommand::ServedFirstCount(occupied), served) << occupied << " parked";
}

TEST_F(ExchangeAndShuffleTest, ARevivalServesByItsPercentAndCapRoundedEitherWay) {
    // Each pair is a percentage of the parked vehicles and an upper limit; the first revival uses
    // the first pair.
    const std::vector<std::vector<int32_t>> pairs{{50, 2}, {100, 8}};
    struct Case {
        int32_t occupied, revival, hitDraw, served;
    };
    for (const Case& c : std::vector<Case>{{5, 1, 0, 2},   // 2.5 up to 3, capped at 2
                                           {3, 1, 9, 1},   // 1.5 down to 1
                                           {3, 1, 4, 2},   // 1.5 up to 2
                                           {5, 2, 0, 5},   // the second pair
                                           {5, 7, 0, 5}}) { // later revivals keep the last pair
        // Set again for each case so that the draw deciding the rounding is the one listed. It
        // matters only for fractions: 100 percent of 5 is 5 whatever is drawn.
        random->ints = {c.hitDraw};
        EXPECT_EQ(ShufflePassengerCommand::ReviveServedFirstCount(c.occupied, c.revival, pairs), c.served)
            << c.occupied << " parked, revival " << c.revival;
    }
    // Without pairs there is nothing to serve by, and the result is 0.
    EXPECT_EQ(ShufflePassengerCommand::ReviveServedFirstCount(5, 1, {}), 0);
}

TEST_F(ExchangeAndShuffleTest, AShuffleServesParkedSeatsFirstAndRegeneratesTheRest) {
    // The lines as the shuffle leaves them, before the level's own handler lets the heads board.
    int completed = 0;
    std::vector<int32_t> colors;
    // Subscribed before Play, so that this handler gets to copy the lines before the level reacts
    // to the same event.
    engine::Subscription done = EventManager::Register<GamePlayEvent::ShuffleCompleted>().Subscribe(
        [&](const GamePlayEvent::ShuffleCompleted&) {
            ++completed;
            colors = PassengerColors();
        });
    GamePlayVehicle& level = Play({{VehicleCategory::Vehicle4, 1},
                                   {VehicleCategory::Vehicle4, 2},
                                   {VehicleCategory::Vehicle6, 3},
                                   {VehicleCategory::Vehicle4, 4}});
    // A parked vehicle leaves the board, so index 0 is the next one each time: colours 1, 2 and 3
    // are parked and 4 stays.
    Park(BoardVehicle(0));
    Park(BoardVehicle(0));
    VehicleEntity& requeued = Park(BoardVehicle(0));
    // Two passengers of colour 3 sit in the third parked vehicle; seat them by hand.
    std::vector<std::unique_ptr<VehiclePassengerEntity>> seated;
    for (int i = 0; i < 2; ++i) {
        // The list keeps ownership, while the vehicle is only handed a reference, so these
        // passengers must stay alive as long as it may use them.
        seated.push_back(std::make_unique<VehiclePassengerEntity>(3, 0, false, 0));
        requeued.PassengerGetOn(*seated.back());
    }
    // Puts one operation on record so that the check after the shuffle event shows it can no
    // longer be undone.
    level.OpRecordManager().Enqueue(std::make_unique<ClickVehicleOperate>(requeued.Id));
    const int touchLocks = UIManager::Instance().TouchLockCount();

    EventManager::Send(GamePlayEvent::Shuffle{});
    EXPECT_TRUE(level.IsShuffling());
    EXPECT_FALSE(level.OpRecordManager().CanUndo());
    // The shuffle finishes during this frame and not inside the event, which is why the checks on
    // both sides of it differ.
    engine.Frame();
    EXPECT_FALSE(level.IsShuffling());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), touchLocks);
    EXPECT_EQ(Items(SHUFFLE) + UserProxy::Instance()->Coins(), 500 - 140);

    // Guards the range below, which reads the first eight places.
    ASSERT_GE(colors.size(), 8u);
    // 3 parked: 2 served first, the last of them standing first in the lines.
    EXPECT_EQ(std::vector<int32_t>(colors.begin(), colors.begin() + 8),
              (std::vector<int32_t>{2, 2, 2, 2, 1, 1, 1, 1}));
    // The third vehicle has six seats with two taken, so colour 3 gets 4 passengers. The other
    // three vehicles are empty four-seaters and get 4 each.
    EXPECT_EQ(Counted(colors), (std::map<int32_t, int32_t>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}))
        << "the re-queued vehicle gets only its empty seats";
    EXPECT_EQ(level.ShufflePassengersCount(), level.TotalPassengerNum());
}

TEST_F(ExchangeAndShuffleTest, NoShuffleWhileSomeoneWalksToAVehicleOrNobodyIsLeft) {
    GamePlayVehicle& level = Play({{}, {}});
    VehicleEntity& parked = Park(BoardVehicle(0));
    VehiclePassengerEntity& walker = *level.PassengerQueue().GetFirstPassenger();
    // Marks a passenger as on the way to the parked vehicle by hand. Rebuilding the lines now
    // would pull away somebody who is already assigned a seat.
    level.GettingOnPassengerDict()[&parked].push_back(&walker);
    EventManager::Send(GamePlayEvent::Shuffle{});
    EXPECT_FALSE(level.IsShuffling());

    // Removes the first obstacle, so that the second refusal can only come from the empty lines.
    level.GettingOnPassengerDict().clear();
    level.PassengerQueue().Clear();
    EventManager::Send(GamePlayEvent::Shuffle{});
    EXPECT_FALSE(level.IsShuffling());
    // Both refusals must come before payment, so coins and use count are unchanged.
    EXPECT_EQ(UserProxy::Instance()->Coins(), 500);
    EXPECT_EQ(UserProxy::Instance()->GetItemUsedCount(ItemType::Shuffle), 0);
}

TEST_F(ExchangeAndShuffleTest, LeavingTheLevelMidShuffleStopsItAndGivesTheTouchLockBack) {
    GamePlayVehicle& level = Play({{}, {}});
    const int touchLocks = UIManager::Instance().TouchLockCount();
    int completed = 0;
    engine::Subscription done = EventManager::Register<GamePlayEvent::ShuffleCompleted>().Subscribe(
        [&](const GamePlayEvent::ShuffleCompleted&) { ++completed; });
    // No frame runs after this, so the shuffle is still under way and holds its touch lock.
    EventManager::Send(GamePlayEvent::Shuffle{});
    ASSERT_TRUE(level.IsShuffling());
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), touchLocks + 1);
    // Disposing has to give the lock back itself, as the shuffle will not reach its own end.
    level.Dispose();
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), touchLocks);
    // One frame is enough to finish a shuffle in the test above, so three would reveal one that
    // was still running.
    engine.Frames(3);
    EXPECT_EQ(completed, 0) << "nothing of the shuffle runs after the level is left";
}
