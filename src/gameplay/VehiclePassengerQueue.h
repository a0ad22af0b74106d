#pragma once

#include "engine/Lifetime.h"
#include "gameplay/ColorPeopleQueueGenerator.h"
#include "gameplay/DrivePath.h"
#include "gameplay/GamePlayAnimationParam.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace merrowin {

namespace engine {
class Transform;
}

class VehiclePassengerEntity;
class VehiclePassengerObject;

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

    // Passengers of one batch of moves still on their way; the batch ends when it reaches 0.
    class CountReference {
    public:
        explicit CountReference(int32_t inCount) : count(inCount) {}
        int32_t count;
    };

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
    // Returns the scene objects of every passenger still walking or standing in a line to their pool
    // and empties the lines and the colour queues.
    void Clear();

    // Scene objects and moves. tParent is the level's world parent; without one (a level with no scene)
    // nothing is created, and a passenger with no scene object arrives at once: the data side of every
    // move (places, lines, completions) is the same with or without a scene.
    //
    // Creates the scene object of every visible passenger on its place.
    void FillObjects(engine::Transform* tParent, glm::vec3 startPos, glm::vec3 startPos2);
    // Creates them on the entry cell of their line and walks them in, head first; completedCallback
    // when the last has arrived (never when both lines are empty).
    void FillObjectsWithPath(engine::Transform* tParent, glm::vec3 startPos, glm::vec3 startPos2,
                             std::function<void()> completedCallback);
    // Moves line 1 (line 2) up to its list order, creating the objects of passengers just filled in;
    // completed when all have arrived, at once for an empty line. A new shift of the line stops the
    // moves of the one before, whose completion then never runs.
    void UpdatePassengerPos(engine::Transform* tParent, glm::vec3 startPos, std::function<void()> completed);
    void UpdatePassengerPos2(engine::Transform* tParent, glm::vec3 startPos, std::function<void()> completed);
    // Empties both lines: every passenger walks out through the entry cell, tail first, and goes back
    // to its pool there; completedCallback after the last.
    void RecyclePassengersFlowPath(glm::vec3 startPos, glm::vec3 startPos2,
                                   std::function<void()> completedCallback);
    // After an undo put insertedCount (insertedCount2) passengers back at the head of line 1 (line 2):
    // moves everyone to the new place, then returns those pushed past the end of their line to the
    // front of its colour queue; completedCallback after that.
    void UnDoPassengersWithPath(glm::vec3 startPos, glm::vec3 startPos2, int32_t insertedCount,
                                int32_t insertedCount2, std::function<void()> completedCallback);
    // Every place turns a passenger the same way.
    glm::quat GetPassengerQuaternion(int32_t queueIndex) const;
    // The passenger's scene object, when it has one.
    static VehiclePassengerObject* ObjectOf(const VehiclePassengerEntity& passenger);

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
    std::vector<VehiclePassengerEntity*>& LineOf(bool isLeftQueue) {
        return isLeftQueue || !isDouble ? mPassengers : mPassengers2;
    }
    std::deque<ColorPeople>& ColorQueueOf(bool isLeftQueue) {
        return isLeftQueue || !isDouble ? mPassengerColorQueue : mPassengerColorQueue2;
    }
    // Places a line can show: the single line's, or the size of that line's layout.
    size_t CapacityOf(bool isLeftQueue) const;
    // The place passengers walk in and out by.
    int32_t EntryIndex(bool isLeftQueue) const;
    // The passenger's scene object from its pool, under the parent at the position; null, with
    // nothing linked, when there is no parent or no template.
    VehiclePassengerObject* CreateObject(VehiclePassengerEntity& passenger, engine::Transform* tParent,
                                         glm::vec3 position);
    DrivePath PathThrough(glm::vec3 startPos, const std::vector<int32_t>& indices, bool isLeftQueue) const;
    void UpdateLinePos(bool isLeftQueue, engine::Transform* tParent, glm::vec3 startPos,
                       std::function<void()> completed);
    void FillLineWithPath(bool isLeftQueue, engine::Transform* tParent, glm::vec3 startPos,
                          const std::shared_ptr<CountReference>& counter,
                          const std::function<void()>& completedCallback);
    void RecycleLineFlowPath(bool isLeftQueue, glm::vec3 startPos, const std::shared_ptr<CountReference>& counter,
                             const std::function<void()>& completedCallback);
    void UnDoLineWithPath(bool isLeftQueue, glm::vec3 startPos, int32_t insertedCount,
                          const std::shared_ptr<CountReference>& counter,
                          const std::shared_ptr<std::vector<VehiclePassengerEntity*>>& overflow,
                          const std::function<void()>& completedCallback);
    // The passengers an undo pushed past the end of their line go back to the front of its colour queue,
    // in line order.
    void RecycleQueueIndexInvalid(std::vector<VehiclePassengerEntity*>& overflow);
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
    float mPassengerSize;
    glm::quat mPassengerRotation;
    float mStepSpeed; // units per second of a line moving up
    PassengerMoveParam mMoveParam;
    PassengerMoveParam mUndoParam;
    std::vector<std::unique_ptr<VehiclePassengerEntity>> mRecords;
    // The moves' callbacks do nothing once the queue is gone.
    engine::LivenessFlag mAlive;
};

} // namespace merrowin
