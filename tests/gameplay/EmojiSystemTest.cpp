/*
 * Checks when the emoji timer fires and which passenger ShowOneEmoji picks. The timer tests feed
 * seconds to Update and count the events it sends; the selection tests call the static function on
 * a played level with their own list of records. That list carries the memory from one pick to the
 * next, so the order of the calls matters.
 */
#include "BoosterLevel.h"

#include "framework/EventManager.h"
#include "gameplay/EmojiSystem.h"
#include "gameplay/GamePlayEvent.h"
#include "level/VehiclePassengerEntity.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

class EmojiSystemTest : public BoosterLevel {
protected:
    int emojis = 0;
    // Declared after the counter it changes, so the subscription is destroyed first and the
    // handler cannot touch a dead member.
    engine::Subscription counter = EventManager::Register<GamePlayEvent::CreateOneEmoji>().Subscribe(
        [this](const GamePlayEvent::CreateOneEmoji&) { ++emojis; });
};

} // namespace

TEST_F(EmojiSystemTest, TheFirstEmojiComesAfterTenIdleSecondsAndATapRestartsTheWait) {
    EmojiSystem timer;
    timer.Update(9.9f);
    EXPECT_EQ(emojis, 0);
    timer.ResetCd(); // a tap at 9.9 s
    // Without the reset the timer would now stand at 19.8 s and have fired; with it, this is 9.9 s
    // of a new wait.
    timer.Update(9.9f);
    EXPECT_EQ(emojis, 0) << "the wait started again at the tap";
    timer.Update(0.1f);
    EXPECT_EQ(emojis, 1);
    // The next interval is drawn in [2, 5]; the scripted engine random gives its lower end.
    timer.Update(1.5f);
    EXPECT_EQ(emojis, 1);
    // 1.5 and 0.5 make the 2 seconds of the drawn interval.
    timer.Update(0.5f);
    EXPECT_EQ(emojis, 2);
}

TEST_F(EmojiSystemTest, LockedEmojiNeverShow) {
    // The timer is created after the tables are loaded again, so it runs under this unlock rule
    // from the start.
    tables["unlock"] = nlohmann::json::array({{{"Id", "emoji"}, {"UnlockType", 2}, {"UnlockValue", 1}}});
    LoadTables(tables);
    EmojiSystem timer;
    // Adds up to 100 seconds, far beyond the first wait of ten.
    for (int i = 0; i < 10; ++i)
        timer.Update(10.0f);
    EXPECT_EQ(emojis, 0);
}

TEST_F(EmojiSystemTest, TheLastTwoToShowOneAndTheVehiclesSeatingThemSitOut) {
    GamePlayVehicle& level = Play({{VehicleCategory::Vehicle10, 1}, {VehicleCategory::Vehicle10, 1}});
    VehiclePassengerQueue& lines = level.PassengerQueue();
    // Taken before parking, while this passenger is still second in line; afterwards it sits in
    // the vehicle and the line's indexes have moved.
    VehiclePassengerEntity& second = *lines.Passengers().at(1);
    Park(BoardVehicle(0), 2);
    std::vector<EmojiRecord> records;
    const auto show = [&] {
        return EmojiSystem::ShowOneEmoji(lines, level.GetParkingQueue(), records)->Id;
    };
    // The scripted random puts each seated passenger at the front and picks the front one.
    EXPECT_EQ(show(), second.Id);
    const int32_t head = lines.Passengers().at(0)->Id;
    EXPECT_EQ(show(), head) << "the vehicle seating the last one sits out";
    EXPECT_EQ(show(), lines.Passengers().at(1)->Id) << "the last two sit out";
    // The last two records are now both passengers from the line, so the vehicle takes part again
    // and its front passenger is chosen as at first.
    EXPECT_EQ(show(), second.Id);
    EXPECT_NE(show(), second.Id);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records.front().PassengerId, second.Id);
}

TEST_F(EmojiSystemTest, NobodyToChooseRecordsNothing) {
    GamePlayVehicle& level = Play({{}});
    // Nobody is parked either, so neither the lines nor the vehicles offer a passenger.
    level.PassengerQueue().Clear();
    std::vector<EmojiRecord> records;
    EXPECT_EQ(EmojiSystem::ShowOneEmoji(level.PassengerQueue(), level.GetParkingQueue(), records), nullptr);
    EXPECT_TRUE(records.empty());
}
