/*
 * Drives slot expansions and revivals by sending GamePlayEvent messages to a level and reads the
 * outcome from its slot count, clock and parking queue, the player's coins and toasts, and the
 * single-use counters held by GameManager. Most revival cases first lose a timed level, because a
 * level that is still playing ignores a revival. Where a refusal or a free grant is checked, coins
 * and toasts are read just before the event so that only its own effect is compared.
 */
#include "BoosterLevel.h"

#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "level/VehiclePassengerEntity.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

class ExpansionAndRevivalTest : public BoosterLevel {
protected:
    // A timed level whose clock has run out.
    GamePlayVehicle& LostOnTime(const std::vector<VehicleSpec>& vehicles) {
        SetFreeCarPlace(5, 5);
        GamePlayVehicle& level = Play(vehicles, GamePlayMode::TimerLevel);
        // The clock stands still until this event arrives; without it the 5.5 second update below
        // would not lose the level.
        EventManager::Send(GamePlayEvent::TimerModeStateChanged{true});
        level.Update(5.5f);
        EXPECT_EQ(level.Result(), GamePlayResult::Fail);
        return level;
    }
};

} // namespace

TEST_F(ExpansionAndRevivalTest, SevenSlotsAreTheLimitAndEightWithTheVipSlot) {
    struct Case {
        bool vip;
        int32_t freeCarPlace;
        std::vector<int32_t> slotsAfterEachExpansion;
    };
    // From 6 places the first expansion gives 7 and the second is refused. The vip row reaches 8
    // from the same 6 places, since the privilege's slot comes on top of the limit of 7.
    for (const Case& c : std::vector<Case>{{false, 6, {7, 7}}, {false, 7, {7}}, {true, 6, {8, 8}}}) {
        // The privilege is not switched off again within the loop, so a row without it has to
        // stand before the vip row.
        if (c.vip) UserProxy::Instance()->ActivePrivilege(NOW + 3600);
        SetFreeCarPlace(c.freeCarPlace);
        GamePlayVehicle& level = Play({{}});
        for (int32_t expected : c.slotsAfterEachExpansion) {
            const int32_t before = level.FreeParkCount();
            const int32_t coins = UserProxy::Instance()->Coins();
            const size_t toasts = ToastCount();
            EventManager::Send(GamePlayEvent::Expansion{});
            EXPECT_EQ(level.FreeParkCount(), expected) << "vip " << c.vip << " from " << before;
            // An expected count equal to the count before the event marks a refusal, which must
            // show one toast and leave the coins alone.
            if (expected == before) {
                EXPECT_EQ(ToastCount(), toasts + 1);
                EXPECT_EQ(LastToast(), "UI_TIPS_VIPSPACE");
                EXPECT_EQ(UserProxy::Instance()->Coins(), coins) << "a refused expansion costs nothing";
            }
        }
    }
}

TEST_F(ExpansionAndRevivalTest, AnExpansionKeepsTheParkedVehiclesInTheirSlots) {
    GamePlayVehicle& level = Play({{}, {}, {}});
    VehicleEntity& first = Park(BoardVehicle(0));
    // Index 0 again: parking the first vehicle takes it off the board, so the next one moves up.
    VehicleEntity& second = Park(BoardVehicle(0));
    EventManager::Send(GamePlayEvent::Expansion{true, false, false});
    EXPECT_EQ(level.GetParkingQueue().GetEntity(0), &first);
    EXPECT_EQ(level.GetParkingQueue().GetEntity(1), &second);
    // Two parked and four empty make six slots in all after the expansion.
    EXPECT_EQ(level.GetParkingQueue().GetEmptyPosCount(), 4);
}

TEST_F(ExpansionAndRevivalTest, AnAmbulanceRevivalGivesFiveStepsToStoppedAmbulancesOnly) {
    GamePlayVehicle& level = LostOnTime({{VehicleCategory::Vehicle4, 200, false, true, 0},
                                         {VehicleCategory::Vehicle4, 200, false, true, 2},
                                         {}});
    // The level was lost by the clock, yet the event names AmbulanceDead: what gets restored
    // follows the event's type. Only the ambulance whose counter stood at 0 is raised to 5; the
    // one at 2 keeps its steps.
    EventManager::Send(GamePlayEvent::Revival{LevelLoseType::AmbulanceDead, true});
    EXPECT_EQ(level.Result(), GamePlayResult::None);
    EXPECT_EQ(BoardVehicle(0).AmbulanceStep, 5);
    EXPECT_EQ(BoardVehicle(1).AmbulanceStep, 2);
    EXPECT_EQ(GameManager::Instance().GetSingleUseData().TotalReviveCount(), 1);
}

TEST_F(ExpansionAndRevivalTest, ATimerRevivalAddsTheTablesSecondsAndRunsTheClockAgain) {
    GamePlayVehicle& level = LostOnTime({{}, {}});
    // The update overshoots the end of the clock, so the remainder is read here and the gain is
    // compared relative to it.
    const float left = level.TimerRemaining();
    EventManager::Send(GamePlayEvent::Revival{LevelLoseType::OutOfTimer, false});
    EXPECT_FLOAT_EQ(level.TimerRemaining(), left + 30.0f);
    EXPECT_TRUE(level.TimerRunning());
    EXPECT_EQ(level.FreeParkCount(), 5);
    // No new TimerModeStateChanged is sent, so losing one of the 30 added seconds shows that the
    // revival itself restarted the clock.
    level.Update(1.0f);
    EXPECT_FLOAT_EQ(level.TimerRemaining(), left + 29.0f);
    EXPECT_EQ(GameManager::Instance().GetSingleUseData().GetConsumeItemCount(16), 1);
}

// The lose window sends a revival after it has charged the player; one sent twice for the same loss,
// or while the level still plays, must not hand out time or slots again.
TEST_F(ExpansionAndRevivalTest, ARevivalIsAcceptedOnlyAfterALossAndOncePerLoss) {
    GamePlayVehicle& level = LostOnTime({{}, {}});
    EventManager::Send(GamePlayEvent::Revival{LevelLoseType::OutOfTimer, false});
    const float revived = level.TimerRemaining();
    EventManager::Send(GamePlayEvent::Revival{LevelLoseType::OutOfTimer, false});
    EXPECT_FLOAT_EQ(level.TimerRemaining(), revived);
    EXPECT_EQ(GameManager::Instance().GetSingleUseData().GetConsumeItemCount(16), 1);

    // A new level starts with fresh counters, so the accepted revival of the first level does not
    // show in the total of 0 below.
    GamePlayVehicle& playing = Play({{}, {}});
    EventManager::Send(GamePlayEvent::Revival{LevelLoseType::Normal, false});
    EXPECT_EQ(playing.FreeParkCount(), 5);
    EXPECT_EQ(GameManager::Instance().GetSingleUseData().TotalReviveCount(), 0);
}

TEST_F(ExpansionAndRevivalTest, ANormalRevivalRegeneratesThePassengersAndOpensAFreeSlotBelowTheLimit) {
    struct Case {
        int32_t freeCarPlace, slotsAfter;
    };
    int32_t total = 0;
    // The first line as the revival's shuffle leaves it, before the level's handler lets the heads board.
    std::vector<int32_t> line;
    engine::Subscription shuffled = EventManager::Register<GamePlayEvent::ShuffleCompleted>().Subscribe(
        [&](const GamePlayEvent::ShuffleCompleted&) {
            // Without clearing, the second case would append to the first one's passengers and the
            // checks by index would read the old line.
            line.clear();
            for (const VehiclePassengerEntity* p : gamePlay->PassengerQueue().Passengers())
                line.push_back(p->Specie);
            total = gamePlay->PassengerQueue().GetTotalPassengerCount();
        });
    for (const Case& c : std::vector<Case>{{6, 7}, {7, 7}}) {
        SetFreeCarPlace(c.freeCarPlace, 5);
        GamePlayVehicle& level = Play({{VehicleCategory::Vehicle4, 1}, {VehicleCategory::Vehicle6, 2}},
                                      GamePlayMode::TimerLevel);
        VehicleEntity& parked = Park(BoardVehicle(0));
        EventManager::Send(GamePlayEvent::TimerModeStateChanged{true});
        level.Update(5.5f); // its last frame also seats a passenger in the parked vehicle
        ASSERT_EQ(level.Result(), GamePlayResult::Fail);
        // Read only after the losing update, because that frame still changes the number of empty
        // seats.
        const auto empty = static_cast<size_t>(parked.EmptyCount());
        const size_t toasts = ToastCount();
        const int32_t coins = UserProxy::Instance()->Coins();

        EventManager::Send(GamePlayEvent::Revival{LevelLoseType::Normal, true});
        EXPECT_EQ(level.FreeParkCount(), c.slotsAfter);
        EXPECT_EQ(ToastCount(), toasts) << "at the limit the free slot is simply not granted";
        EXPECT_EQ(UserProxy::Instance()->Coins(), coins);
        EXPECT_TRUE(level.IsShuffling());
        // The shuffle completes in the next frame, not within Send; line and total are filled at
        // that moment, so the queue checks have to wait for it.
        engine.Frame();
        EXPECT_FALSE(level.IsShuffling());
        // The one parked vehicle is served first: its empty seats head the new line.
        ASSERT_GE(line.size(), empty + 1);
        for (size_t i = 0; i < empty; ++i)
            EXPECT_EQ(line[i], 1);
        EXPECT_EQ(line[empty], 2);
        // The parked vehicle's empty seats plus the six of the vehicle still on the board: with 3
        // seats empty, 3 + 6 = 9.
        EXPECT_EQ(total, static_cast<int32_t>(empty) + 6);
        // Stays 1 in the second case too, because the counters restart with each level.
        EXPECT_EQ(GameManager::Instance().GetSingleUseData().NormalReviveUsedCount(), 1);
    }
}
