// Boarding with no scene: which line head goes to which parked vehicle, when, into which seat, and
// what a vehicle's last seat sets off. Every walk completes at once here.

#include "gameplay/BoardingLevel.h"
#include "gameplay/CheckPassengerGetOnCommand.h"
#include "shell/NotiName.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

using BoardingTest = BoardingLevel;

// Both heads want the same vehicle, so one check sends one of them and passes the turn to the
// other line. The count goes from 2 to 3 in the first check and to 4 in the next frame, which
// fills the four seats.
TEST_F(BoardingTest, TwoRedHeadsTakeTurnsAtOneRedVehicleLeftFirstThenRightOneFrameLater) {
    SetLines(Line({RED, BLUE, BLUE}), Line({RED, BLUE, BLUE}));
    VehicleEntity& red = Park(FOUR_SEATS, RED, 2); // two seats free

    gamePlay->CheckPassengerGetOn();
    EXPECT_EQ(Species(true), (std::vector<int32_t>{BLUE, BLUE}));
    EXPECT_EQ(Species(false), (std::vector<int32_t>{RED, BLUE, BLUE}));
    EXPECT_EQ(red.CurrentPassengerCount(), 3);
    EXPECT_FALSE(Lines().isUseLeftQueue) << "the right line has the next turn";
    // The command stays open after a boarding, so the next frame runs the check again without a
    // new call.
    EXPECT_FALSE(gamePlay->GetPassengerGetOnCommand()->IsCompleted()) << "it checks again";

    engine.Frame();
    EXPECT_EQ(Species(false), (std::vector<int32_t>{BLUE, BLUE}));
    EXPECT_EQ(red.CurrentPassengerCount(), 4);
    EXPECT_EQ(gamePlay->GetOnPassengerCount(), 2);
    EXPECT_EQ(Sent(NotiName::GAMEPLAY_PASSENGER_GET_ON), 2);
}

// With three of four seats taken, the turn alone decides who goes. The right head takes the last
// seat and the turn returns to the left line.
TEST_F(BoardingTest, WhenTheRightLineHasTheTurnItsHeadGoesFirst) {
    SetLines(Line({RED, BLUE}), Line({RED, BLUE}));
    Lines().isUseLeftQueue = false;
    Park(FOUR_SEATS, RED, 3); // one seat: only one of them can go

    gamePlay->CheckPassengerGetOn();
    // The extra frames give the left head its chance to be sent as well; it must stay, because the
    // vehicle is full.
    engine.Frames(3);
    EXPECT_EQ(Species(true), (std::vector<int32_t>{RED, BLUE}));
    EXPECT_EQ(Species(false), (std::vector<int32_t>{BLUE}));
    EXPECT_TRUE(Lines().isUseLeftQueue);
}

// Red and blue heads do not compete for seats, so a single check sends both and the turn flag
// keeps its value.
TEST_F(BoardingTest, HeadsWantingDifferentVehiclesLeaveInTheSameCheck) {
    SetLines(Line({RED, GREEN}), Line({BLUE, GREEN}));
    VehicleEntity& red = Park(FOUR_SEATS, RED);
    VehicleEntity& blue = Park(FOUR_SEATS_2, BLUE);

    gamePlay->CheckPassengerGetOn();
    EXPECT_EQ(red.CurrentPassengerCount(), 1);
    EXPECT_EQ(blue.CurrentPassengerCount(), 1);
    EXPECT_TRUE(Lines().isUseLeftQueue) << "no conflict, no change of turn";
}

// A head needs a free seat of its own kind: seats of that kind, less those seated, less those
// walking there. With three normal passengers seated and one walking, 3 + 1 uses up the four seats
// and the head stays. A VIP walker in the six-seat vehicle leaves the normal seats alone, so with
// three of four normal seats taken a normal head still boards.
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
        // The cases reuse the same vehicles, so walkers and seated passengers of the case before
        // are cleared first; otherwise they would count against the seats of this one.
        gamePlay->GettingOnPassengerDict().clear();
        VehicleEntity& vehicle = *gamePlay->GetVehicleMap().VehicleEntities().at(c.vehicle);
        vehicle.PassengerGetOff();
        Park(c.vehicle, RED, c.seatedNormal, c.seatedVip);
        // Normal walkers come first, then the VIP ones: with walkingNormal 0 and walkingVip 1, i =
        // 0 already gives a VIP.
        for (int32_t i = 0; i < c.walkingNormal + c.walkingVip; ++i)
            AddWalker(vehicle, i >= c.walkingNormal);
        // The blue passenger behind the head has no vehicle to go to. It shows at the front
        // exactly when the red head has left.
        SetLines(Line({RED, BLUE}, {c.vipHead}));

        gamePlay->CheckPassengerGetOn();
        EXPECT_EQ(Lines().GetFirstPassenger()->Specie, c.boards ? BLUE : RED);
        EXPECT_EQ(gamePlay->GetPassengerGetOnCommand()->HasPassengerWillGetOn(), c.boards);
        // Takes the vehicle out of the slots so that the next case can park it, or another one,
        // anew.
        gamePlay->GetParkingQueue().RemoveEntity(vehicle);
    }
}

// The empty vehicle is parked first, so slot order would favour it. Both have four seats free in
// all (4 - 0 and 6 - 2), so the passengers already aboard make the difference.
TEST_F(BoardingTest, AHeadPrefersTheVehicleThatAlreadyFillsUp) {
    SetLines(Line({RED, BLUE}));
    VehicleEntity& empty = Park(FOUR_SEATS, RED);
    VehicleEntity& filling = Park(SIX_SEATS_VIP, RED, 2);

    gamePlay->CheckPassengerGetOn();
    EXPECT_EQ(empty.CurrentPassengerCount(), 0);
    EXPECT_EQ(filling.CurrentPassengerCount(), 3);
}

// Seat numbers run through the VIP seats first. In the six-seat vehicle VIPs fill 0 and 1 and the
// others start at 2, so the line VIP, normal, normal, VIP sits at 0, 2, 3, 1. With no VIP seats,
// normal passengers start at 0. No case fills its vehicle, so none departs during the loop.
TEST_F(BoardingTest, PassengersTakeTheirSeatsVipSeatsFirst) {
    struct Case {
        size_t vehicle;
        std::vector<bool> vip; // the line, head first
        std::vector<int32_t> seats;
    };
    for (const Case& c : {Case{FOUR_SEATS, {false, false}, {0, 1}},
                          Case{SIX_SEATS_VIP, {true, false, false, true}, {0, 2, 3, 1}},
                          Case{SIX_SEATS_VIP, {false, true}, {2, 0}}}) {
        // The third case uses the vehicle of the second, whose four passengers must leave before
        // seats are counted from the start.
        gamePlay->GetVehicleMap().VehicleEntities().at(c.vehicle)->PassengerGetOff();
        VehicleEntity& vehicle = Park(c.vehicle, RED);
        SetLines(Line(std::vector<int32_t>(c.vip.size(), RED), c.vip));
        std::vector<int32_t> seats;
        // The loop ends because each command takes the head off the line. The head is still read
        // afterwards, so an entity has to outlive its place in the line.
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
    // Any vehicle id other than 0 marks the passenger as walking. Neither the direct command nor
    // the check may send it again, and the red passenger behind it waits too.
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

// Of 20 passengers 18 stand in the line and two wait in the colour queue. Each boarding pulls one
// in at the back: first number 18, then number 19, which empties the queue.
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
    // QueueIndex is the current place and is renumbered from 0 when the line moves up;
    // BaseQueueIndex keeps the number given when the line was made.
    for (size_t i = 0; i < Lines().Passengers().size(); ++i)
        EXPECT_EQ(Lines().Passengers()[i]->QueueIndex, static_cast<int32_t>(i));
    EXPECT_EQ(Lines().Passengers().back()->BaseQueueIndex, 18) << "the next from the colour queue";

    engine.Frame(); // the re-check after the line moved sends the second red
    EXPECT_EQ(Lines().Passengers().back()->BaseQueueIndex, 19);
    EXPECT_TRUE(Lines().PassengerColorQueue().empty());
}

// With two seated and two red heads, the second boarding fills the vehicle. Records go from the
// front up to and including the vehicle's own, so of red.Id - 1, red.Id and 999 the last remains.
TEST_F(BoardingTest, TheLastSeatDropsTheUndoRecordsUpToTheVehicleAndSendsItAway) {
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

    engine.Seconds(0.2f); // and it departs, giving its slot back
    EXPECT_TRUE(gamePlay->GetParkingQueue().IsEmpty());
    EXPECT_EQ(red.PlatformIndex, -1);
}

// The walker is heading for another vehicle, yet it holds back the check for the red one: any
// entry in the getting-on record is enough.
TEST_F(BoardingTest, EachFrameWithAParkedVehicleAndNobodyWalkingChecksForBoarding) {
    SetLines(Line({RED, BLUE}));
    VehicleEntity& red = Park(FOUR_SEATS, RED);
    AddWalker(*gamePlay->GetVehicleMap().VehicleEntities().at(FOUR_SEATS_2), false);

    gamePlay->Update(1.0f / 60);
    EXPECT_EQ(red.CurrentPassengerCount(), 0) << "someone is walking";

    // With the record emptied nobody counts as walking, and the very next Update sends the red
    // head with no call to CheckPassengerGetOn.
    gamePlay->GettingOnPassengerDict().clear();
    gamePlay->Update(1.0f / 60);
    EXPECT_EQ(red.CurrentPassengerCount(), 1);
}
