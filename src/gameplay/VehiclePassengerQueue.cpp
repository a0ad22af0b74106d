/*
 * Keeps the passengers waiting in one or two lines and walks their objects in, forward, back and
 * out. Colours not yet on the board wait in deques; AutoFill turns them into entities while a line
 * has free places. The lines hold raw pointers to entities owned by mRecords, so a passenger can
 * leave its line and still be used by a walk in progress. QueueIndex is the place a passenger was
 * last given and can lag behind its position in the line until a walk renumbers it. The group
 * walks count arrivals down, and the last arrival runs the completion.
 */
#include "gameplay/VehiclePassengerQueue.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "level/BoardPools.h"
#include "level/GamePlayConstant.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"

#include <algorithm>

namespace merrowin {

namespace {

using V = GamePlayConstant::VehicleConst;

// Colours of the first `limit` passengers, up to `count` colours.
VehiclePassengerQueue::SpecieCounts CountColours(const std::vector<VehiclePassengerEntity*>& line,
                                                 int32_t count, size_t limit) {
    // A vector of pairs keeps the colours in order of first appearance, which a map keyed by
    // colour would lose.
    VehiclePassengerQueue::SpecieCounts counts;
    for (size_t i = 0; i < std::min(limit, line.size()); ++i) {
        const int32_t specie = line[i]->Specie;
        const auto found = std::ranges::find(counts, specie, &std::pair<int32_t, int32_t>::first);
        if (found != counts.end()) {
            ++found->second;
        } else {
            // Counting stops at the first colour beyond the allowed number, not merely skipping
            // it. With count 2 and colours 1 1 2 1 3 1, the result is (1, 3), (2, 1): the last 1
            // lies behind the 3 and is not counted.
            if (static_cast<int32_t>(counts.size()) >= count) break;
            counts.emplace_back(specie, 1);
        }
    }
    return counts;
}

// A full line leaves its last excludeCount passengers out.
size_t CountLimit(const std::vector<VehiclePassengerEntity*>& line, size_t places, int32_t excludeCount) {
    // Signed arithmetic lets a large excludeCount go below zero, where max turns it into 0 before
    // the cast to size_t. With 20 places and excludeCount 2, a line of 20 gives 18, but a line of
    // 19 gives 19.
    const auto size = static_cast<int32_t>(line.size());
    return static_cast<size_t>(std::max(line.size() == places ? size - excludeCount : size, 0));
}

std::vector<int32_t> Species(const std::vector<VehiclePassengerEntity*>& line) {
    std::vector<int32_t> species;
    species.reserve(line.size());
    for (const VehiclePassengerEntity* passenger : line)
        species.push_back(passenger->Specie);
    return species;
}

} // namespace

// Builds the cell layout of the single line; two-line levels use the position lists from the
// tuning instead. If the corner index is 5, place 5 lies at (5, 0) and place 6 at (5, 1). The
// layout ends up with DefaultSize + 1 cells, the last of which, index DefaultSize, is where
// passengers come in.
VehiclePassengerQueue::VehiclePassengerQueue(const GamePlayAnimationParam& tuning)
    : mMaxQueueIndexInX(tuning.PassengerCountOnX), mPositionQueue(tuning.PassengerPositionList),
      mPositionQueue2(tuning.PassengerPositionList2),
      mPlaceStep(tuning.PassengerSize + tuning.PassengerOffset), mPassengerSize(tuning.PassengerSize),
      mPassengerRotation(engine::Transform::Euler(tuning.PassengerEuler)),
      mStepSpeed(tuning.PassengerMoveForwardStepDuration), mMoveParam(tuning.passengerMoveParam),
      mUndoParam(tuning.passengerUndoParam) {
    // Along x up to the corner, then along z: DefaultSize places and the entry cell.
    for (int32_t i = 0; i <= mMaxQueueIndexInX; ++i)
        mFlagQueue.emplace_back(i, 0);
    for (int32_t j = 1; j <= DefaultSize - mMaxQueueIndexInX; ++j)
        mFlagQueue.emplace_back(mMaxQueueIndexInX, j);
}

// Defined here, where VehiclePassengerEntity is a complete type, because destroying the unique_ptr
// elements of mRecords requires it.
VehiclePassengerQueue::~VehiclePassengerQueue() = default;

// Sets up a level's queues. Whether the level has two lines is decided here by the second queue
// being non-empty, and the layout, capacity and path methods all follow that flag.
void VehiclePassengerQueue::Fill(std::vector<ColorPeople> colorQueue, std::vector<ColorPeople> colorQueue2) {
    MaxCount = static_cast<int32_t>(colorQueue.size());
    MaxCount2 = static_cast<int32_t>(colorQueue2.size());
    isDouble = !colorQueue2.empty();
    mPassengerColorQueue.assign(colorQueue.begin(), colorQueue.end());
    mPassengerColorQueue2.assign(colorQueue2.begin(), colorQueue2.end());
    AutoFill();
}

// Tops the lines up from the colour queues, creating entities only; their objects come later from
// FillObjects or one of the walks. The two checks come last because they look at the lines as
// refilled.
void VehiclePassengerQueue::AutoFill() {
    if (isDouble) {
        Refill(mPassengers, mPassengerColorQueue, mPositionQueue.size(), true);
        Refill(mPassengers2, mPassengerColorQueue2, mPositionQueue2.size(), false);
    } else {
        Refill(mPassengers, mPassengerColorQueue, DefaultSize, true);
    }
    CheckIsHaveFireTruckPassenger();
    CheckIsHaveDoctorPassenger();
}

// Moves colours from the front of the queue to the end of the line until the places are taken or
// the colours run out. A line already full is left as it is.
void VehiclePassengerQueue::Refill(std::vector<VehiclePassengerEntity*>& line,
                                   std::deque<ColorPeople>& colorQueue, size_t places, bool isLeftQueue) {
    while (line.size() < places && !colorQueue.empty()) {
        const ColorPeople next = colorQueue.front();
        colorQueue.pop_front();
        // Each entity has its own heap allocation, so the pointers in the lines survive when
        // mRecords grows. Its QueueIndex is the line's size before it joins: behind three
        // passengers it gets 3.
        auto& record = mRecords.emplace_back(std::make_unique<VehiclePassengerEntity>(
            next.Specie, static_cast<int32_t>(line.size()), next.VIPSeat, next.BaseQueueIndex));
        record->isLeftQueue = isLeftQueue;
        line.push_back(record.get());
    }
}

// Replaces both the waiting colours and the lines. MaxCount, MaxCount2 and isDouble keep the
// values from Fill, so a two-line level stays one even if the second queue passed here is empty.
// Clearing the lines drops pointers only; it destroys no passenger objects, so those must have
// been recycled before.
void VehiclePassengerQueue::ShuffleFill(std::vector<ColorPeople> colorPeoples,
                                        std::vector<ColorPeople> colorPeoples2) {
    mPassengerColorQueue.assign(colorPeoples.begin(), colorPeoples.end());
    mPassengerColorQueue2.assign(colorPeoples2.begin(), colorPeoples2.end());
    mPassengers.clear();
    mPassengers2.clear();
    AutoFill();
}

// Takes the front passenger out of the line without destroying it: the record stays in mRecords
// and can be put back by InsertPassenger. The line must not be empty, since erasing at begin() of
// an empty vector is undefined.
void VehiclePassengerQueue::PopPassenger(bool isLeftQueue) {
    std::vector<VehiclePassengerEntity*>& line = isLeftQueue ? mPassengers : mPassengers2;
    line.erase(line.begin());
}

// Puts a passenger back at the head. In a single-line level it goes to the first line whatever its
// isLeftQueue says. Its QueueIndex is not changed here; UnDoPassengersWithPath renumbers the line.
void VehiclePassengerQueue::InsertPassenger(VehiclePassengerEntity& entity) {
    std::vector<VehiclePassengerEntity*>& line = !isDouble || entity.isLeftQueue ? mPassengers : mPassengers2;
    line.insert(line.begin(), &entity);
}

// Adds a colour behind those still waiting for the first line; it becomes a passenger only once a
// refill reaches it.
void VehiclePassengerQueue::PushPassenger(int32_t specie, bool VIPSeat, int32_t BaseQueueIndex) {
    mPassengerColorQueue.push_back({specie, VIPSeat, BaseQueueIndex});
}

// Brings QueueIndex of the first line back into step with the order in the vector, without moving
// any object.
void VehiclePassengerQueue::ResetPassengerIndex() {
    for (size_t i = 0; i < mPassengers.size(); ++i)
        mPassengers[i]->QueueIndex = static_cast<int32_t>(i);
}

void VehiclePassengerQueue::Clear() {
    // Not only the lines: a passenger walking to a vehicle is in none, and its object goes back too.
    // Seated passengers have already gone with their vehicles; Destroy is a no-op for them.
    for (const auto& record : mRecords)
        record->Destroy();
    mPassengers.clear();
    mPassengers2.clear();
    mPassengerColorQueue.clear();
    mPassengerColorQueue2.clear();
}

// Turns a place index into a world position: the cell from the layout in use, scaled by mPlaceStep
// (passenger size plus offset), added to the start of the line. Height stays that of startPos.
glm::vec3 VehiclePassengerQueue::GetWorldPos(glm::vec3 startPos, int32_t index, bool isLeftQueue) const {
    const std::vector<glm::ivec2>& layout = !isDouble     ? mFlagQueue
                                            : isLeftQueue ? mPositionQueue
                                                          : mPositionQueue2;
    glm::ivec2 cell{0, 0};
    if (index >= 0 && static_cast<size_t>(index) < layout.size()) {
        cell = layout[static_cast<size_t>(index)];
    } else if (!layout.empty()) {
        // Past the end: a two-line level keeps the last cell; the single line runs on along z.
        cell = layout.back();
        if (!isDouble) cell.y += index - mMaxQueueIndexInX + 1;
    }
    return startPos +
           glm::vec3(mPlaceStep * static_cast<float>(cell.x), 0.0f, mPlaceStep * static_cast<float>(cell.y));
}

// Lists the places a passenger walks through from the entry to its own; RecycleLineFlowPath
// reverses the list for the way out. In the single line with the corner at 5, place 3 gives
// {DefaultSize, 5, 3}, so the walk bends at the corner rather than cutting across, while place 8
// lies before the bend and gives {DefaultSize, 8}.
std::vector<int32_t> VehiclePassengerQueue::GetQueueIndexPath(int32_t queueIndex, bool isLeftQueue) const {
    if (isDouble) {
        const auto places = static_cast<int32_t>((isLeftQueue ? mPositionQueue : mPositionQueue2).size());
        return {places - 1, queueIndex};
    }
    if (queueIndex < mMaxQueueIndexInX) return {DefaultSize, mMaxQueueIndexInX, queueIndex};
    return {DefaultSize, queueIndex};
}

size_t VehiclePassengerQueue::CapacityOf(bool isLeftQueue) const {
    if (!isDouble) return DefaultSize;
    return (isLeftQueue ? mPositionQueue : mPositionQueue2).size();
}

// The single line has an extra cell behind its last place for coming in, whereas in a two-line
// level the last place itself is the entry. Hence DefaultSize in one case and capacity - 1 in the
// other.
int32_t VehiclePassengerQueue::EntryIndex(bool isLeftQueue) const {
    return isDouble ? static_cast<int32_t>(CapacityOf(isLeftQueue)) - 1 : DefaultSize;
}

// The index is ignored: passengers face the same way at every place, before and after the corner.
glm::quat VehiclePassengerQueue::GetPassengerQuaternion(int32_t) const {
    return mPassengerRotation;
}

// Null both for a passenger without an object and for an object of another type; the walks then
// treat the passenger as having arrived.
VehiclePassengerObject* VehiclePassengerQueue::ObjectOf(const VehiclePassengerEntity& passenger) {
    return dynamic_cast<VehiclePassengerObject*>(passenger.PassengerObject);
}

// Takes an object from the pool and dresses it for this passenger. Returns null without a parent
// or when the pool yields nothing, so callers have to be ready for a passenger without an object.
VehiclePassengerObject* VehiclePassengerQueue::CreateObject(VehiclePassengerEntity& passenger,
                                                            engine::Transform* tParent, glm::vec3 position) {
    if (!tParent) return nullptr;
    auto* object = BoardPools::TakeComponent<VehiclePassengerObject>(passenger.GetResPath(),
                                                                     VehiclePassengerObject::POOL_CAPACITY);
    if (!object) return nullptr;
    engine::Transform& t = object->GetTransform();
    // The parent is set before position and rotation, which are then given in world terms whatever
    // the parent's own transform is.
    t.SetParent(tParent);
    t.SetPosition(position);
    t.SetLocalScale(glm::vec3(mPassengerSize));
    t.SetRotation(GetPassengerQuaternion(passenger.QueueIndex));
    passenger.FillObject(object);
    object->Generated();
    return object;
}

// Converts place indices to world-space nodes, which lets the ways in, out and back share the same
// path building.
DrivePath VehiclePassengerQueue::PathThrough(glm::vec3 startPos, const std::vector<int32_t>& indices,
                                             bool isLeftQueue) const {
    std::vector<PathNode> nodes;
    nodes.reserve(indices.size());
    for (int32_t index : indices)
        nodes.emplace_back(GetWorldPos(startPos, index, isLeftQueue), 0.0f);
    return DrivePath(std::move(nodes));
}

// Puts the objects straight at their places without a walk. In a single-line level the second line
// is empty, so its pass does nothing.
void VehiclePassengerQueue::FillObjects(engine::Transform* tParent, glm::vec3 startPos, glm::vec3 startPos2) {
    for (const bool left : {true, false}) {
        const glm::vec3 start = left ? startPos : startPos2;
        for (VehiclePassengerEntity* passenger : left ? mPassengers : mPassengers2)
            CreateObject(*passenger, tParent, GetWorldPos(start, passenger->QueueIndex, left));
    }
}

void VehiclePassengerQueue::UpdatePassengerPos(engine::Transform* tParent, glm::vec3 startPos,
                                               std::function<void()> completed) {
    UpdateLinePos(true, tParent, startPos, std::move(completed));
}

void VehiclePassengerQueue::UpdatePassengerPos2(engine::Transform* tParent, glm::vec3 startPos,
                                                std::function<void()> completed) {
    UpdateLinePos(false, tParent, startPos, std::move(completed));
}

// Closes the gaps in one line: each passenger takes its position in the vector as its new
// QueueIndex and walks there in a straight line.
void VehiclePassengerQueue::UpdateLinePos(bool isLeftQueue, engine::Transform* tParent, glm::vec3 startPos,
                                          std::function<void()> completed) {
    std::vector<VehiclePassengerEntity*>& line = isLeftQueue ? mPassengers : mPassengers2;
    // Without passengers there would be no arrival to run the completion, so it is called at once.
    if (line.empty()) {
        if (completed) completed();
        return;
    }
    // Set to the full line size before any walk starts, so that passengers arriving immediately
    // can't bring the count to zero early.
    auto counter = std::make_shared<CountReference>(static_cast<int32_t>(line.size()));
    auto done = std::make_shared<std::function<void()>>(std::move(completed));
    // Also called with null for a passenger that has no object, so that one missing object doesn't
    // hold up the completion.
    const auto arrive = [counter, done](VehiclePassengerObject* object) {
        --counter->count;
        if (object) {
            object->ChangeToIdle(false);
            object->moveHandle = {};
        }
        if (counter->count == 0 && *done) (*done)();
    };
    // The line may change under a completion (a new shift, a boarding): walk a copy.
    const std::vector<VehiclePassengerEntity*> passengers = line;
    for (size_t k = 0; k < passengers.size(); ++k) {
        VehiclePassengerEntity& passenger = *passengers[k];
        VehiclePassengerObject* object = ObjectOf(passenger);
        // Uses the old QueueIndex on purpose: a missing object appears at the place the passenger
        // had so far, and the index is renewed only afterwards.
        if (!object)
            object = CreateObject(passenger, tParent, GetWorldPos(startPos, passenger.QueueIndex, isLeftQueue));
        passenger.QueueIndex = static_cast<int32_t>(k);
        if (!object) {
            arrive(nullptr);
            continue;
        }
        engine::Transform& t = object->GetTransform();
        t.SetRotation(GetPassengerQuaternion(passenger.QueueIndex));
        object->ChangeToWalk();
        // An earlier step may still be running; it is killed so that two tweens don't move the
        // same transform. The new one sets out from wherever the object stands.
        object->moveHandle.Kill();
        // The tween is speed-based, so mStepSpeed acts as a speed and a passenger moving up three
        // places walks longer than one moving up a single place.
        object->moveHandle = engine::Tweens::Move(t, GetWorldPos(startPos, passenger.QueueIndex, isLeftQueue),
                                                  mStepSpeed)
                                 .SetSpeedBased()
                                 .SetEase(engine::Ease::Linear)
                                 .OnComplete(mAlive.Token().Guard([arrive, object] { arrive(object); }));
    }
}

// Walks both lines in from their entries. One counter covers both lines and is set before either
// starts; with separate counts, a first line that finished at once would run the callback while
// the second was still walking. The callback comes from the last arrival, so it needs at least one
// passenger.
void VehiclePassengerQueue::FillObjectsWithPath(engine::Transform* tParent, glm::vec3 startPos,
                                                glm::vec3 startPos2, std::function<void()> completedCallback) {
    auto counter = std::make_shared<CountReference>(static_cast<int32_t>(mPassengers.size() + mPassengers2.size()));
    FillLineWithPath(true, tParent, startPos, counter, completedCallback);
    FillLineWithPath(false, tParent, startPos2, counter, completedCallback);
}

void VehiclePassengerQueue::FillLineWithPath(bool isLeftQueue, engine::Transform* tParent, glm::vec3 startPos,
                                             const std::shared_ptr<CountReference>& counter,
                                             const std::function<void()>& completedCallback) {
    const std::vector<VehiclePassengerEntity*> passengers = isLeftQueue ? mPassengers : mPassengers2;
    // Time a passenger needs to walk its own length, so the next one doesn't start inside it. With
    // size 0.5, speed 2 and delay 0.05 the gap is 0.25, and the passenger at k = 2 starts after
    // 0.6. A speed of 0 or less gives no gap instead of a division by zero.
    const float gap = mMoveParam.speed > 0 ? mPassengerSize / mMoveParam.speed : 0.0f;
    for (size_t k = 0; k < passengers.size(); ++k) {
        VehiclePassengerEntity& passenger = *passengers[k];
        const glm::vec3 entry = GetWorldPos(startPos, EntryIndex(isLeftQueue), isLeftQueue);
        VehiclePassengerObject* object = ObjectOf(passenger);
        // A passenger that already has an object is moved back to the entry and walks in again;
        // the others get a new object there.
        if (object)
            object->GetTransform().SetPosition(entry);
        else
            object = CreateObject(passenger, tParent, entry);
        // Holding a reference to the passenger is possible because its record stays in mRecords
        // even if it leaves the line during the walk.
        const auto arrive = [this, counter, completedCallback, object, &passenger] {
            if (object) {
                object->GetTransform().SetRotation(GetPassengerQuaternion(passenger.QueueIndex));
                object->ChangeToIdle(false);
            }
            if (--counter->count == 0 && completedCallback) completedCallback();
        };
        if (!object) {
            arrive();
            continue;
        }
        object->ChangeToWalk();
        object->RunPath(PathThrough(startPos, GetQueueIndexPath(passenger.QueueIndex, isLeftQueue), isLeftQueue),
                        mMoveParam.speed, static_cast<float>(k) * (gap + mMoveParam.delay),
                        mAlive.Token().Guard(arrive), nullptr);
    }
}

// Sends both lines back to their entries, with one counter for the two. The lines are already
// empty when this returns, while the objects are still walking; wait for the callback before
// refilling if the old passengers must be gone. As with the walk in, at least one passenger is
// needed for it to come.
void VehiclePassengerQueue::RecyclePassengersFlowPath(glm::vec3 startPos, glm::vec3 startPos2,
                                                      std::function<void()> completedCallback) {
    auto counter = std::make_shared<CountReference>(static_cast<int32_t>(mPassengers.size() + mPassengers2.size()));
    RecycleLineFlowPath(true, startPos, counter, completedCallback);
    RecycleLineFlowPath(false, startPos2, counter, completedCallback);
}

void VehiclePassengerQueue::RecycleLineFlowPath(bool isLeftQueue, glm::vec3 startPos,
                                                const std::shared_ptr<CountReference>& counter,
                                                const std::function<void()>& completedCallback) {
    std::vector<VehiclePassengerEntity*>& line = isLeftQueue ? mPassengers : mPassengers2;
    const size_t n = line.size();
    // Runs from the tail, so line[k] is always the last element and pop_back removes exactly that
    // passenger. The test before the decrement lets the unsigned k stop at 0 without wrapping.
    for (size_t k = n; k-- > 0;) {
        VehiclePassengerEntity& passenger = *line[k];
        line.pop_back();
        // The object is given back only at the end of the walk; a passenger without one is
        // destroyed at once and counted.
        const auto arrive = [counter, completedCallback, &passenger] {
            passenger.Destroy();
            if (--counter->count == 0 && completedCallback) completedCallback();
        };
        VehiclePassengerObject* object = ObjectOf(passenger);
        if (!object) {
            arrive();
            continue;
        }
        std::vector<int32_t> indices = GetQueueIndexPath(passenger.QueueIndex, isLeftQueue);
        std::reverse(indices.begin(), indices.end());
        object->AttachWalkSmokeVfx();
        object->RecycleEmojiVfx();
        // Those nearest the entry leave first, keeping the way clear. With three passengers and a
        // delay of 0.1, k = 2 starts at 0, k = 1 at 0.1 and k = 0 at 0.2.
        object->RunPath(PathThrough(startPos, indices, isLeftQueue), mMoveParam.speed,
                        mMoveParam.delay * static_cast<float>(n - 1 - k), mAlive.Token().Guard(arrive),
                        mAlive.Token().Guard([object] { object->ChangeToWalk(); }));
    }
}

// Plays the return of passengers to the heads of the lines. They must already have been inserted
// there, insertedCount in the first line and insertedCount2 in the second, as these numbers
// separate those coming back from those making room. Passengers pushed beyond the capacity are
// collected in overflow from both lines.
void VehiclePassengerQueue::UnDoPassengersWithPath(glm::vec3 startPos, glm::vec3 startPos2, int32_t insertedCount,
                                                   int32_t insertedCount2, std::function<void()> completedCallback) {
    auto counter = std::make_shared<CountReference>(static_cast<int32_t>(mPassengers.size() + mPassengers2.size()));
    auto overflow = std::make_shared<std::vector<VehiclePassengerEntity*>>();
    UnDoLineWithPath(true, startPos, insertedCount, counter, overflow, completedCallback);
    UnDoLineWithPath(false, startPos2, insertedCount2, counter, overflow, completedCallback);
}

void VehiclePassengerQueue::UnDoLineWithPath(bool isLeftQueue, glm::vec3 startPos, int32_t insertedCount,
                                             const std::shared_ptr<CountReference>& counter,
                                             const std::shared_ptr<std::vector<VehiclePassengerEntity*>>& overflow,
                                             const std::function<void()>& completedCallback) {
    const size_t capacity = CapacityOf(isLeftQueue);
    // Overflowing passengers are removed only after everyone has arrived, so the lines don't
    // change while others are still walking, and the callback sees lines that fit their places
    // again.
    const auto finish = [this, counter, overflow, completedCallback] {
        if (--counter->count != 0) return;
        RecycleQueueIndexInvalid(*overflow);
        if (completedCallback) completedCallback();
    };
    const std::vector<VehiclePassengerEntity*> passengers = isLeftQueue ? mPassengers : mPassengers2;
    for (size_t k = passengers.size(); k-- > 0;) {
        VehiclePassengerEntity& passenger = *passengers[k];
        VehiclePassengerObject* object = ObjectOf(passenger);
        const auto index = static_cast<int32_t>(k);
        // The first insertedCount passengers are the returning ones: they come from outside the
        // line and walk straight to their places, while the rest shift back along the line.
        if (index < insertedCount) {
            passenger.QueueIndex = index;
            const auto arrive = [this, finish, object, &passenger] {
                if (object) {
                    object->ChangeToIdle(false);
                    object->moveHandle = {};
                    object->UpdateShow();
                    object->GetTransform().SetRotation(GetPassengerQuaternion(passenger.QueueIndex));
                }
                finish();
            };
            if (!object) {
                arrive();
                continue;
            }
            engine::Transform& t = object->GetTransform();
            object->ChangeToWalk();
            // Stops whatever tween still runs on the transform, such as a walk towards a vehicle,
            // and not just the one remembered in moveHandle.
            engine::Tweens::Kill(&t);
            object->moveHandle.Kill();
            object->moveHandle = engine::Tweens::Move(t, GetWorldPos(startPos, index, isLeftQueue), mStepSpeed)
                                     .SetSpeedBased()
                                     .SetEase(engine::Ease::Linear)
                                     .OnComplete(mAlive.Token().Guard(arrive));
            continue;
        }
        // The old place has to be kept before it is overwritten: the corner test below compares
        // the two.
        const int32_t oldIndex = passenger.QueueIndex;
        passenger.QueueIndex = index;
        const auto arrive = [this, finish, object, overflow, capacity, &passenger] {
            if (object) {
                object->GetTransform().SetRotation(GetPassengerQuaternion(passenger.QueueIndex));
                object->ChangeToIdle(false);
                object->UpdateShow();
            }
            // Valid places run from 0 to capacity - 1. With a capacity of 20 and two passengers
            // returned to a full line, the ones now at 20 and 21 overflow.
            if (static_cast<size_t>(passenger.QueueIndex) >= capacity) overflow->push_back(&passenger);
            finish();
        };
        if (!object) {
            arrive();
            continue;
        }
        // A passenger moved from before the corner of the single line to past it turns there.
        std::vector<int32_t> indices{index};
        if (!isDouble && index > mMaxQueueIndexInX && oldIndex < mMaxQueueIndexInX)
            indices.insert(indices.begin(), mMaxQueueIndexInX);
        // The path begins where the object really is, not at its old place, so a passenger caught
        // in mid-step doesn't jump. For a move from place 3 to 7 with the corner at 5, it runs:
        // current position, 5, 7.
        std::vector<PathNode> nodes{PathNode(object->GetTransform().Position(), 0.0f)};
        for (const PathNode& node : PathThrough(startPos, indices, isLeftQueue).Path)
            nodes.push_back(node);
        object->RecycleEmojiVfx();
        object->ChangeToWalk();
        // Ends a path still being walked before the new one starts, so that one object doesn't
        // follow two.
        object->StopRunPath();
        object->RunPath(DrivePath(std::move(nodes)), mUndoParam.speed, 0.0f, mAlive.Token().Guard(arrive), nullptr);
    }
}

// Turns passengers without a place back into waiting colours at the front of their queue, to be
// the next ones refilled. Sorting and then walking backwards keeps their order: for places 20, 21
// and 22, pushing 22, 21, 20 to the front leaves 20 first. Only colour, VIP seat and base index
// are kept; a later refill creates a new entity.
void VehiclePassengerQueue::RecycleQueueIndexInvalid(std::vector<VehiclePassengerEntity*>& overflow) {
    std::stable_sort(overflow.begin(), overflow.end(),
                     [](const auto* a, const auto* b) { return a->QueueIndex < b->QueueIndex; });
    for (auto it = overflow.rbegin(); it != overflow.rend(); ++it) {
        VehiclePassengerEntity& passenger = **it;
        std::vector<VehiclePassengerEntity*>& line = LineOf(passenger.isLeftQueue);
        std::erase(line, &passenger);
        ColorQueueOf(passenger.isLeftQueue)
            .push_front({passenger.Specie, passenger.VIPSeat, passenger.BaseQueueIndex});
        passenger.Destroy();
    }
    overflow.clear();
}

// Counts passengers still to board: colours waiting and passengers in line. Those already popped,
// on their way to a vehicle, are not included.
int32_t VehiclePassengerQueue::GetTotalPassengerCount() const {
    return static_cast<int32_t>(mPassengerColorQueue.size() + mPassengerColorQueue2.size() +
                                mPassengers.size() + mPassengers2.size());
}

// Gives the actual position in the line, which can differ from the QueueIndex field until the line
// is renumbered, or -1 if the passenger is no longer in it.
int32_t VehiclePassengerQueue::GetQueueIndexByPassenger(const VehiclePassengerEntity& passengerEntity) const {
    const std::vector<VehiclePassengerEntity*>& line = LineOf(passengerEntity.isLeftQueue);
    const auto found = std::ranges::find(line, &passengerEntity);
    return found == line.end() ? -1 : static_cast<int32_t>(found - line.begin());
}

// Length of the unbroken run of one colour around the passenger, itself included; 0 if it isn't in
// its line.
int32_t VehiclePassengerQueue::GetSameColorNum(const VehiclePassengerEntity& passengerEntity) const {
    const std::vector<VehiclePassengerEntity*>& line = LineOf(passengerEntity.isLeftQueue);
    const auto found = std::ranges::find(line, &passengerEntity);
    if (found == line.end()) return 0;
    const auto sameColour = [&](const VehiclePassengerEntity* p) {
        return p->Specie == passengerEntity.Specie;
    };
    // Searches backwards from the passenger for the first other colour; base() then points just
    // behind it, at the start of the run. For colours 1 2 2 2 1 and the passenger at index 2,
    // first is 1 and last is 4, giving 3.
    const auto first = std::find_if_not(std::make_reverse_iterator(found), line.rend(), sameColour).base();
    const auto last = std::find_if_not(found, line.end(), sameColour);
    return static_cast<int32_t>(last - first);
}

std::vector<VehiclePassengerEntity*>
VehiclePassengerQueue::GetPassengersByLength(int32_t length, int32_t excludeId1, int32_t excludeId2) const {
    std::vector<VehiclePassengerEntity*> passengers;
    // A negative length counts as 0 and a length beyond the line as the whole line. Excluded
    // passengers are not replaced by later ones: length 4 with one of them excluded returns three.
    // Only the first line is read.
    const size_t count = std::min(static_cast<size_t>(std::max(length, 0)), mPassengers.size());
    for (size_t i = 0; i < count; ++i)
        if (mPassengers[i]->Id != excludeId1 && mPassengers[i]->Id != excludeId2)
            passengers.push_back(mPassengers[i]);
    return passengers;
}

std::vector<int32_t> VehiclePassengerQueue::GetPassengerSpecieInfo() const {
    return Species(mPassengers);
}

std::vector<int32_t> VehiclePassengerQueue::GetPassengerSpecieInfo2() const {
    return Species(mPassengers2);
}

// The head of the first line with the length of its colour run: colours 3 3 1 3 give a count of 2,
// as the last 3 stands behind another colour. An empty line gives null and 0.
std::pair<VehiclePassengerEntity*, int32_t> VehiclePassengerQueue::GetFirstPassengerWithCount() const {
    VehiclePassengerEntity* head = GetFirstPassenger();
    if (head == nullptr) return {nullptr, 0};
    const auto run = std::ranges::find_if(
        mPassengers, [&](const VehiclePassengerEntity* p) { return p->Specie != head->Specie; });
    return {head, static_cast<int32_t>(run - mPassengers.begin())};
}

// For the single line, which is full at DefaultSize; the two-line variant below measures each line
// against its own position list and counts its colours separately.
VehiclePassengerQueue::SpecieCounts VehiclePassengerQueue::GetPassengerWithCount(int32_t count,
                                                                                 int32_t excludeCount) const {
    return CountColours(mPassengers, count, CountLimit(mPassengers, DefaultSize, excludeCount));
}

std::pair<VehiclePassengerQueue::SpecieCounts, VehiclePassengerQueue::SpecieCounts>
VehiclePassengerQueue::GetPassengerWithCount2(int32_t count, int32_t excludeCount) const {
    return {
        CountColours(mPassengers, count, CountLimit(mPassengers, mPositionQueue.size(), excludeCount)),
        CountColours(mPassengers2, count, CountLimit(mPassengers2, mPositionQueue2.size(), excludeCount))};
}

std::map<int32_t, int32_t>
VehiclePassengerQueue::GetPassengerInfo(int32_t maxCount, const std::vector<int32_t>& parkingSpecies) const {
    std::map<int32_t, int32_t> info;
    for (const VehiclePassengerEntity* passenger : mPassengers) {
        // The lookup creates an entry even for a colour that is already parked. Such a colour
        // stays at 0 but still counts towards maxCount.
        int32_t& number = info[passenger->Specie];
        if (std::ranges::find(parkingSpecies, passenger->Specie) == parkingSpecies.end()) ++number;
        // Only a newly added colour can exceed the limit, so the entry erased is the one just
        // created. With maxCount 2, colour 1 parked and a line of 1 2 2 3 2, the result is 1 with
        // 0 and 2 with 2; the 3 ends the scan.
        if (static_cast<int32_t>(info.size()) > maxCount) {
            info.erase(passenger->Specie);
            break;
        }
    }
    return info;
}

// Looks at the passengers in both lines only; colours still waiting in the queues are not in
// sight.
bool VehiclePassengerQueue::IsSpecieInSight(int32_t specie) const {
    const auto ofSpecie = [&](const VehiclePassengerEntity* p) { return p->Specie == specie; };
    return std::ranges::any_of(mPassengers, ofSpecie) || std::ranges::any_of(mPassengers2, ofSpecie);
}

// Sends one of the two events on every call, not just on a change, and AutoFill calls it after
// each refill. Listeners must therefore cope with the same state being reported repeatedly.
bool VehiclePassengerQueue::CheckIsHaveFireTruckPassenger() const {
    const bool inSight = IsSpecieInSight(V::FireStruckSpecie);
    if (inSight)
        EventManager::Send(GamePlayEvent::FireTruckPassengerAppear{});
    else
        EventManager::Send(GamePlayEvent::FireTruckPassengerDisappear{});
    return inSight;
}

// Works like the fire truck check, with the same repeated reporting, for the ambulance colour.
bool VehiclePassengerQueue::CheckIsHaveDoctorPassenger() const {
    const bool inSight = IsSpecieInSight(V::AmbulanceSpecie);
    if (inSight)
        EventManager::Send(GamePlayEvent::AmbulancePassengerAppear{});
    else
        EventManager::Send(GamePlayEvent::AmbulancePassengerDisappear{});
    return inSight;
}

} // namespace merrowin
