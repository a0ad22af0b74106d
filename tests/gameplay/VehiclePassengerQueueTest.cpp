/*
 * Fills a VehiclePassengerQueue from lists of colours, boards and refills passengers, and checks
 * who stands where, who still waits and which events are raised. A fill with an empty second list
 * makes a single line of eighteen places; with two lists, each line takes its places from its own
 * layout in the tuning, four on the left and three on the right. PopPassenger takes the head out
 * of a line, and AutoFill then brings waiting colours into the free places, so the tests call them
 * in that order. The fixture logs the fire truck and ambulance events under short names.
 */
#include "gameplay/VehiclePassengerQueue.h"

#include "engine/Disposable.h"
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "level/BoardObjectFakes.h"
#include "level/VehiclePassengerEntity.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

using namespace merrowin;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

// R, B and G are plain colours; FIRE and DOCTOR are the two that the event test expects to be
// announced.
constexpr int32_t R = 1, B = 2, G = 3, FIRE = 100, DOCTOR = 200;

// The last field of an entry is the list's size before it is added, so {R, R, G} is numbered 0, 1,
// 2.
std::vector<ColorPeople> Queue(const std::vector<int32_t>& colours) {
    std::vector<ColorPeople> queue;
    for (int32_t colour : colours)
        queue.push_back({colour, false, static_cast<int32_t>(queue.size())});
    return queue;
}

std::vector<int32_t> Repeat(int32_t colour, size_t count) {
    // Parentheses choose the count-and-value constructor; braces would ask for a list of two
    // elements.
    return std::vector<int32_t>(count, colour);
}

std::vector<int32_t> Concat(std::vector<int32_t> head, const std::vector<int32_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

std::vector<int32_t> QueueIndexes(const std::vector<VehiclePassengerEntity*>& line) {
    std::vector<int32_t> indexes;
    for (const VehiclePassengerEntity* p : line)
        indexes.push_back(p->QueueIndex);
    return indexes;
}

class VehiclePassengerQueueTest : public ::testing::Test {
protected:
    // IdIndex is static and so outlives a test; resetting it gives every test the same ids. Size 1
    // plus offset 0.5 makes the 1.5 between neighbouring places that the expected positions use.
    VehiclePassengerQueueTest() {
        VehiclePassengerEntity::IdIndex = 1;
        tuning.PassengerSize = 1.0f;
        tuning.PassengerOffset = 0.5f;
        // The lengths of these lists are the capacities of the two lines, used only when the queue
        // is double.
        tuning.PassengerPositionList = {{0, 0}, {1, 0}, {2, 0}, {2, 1}};
        tuning.PassengerPositionList2 = {{0, 0}, {-1, 0}, {-2, 0}};
        Listen<GamePlayEvent::FireTruckPassengerAppear>("fire+");
        Listen<GamePlayEvent::FireTruckPassengerDisappear>("fire-");
        Listen<GamePlayEvent::AmbulancePassengerAppear>("doctor+");
        Listen<GamePlayEvent::AmbulancePassengerDisappear>("doctor-");
    }
    // EventManager is static, while the handlers capture this fixture. Clearing in the
    // destructor's body happens while events still exists; afterwards subscriptions, declared
    // last, is destroyed before events.
    ~VehiclePassengerQueueTest() override { EventManager::Clear(); }

    template <class Event> void Listen(std::string name) {
        subscriptions.Add(EventManager::Register<Event>().Subscribe(
            [this, name](const Event&) { events.push_back(name); }));
    }

    // A test that needs another layout changes this before it builds its queue.
    GamePlayAnimationParam tuning;
    std::vector<std::string> events;
    engine::CompositeDisposable subscriptions;
};

} // namespace

TEST_F(VehiclePassengerQueueTest, TheSingleLineShowsEighteenAndRefillsAtTheLastPlace) {
    VehiclePassengerQueue queue(tuning);
    // Of 25 colours 18 get a place and 7 wait, with G last.
    queue.Fill(Queue(Concat(Repeat(R, 24), {G})), {});

    EXPECT_EQ(queue.Passengers().size(), 18u);
    EXPECT_EQ(queue.PassengerColorQueue().size(), 7u);
    EXPECT_FALSE(queue.isDouble);
    EXPECT_EQ(queue.MaxCount, 25);
    EXPECT_EQ(queue.RemainingCount(), 25);
    std::vector<int32_t> places(18);
    std::iota(places.begin(), places.end(), 0);
    EXPECT_THAT(QueueIndexes(queue.Passengers()), ElementsAreArray(places));

    // Taken before the pop because the passenger is looked up again afterwards, when it must still
    // be a live object.
    VehiclePassengerEntity* head = queue.GetFirstPassenger();
    queue.PopPassenger(true);
    queue.AutoFill();
    EXPECT_EQ(queue.Passengers().size(), 18u);
    EXPECT_EQ(queue.Passengers().back()->QueueIndex, 17);
    // The newcomer stands at place 17 but was entry 18 of the list; the two numbers differ from
    // the first refill on.
    EXPECT_EQ(queue.Passengers().back()->BaseQueueIndex, 18);
    EXPECT_EQ(queue.RemainingCount(), 24); // the boarding one counts no more
    EXPECT_EQ(queue.GetQueueIndexByPassenger(*head), -1);
}

TEST_F(VehiclePassengerQueueTest, TheSingleLineTurnsAtItsCorner) {
    tuning.PassengerCountOnX = 5;
    VehiclePassengerQueue queue(tuning);
    const glm::vec3 start{10.0f, 0.0f, 2.0f};
    // With the corner at 5, place 12 is five steps along x and the other 12 - 5 = 7 along z.
    EXPECT_EQ(queue.GetWorldPos(start, 12, true), start + glm::vec3(1.5f * 5, 0.0f, 1.5f * 7));
    EXPECT_EQ(queue.GetWorldPos(start, 4, true), start + glm::vec3(1.5f * 4, 0.0f, 0.0f));
    EXPECT_EQ(queue.GetWorldPos(start, 18, true),
              start + glm::vec3(1.5f * 5, 0.0f, 1.5f * 13)); // the entry cell
    // One index beyond the entry cell does not continue the line at 14 steps; it lies at 28.
    EXPECT_EQ(queue.GetWorldPos(start, 19, true), start + glm::vec3(1.5f * 5, 0.0f, 1.5f * 28));
    // A passenger walks in from entry cell 18. Place 3 lies before the corner, so the path goes by
    // way of 5; place 7 is reached without turning.
    EXPECT_THAT(queue.GetQueueIndexPath(3, true), ElementsAre(18, 5, 3));
    EXPECT_THAT(queue.GetQueueIndexPath(7, true), ElementsAre(18, 7));
}

TEST_F(VehiclePassengerQueueTest, TwoLinesAreFedEachFromItsOwnQueue) {
    VehiclePassengerQueue queue(tuning);
    // The left line seats 4 of 6 and the right 3 of 4, so 2 and 1 wait.
    queue.Fill(Queue({R, R, R, R, R, R}), Queue({B, B, B, B}));

    EXPECT_TRUE(queue.isDouble);
    EXPECT_EQ(queue.Passengers().size(), 4u); // the left layout's places
    EXPECT_EQ(queue.Passengers2().size(), 3u);
    EXPECT_FALSE(queue.Passengers2().front()->isLeftQueue);
    EXPECT_EQ(queue.RemainingCount(), 10);

    // Two passengers board from each side. The left has 6 - 2 = 4 left, enough for its places; the
    // right has 4 - 2 = 2 for three.
    for (int boarded = 0; boarded < 2; ++boarded) {
        queue.PopPassenger(false);
        queue.PopPassenger(true);
        queue.AutoFill();
    }
    EXPECT_EQ(queue.Passengers().size(), 4u);
    EXPECT_EQ(queue.Passengers2().size(), 2u); // its queue ran dry; the left line stays full
    // In double mode the path starts at the line's own last place, 3 or 2, and no corner is put in
    // between.
    EXPECT_THAT(queue.GetQueueIndexPath(1, true), ElementsAre(3, 1));
    EXPECT_THAT(queue.GetQueueIndexPath(1, false), ElementsAre(2, 1));
    EXPECT_EQ(queue.GetWorldPos({}, 9, false), glm::vec3(-3.0f, 0.0f, 0.0f)); // past the end: its last cell
}

TEST_F(VehiclePassengerQueueTest, OnlyPassengersInSightRaiseTheFireTruckAndAmbulanceEvents) {
    VehiclePassengerQueue queue(tuning);
    // FIRE is the nineteenth entry, one beyond the visible places, so the fill reports it as
    // absent.
    queue.Fill(Queue(Concat(Repeat(R, 18), {FIRE})), {});
    EXPECT_THAT(events, ElementsAre("fire-", "doctor-"));

    queue.PopPassenger(true);
    queue.AutoFill();
    // The log is not cleared here: the first pair is from the fill, the second from the pop and
    // refill that brought FIRE into the last place.
    EXPECT_THAT(events, ElementsAre("fire-", "doctor-", "fire+", "doctor-"));

    VehiclePassengerQueue two(tuning);
    events.clear();
    // DOCTOR stands in the right line, which shows that both lines are searched.
    two.Fill(Queue({R}), Queue({DOCTOR}));
    EXPECT_THAT(events, ElementsAre("fire-", "doctor+"));
    EXPECT_TRUE(two.CheckIsHaveDoctorPassenger());
}

TEST_F(VehiclePassengerQueueTest, ColourCountsStopAtTheColourLimitAndLeaveTheTailOfAFullLineOut) {
    VehiclePassengerQueue queue(tuning);
    // The line is R R B G R, then nine B and four G: exactly 18, so it counts as full.
    queue.Fill(Queue(Concat({R, R, B, G, R}, Concat(Repeat(B, 9), Repeat(G, 4)))), {});
    ASSERT_EQ(queue.Passengers().size(), 18u);

    // The first argument limits the colours: at 2, counting stops at the first G, the third
    // colour, and the later R is not reached. The second leaves out that many places at the tail:
    // with 4, G counts 1 instead of 5.
    EXPECT_THAT(queue.GetPassengerWithCount(2, 4), ElementsAre(Pair(R, 2), Pair(B, 1)));
    EXPECT_THAT(queue.GetPassengerWithCount(3, 4), ElementsAre(Pair(R, 3), Pair(B, 10), Pair(G, 1)));
    EXPECT_THAT(queue.GetPassengerWithCount(3, 0), ElementsAre(Pair(R, 3), Pair(B, 10), Pair(G, 5)));

    EXPECT_THAT(queue.GetPassengerInfo(1, {}), ElementsAre(Pair(R, 2)));              // ends at B
    // A colour in the list keeps its entry with a count of 0 and still uses up one of the two
    // colours allowed.
    EXPECT_THAT(queue.GetPassengerInfo(2, {R}), ElementsAre(Pair(R, 0), Pair(B, 1))); // ends at G

    const auto [head, run] = queue.GetFirstPassengerWithCount();
    EXPECT_EQ(head, queue.Passengers().front());
    EXPECT_EQ(run, 2);
}

TEST_F(VehiclePassengerQueueTest, TwoLineCountsLeaveOutTheTailOfEachFullLine) {
    VehiclePassengerQueue queue(tuning);
    queue.Fill(Queue({R, R, B, G}), Queue({B, G}));
    // The right line holds two passengers in three places, so its last G is counted despite the
    // tail of 1.
    const auto [left, right] = queue.GetPassengerWithCount2(3, 1);
    EXPECT_THAT(left, ElementsAre(Pair(R, 2), Pair(B, 1)));  // full: G left out
    EXPECT_THAT(right, ElementsAre(Pair(B, 1), Pair(G, 1))); // not full
}

TEST_F(VehiclePassengerQueueTest, ARunOfAColourIsCountedAroundThePassenger) {
    VehiclePassengerQueue queue(tuning);
    queue.Fill(Queue({R, B, B, B, R, B}), {});
    // Passenger 2 is in the middle of the run at places 1 to 3, so counting goes both ways. The B
    // at place 5 is cut off from that run by the R.
    EXPECT_EQ(queue.GetSameColorNum(*queue.Passengers()[2]), 3);
    EXPECT_EQ(queue.GetSameColorNum(*queue.Passengers()[5]), 1);

    VehiclePassengerEntity& gone = *queue.GetFirstPassenger();
    queue.PopPassenger(true);
    EXPECT_EQ(queue.GetSameColorNum(gone), 0);
    EXPECT_EQ(queue.GetFirstPassengerWithCount().second, 3);

    // The line is now B B B R B. The first four places are taken, less the passenger with the
    // given id; the fifth does not fill the gap. Id -7 matches nobody.
    const std::vector<VehiclePassengerEntity*> near =
        queue.GetPassengersByLength(4, queue.Passengers()[1]->Id, -7);
    EXPECT_THAT(near, ElementsAre(queue.Passengers()[0], queue.Passengers()[2], queue.Passengers()[3]));
}

TEST_F(VehiclePassengerQueueTest, UndoPutsRecordsBackAtTheHeadOfTheirOwnLine) {
    VehiclePassengerQueue queue(tuning);
    queue.Fill(Queue({R, R}), Queue({B, B}));
    VehiclePassengerEntity& left = *queue.GetFirstPassenger();
    VehiclePassengerEntity& right = *queue.GetFirstPassenger2();
    queue.PopPassenger(true);
    queue.PopPassenger(false);

    // No side is passed, and the calls come in the reverse order of the pops; each passenger must
    // still return to the line it left.
    queue.InsertPassenger(right);
    queue.InsertPassenger(left);

    EXPECT_EQ(queue.GetFirstPassenger(), &left);
    EXPECT_EQ(queue.GetFirstPassenger2(), &right);
    EXPECT_EQ(queue.GetQueueIndexByPassenger(right), 0);
}

TEST_F(VehiclePassengerQueueTest, AShuffleRefillsFromNewQueuesAndKeepsTheTotals) {
    VehiclePassengerQueue queue(tuning);
    queue.Fill(Queue({R, R, R}), {});
    queue.PopPassenger(true);
    queue.ShuffleFill(Queue({G, R}), {});
    EXPECT_THAT(queue.GetPassengerSpecieInfo(), ElementsAre(G, R));
    // MaxCount stays at the 3 of the first fill, although one has boarded and only two are filled
    // in.
    EXPECT_EQ(queue.MaxCount, 3);
    EXPECT_FALSE(queue.isDouble);
}

TEST_F(VehiclePassengerQueueTest, ClearReturnsTheVisiblePassengersSceneObjects) {
    merrowin::testing::CallLog log;
    // Declared before the queue, so the objects outlive it.
    merrowin::testing::FakePassengerObject first(log, "p1"), second(log, "p2");
    VehiclePassengerQueue queue(tuning);
    queue.Fill(Queue({R, B}), Queue({G}));
    queue.Passengers()[0]->FillObject(&first);
    queue.Passengers2()[0]->FillObject(&second);

    queue.Clear();

    // The left line is cleared before the right. The B passenger was given no object and leaves no
    // entry.
    EXPECT_THAT(log, ElementsAre("p1.Destroy", "p2.Destroy"));
    EXPECT_EQ(queue.RemainingCount(), 0);
    EXPECT_THAT(queue.Passengers(), IsEmpty());
}
