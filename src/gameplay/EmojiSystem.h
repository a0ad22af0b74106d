#pragma once

#include <cstdint>
#include <vector>

namespace merrowin {

class ParkingQueue;
class VehiclePassengerEntity;
class VehiclePassengerQueue;

// A passenger that has shown an emoji.
struct EmojiRecord {
    int32_t PassengerId;

    explicit EmojiRecord(int32_t passengerId) : PassengerId(passengerId) {}
};

// Makes passengers show an emoji while the player stays idle: the first after FirstDelay seconds
// without a tap, each later one after 2 to 5 idle seconds. It only asks for an emoji
// (GamePlayEvent::CreateOneEmoji); the level chooses who shows it.
class EmojiSystem {
public:
    static constexpr float FirstDelay = 10.0f;

    // Emoji are on when the player's level has unlocked them.
    EmojiSystem();

    // A tap: the idle wait starts again.
    void ResetCd() { mDt = 0; }
    void Update(float deltaTime);
    void CreateOneEmoji();

    // Chooses among the first 10 of line 1 and the passengers seated in parked vehicles (scattered
    // among them at random), leaving out the last two that showed one (and the vehicles seating them),
    // records the choice and plays its emoji. Null, with nothing recorded, when nobody can show one.
    static VehiclePassengerEntity* ShowOneEmoji(const VehiclePassengerQueue& passengerQueue,
                                                const ParkingQueue& parkingQueue,
                                                std::vector<EmojiRecord>& records);

private:
    bool mStarted = false;
    float mDt = 0;
    float mNextEmojiInterval = 0;
    bool mUnlocked;
};

} // namespace merrowin
