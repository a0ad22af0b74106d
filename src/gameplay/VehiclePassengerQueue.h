#pragma once

#include "gameplay/ColorPeopleQueueGenerator.h"
#include "gameplay/GamePlayAnimationParam.h"

#include <cstdint>
#include <deque>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace merrowin {

class VehiclePassengerEntity;

// The passenger lines of one level: one line, or a left and a right one. Each line shows its passengers
// on a fixed grid of places, head first, and is fed from its own colour queue whenever it has room.
//
// The queue owns every passenger record it makes, for the whole level: a record stays valid after it
// leaves its line to board (the vehicle borrows it) and when an undo puts it back.
class VehiclePassengerQueue {
public:
    // Visible places of the single line; also the index of its entry cell.
    static constexpr int32_t DefaultSize = 18;

    using SpecieCounts = std::vector<std::pair<int32_t, int32_t>>; // (colour, passengers)

    // Takes the line layouts and the place spacing from the tuning values.
    explicit VehiclePassengerQueue(const GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance());
    VehiclePassengerQueue(const VehiclePassengerQueue&) = delete;
    VehiclePassengerQueue& operator=(const VehiclePassengerQueue&) = delete;
    ~VehiclePassengerQueue();

    // The level's colour queues; a non-empty second one makes two lines. Then refills.
    void Fill(std::vector<ColorPeople> colorQueue, std::vector<ColorPeople> colorQueue2);
    // Moves passengers from each colour queue into its line while the line has room, then tells whether
    // a fire-truck and an ambulance passenger are in sight.
    void AutoFill();
    // New colour queues after a shuffle; the lines start empty (their scene objects are already gone).
    // The totals and the line mode stay.
    void ShuffleFill(std::vector<ColorPeople> colorPeoples, std::vector<ColorPeople> colorPeoples2);
    // Takes the head of line 1 (true) or line 2 away; the line must not be empty.
    void PopPassenger(bool isLeftQueue);
    // Puts a record back at the head of its line (undo).
    void InsertPassenger(VehiclePassengerEntity& entity);
    void PushPassenger(int32_t specie, bool VIPSeat, int32_t BaseQueueIndex);
    void ResetPassengerIndex();
    // Returns every visible passenger's scene object and empties the lines and the colour queues.
    void Clear();

    // Index of a line whose start point is startPos, in world space.
    glm::vec3 GetWorldPos(glm::vec3 startPos, int32_t index, bool isLeftQueue) const;
    // The places a passenger walks through from the entry cell to its place.
    std::vector<int32_t> GetQueueIndexPath(int32_t queueIndex, bool isLeftQueue) const;

    const std::vector<VehiclePassengerEntity*>& Passengers() const { return mPassengers; }
    const std::vector<VehiclePassengerEntity*>& Passengers2() const { return mPassengers2; }
    const std::deque<ColorPeople>& PassengerColorQueue() const { return mPassengerColorQueue; }
    const std::deque<ColorPeople>& PassengerColorQueue2() const { return mPassengerColorQueue2; }

    // Passengers both lines had when the level's queues were handed in.
    int32_t MaxCount = 0;
    int32_t MaxCount2 = 0;
    bool isDouble = false;
    // Which line boards first when both heads want the same vehicle.
    bool isUseLeftQueue = true;

    // Passengers still waiting, in the lines or to come; those walking to a vehicle no longer count.
    int32_t RemainingCount() const { return GetTotalPassengerCount(); }
    int32_t GetTotalPassengerCount() const;
    VehiclePassengerEntity* GetFirstPassenger() const {
        return mPassengers.empty() ? nullptr : mPassengers.front();
    }
    VehiclePassengerEntity* GetFirstPassenger2() const {
        return mPassengers2.empty() ? nullptr : mPassengers2.front();
    }
    // Its place in its line, -1 when it is in none.
    int32_t GetQueueIndexByPassenger(const VehiclePassengerEntity& passengerEntity) const;
    // The unbroken run of its colour around it in its line; 0 when it is in none.
    int32_t GetSameColorNum(const VehiclePassengerEntity& passengerEntity) const;
    // The first `length` passengers of line 1 without the two excluded ids (not replaced by later ones).
    std::vector<VehiclePassengerEntity*> GetPassengersByLength(int32_t length, int32_t excludeId1,
                                                               int32_t excludeId2) const;
    std::vector<int32_t> GetPassengerSpecieInfo() const;
    std::vector<int32_t> GetPassengerSpecieInfo2() const;
    // The head of line 1 and the run of its colour from the head (0 for an empty line).
    std::pair<VehiclePassengerEntity*, int32_t> GetFirstPassengerWithCount() const;
    // Up to `count` colours of line 1 with their passengers, in order of first appearance; a full line
    // leaves its last excludeCount passengers out.
    SpecieCounts GetPassengerWithCount(int32_t count, int32_t excludeCount) const;
    // The same for both lines of a two-line level.
    std::pair<SpecieCounts, SpecieCounts> GetPassengerWithCount2(int32_t count, int32_t excludeCount) const;
    // Colours of line 1 with their passengers, parked colours counted as 0, stopping before a colour
    // that would make more than maxCount.
    std::map<int32_t, int32_t> GetPassengerInfo(int32_t maxCount,
                                                const std::vector<int32_t>& parkingSpecies) const;

    // Whether either line shows a fire-truck (ambulance) passenger; sends the matching appear or
    // disappear event either way.
    bool CheckIsHaveFireTruckPassenger() const;
    bool CheckIsHaveDoctorPassenger() const;

private:
    const std::vector<VehiclePassengerEntity*>& LineOf(bool isLeftQueue) const {
        return isLeftQueue || !isDouble ? mPassengers : mPassengers2;
    }
    // Moves passengers from the colour queue into the line up to `places`.
    void Refill(std::vector<VehiclePassengerEntity*>& line, std::deque<ColorPeople>& colorQueue,
                size_t places, bool isLeftQueue);
    bool IsSpecieInSight(int32_t specie) const;

    std::vector<VehiclePassengerEntity*> mPassengers;
    std::vector<VehiclePassengerEntity*> mPassengers2;
    std::deque<ColorPeople> mPassengerColorQueue;
    std::deque<ColorPeople> mPassengerColorQueue2;
    int32_t mMaxQueueIndexInX;
    std::vector<glm::ivec2> mFlagQueue;      // the single line: place i at cell i
    std::vector<glm::ivec2> mPositionQueue;  // line 1 of two
    std::vector<glm::ivec2> mPositionQueue2; // line 2 of two
    float mPlaceStep;                        // world distance of two neighbouring places
    std::vector<std::unique_ptr<VehiclePassengerEntity>> mRecords;
};

} // namespace merrowin
