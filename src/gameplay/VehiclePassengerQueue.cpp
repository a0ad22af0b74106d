#include "gameplay/VehiclePassengerQueue.h"

#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "level/GamePlayConstant.h"
#include "level/VehiclePassengerEntity.h"

#include <algorithm>

namespace merrowin {

namespace {

using V = GamePlayConstant::VehicleConst;

// Colours of the first `limit` passengers, up to `count` colours.
VehiclePassengerQueue::SpecieCounts CountColours(const std::vector<VehiclePassengerEntity*>& line,
                                                 int32_t count, size_t limit) {
    VehiclePassengerQueue::SpecieCounts counts;
    for (size_t i = 0; i < std::min(limit, line.size()); ++i) {
        const int32_t specie = line[i]->Specie;
        const auto found = std::ranges::find(counts, specie, &std::pair<int32_t, int32_t>::first);
        if (found != counts.end()) {
            ++found->second;
        } else {
            if (static_cast<int32_t>(counts.size()) >= count) break;
            counts.emplace_back(specie, 1);
        }
    }
    return counts;
}

// A full line leaves its last excludeCount passengers out.
size_t CountLimit(const std::vector<VehiclePassengerEntity*>& line, size_t places, int32_t excludeCount) {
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

VehiclePassengerQueue::VehiclePassengerQueue(const GamePlayAnimationParam& tuning)
    : mMaxQueueIndexInX(tuning.PassengerCountOnX), mPositionQueue(tuning.PassengerPositionList),
      mPositionQueue2(tuning.PassengerPositionList2),
      mPlaceStep(tuning.PassengerSize + tuning.PassengerOffset) {
    // Along x up to the corner, then along z: DefaultSize places and the entry cell.
    for (int32_t i = 0; i <= mMaxQueueIndexInX; ++i)
        mFlagQueue.emplace_back(i, 0);
    for (int32_t j = 1; j <= DefaultSize - mMaxQueueIndexInX; ++j)
        mFlagQueue.emplace_back(mMaxQueueIndexInX, j);
}

VehiclePassengerQueue::~VehiclePassengerQueue() = default;

void VehiclePassengerQueue::Fill(std::vector<ColorPeople> colorQueue, std::vector<ColorPeople> colorQueue2) {
    MaxCount = static_cast<int32_t>(colorQueue.size());
    MaxCount2 = static_cast<int32_t>(colorQueue2.size());
    isDouble = !colorQueue2.empty();
    mPassengerColorQueue.assign(colorQueue.begin(), colorQueue.end());
    mPassengerColorQueue2.assign(colorQueue2.begin(), colorQueue2.end());
    AutoFill();
}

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

void VehiclePassengerQueue::Refill(std::vector<VehiclePassengerEntity*>& line,
                                   std::deque<ColorPeople>& colorQueue, size_t places, bool isLeftQueue) {
    while (line.size() < places && !colorQueue.empty()) {
        const ColorPeople next = colorQueue.front();
        colorQueue.pop_front();
        auto& record = mRecords.emplace_back(std::make_unique<VehiclePassengerEntity>(
            next.Specie, static_cast<int32_t>(line.size()), next.VIPSeat, next.BaseQueueIndex));
        record->isLeftQueue = isLeftQueue;
        line.push_back(record.get());
    }
}

void VehiclePassengerQueue::ShuffleFill(std::vector<ColorPeople> colorPeoples,
                                        std::vector<ColorPeople> colorPeoples2) {
    mPassengerColorQueue.assign(colorPeoples.begin(), colorPeoples.end());
    mPassengerColorQueue2.assign(colorPeoples2.begin(), colorPeoples2.end());
    mPassengers.clear();
    mPassengers2.clear();
    AutoFill();
}

void VehiclePassengerQueue::PopPassenger(bool isLeftQueue) {
    std::vector<VehiclePassengerEntity*>& line = isLeftQueue ? mPassengers : mPassengers2;
    line.erase(line.begin());
}

void VehiclePassengerQueue::InsertPassenger(VehiclePassengerEntity& entity) {
    std::vector<VehiclePassengerEntity*>& line = !isDouble || entity.isLeftQueue ? mPassengers : mPassengers2;
    line.insert(line.begin(), &entity);
}

void VehiclePassengerQueue::PushPassenger(int32_t specie, bool VIPSeat, int32_t BaseQueueIndex) {
    mPassengerColorQueue.push_back({specie, VIPSeat, BaseQueueIndex});
}

void VehiclePassengerQueue::ResetPassengerIndex() {
    for (size_t i = 0; i < mPassengers.size(); ++i)
        mPassengers[i]->QueueIndex = static_cast<int32_t>(i);
}

void VehiclePassengerQueue::Clear() {
    for (auto* line : {&mPassengers, &mPassengers2}) {
        for (VehiclePassengerEntity* passenger : *line)
            passenger->Destroy();
        line->clear();
    }
    mPassengerColorQueue.clear();
    mPassengerColorQueue2.clear();
}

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

std::vector<int32_t> VehiclePassengerQueue::GetQueueIndexPath(int32_t queueIndex, bool isLeftQueue) const {
    if (isDouble) {
        const auto places = static_cast<int32_t>((isLeftQueue ? mPositionQueue : mPositionQueue2).size());
        return {places - 1, queueIndex};
    }
    if (queueIndex < mMaxQueueIndexInX) return {DefaultSize, mMaxQueueIndexInX, queueIndex};
    return {DefaultSize, queueIndex};
}

int32_t VehiclePassengerQueue::GetTotalPassengerCount() const {
    return static_cast<int32_t>(mPassengerColorQueue.size() + mPassengerColorQueue2.size() +
                                mPassengers.size() + mPassengers2.size());
}

int32_t VehiclePassengerQueue::GetQueueIndexByPassenger(const VehiclePassengerEntity& passengerEntity) const {
    const std::vector<VehiclePassengerEntity*>& line = LineOf(passengerEntity.isLeftQueue);
    const auto found = std::ranges::find(line, &passengerEntity);
    return found == line.end() ? -1 : static_cast<int32_t>(found - line.begin());
}

int32_t VehiclePassengerQueue::GetSameColorNum(const VehiclePassengerEntity& passengerEntity) const {
    const std::vector<VehiclePassengerEntity*>& line = LineOf(passengerEntity.isLeftQueue);
    const auto found = std::ranges::find(line, &passengerEntity);
    if (found == line.end()) return 0;
    const auto sameColour = [&](const VehiclePassengerEntity* p) {
        return p->Specie == passengerEntity.Specie;
    };
    const auto first = std::find_if_not(std::make_reverse_iterator(found), line.rend(), sameColour).base();
    const auto last = std::find_if_not(found, line.end(), sameColour);
    return static_cast<int32_t>(last - first);
}

std::vector<VehiclePassengerEntity*>
VehiclePassengerQueue::GetPassengersByLength(int32_t length, int32_t excludeId1, int32_t excludeId2) const {
    std::vector<VehiclePassengerEntity*> passengers;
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

std::pair<VehiclePassengerEntity*, int32_t> VehiclePassengerQueue::GetFirstPassengerWithCount() const {
    VehiclePassengerEntity* head = GetFirstPassenger();
    if (head == nullptr) return {nullptr, 0};
    const auto run = std::ranges::find_if(
        mPassengers, [&](const VehiclePassengerEntity* p) { return p->Specie != head->Specie; });
    return {head, static_cast<int32_t>(run - mPassengers.begin())};
}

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
        int32_t& number = info[passenger->Specie];
        if (std::ranges::find(parkingSpecies, passenger->Specie) == parkingSpecies.end()) ++number;
        if (static_cast<int32_t>(info.size()) > maxCount) {
            info.erase(passenger->Specie);
            break;
        }
    }
    return info;
}

bool VehiclePassengerQueue::IsSpecieInSight(int32_t specie) const {
    const auto ofSpecie = [&](const VehiclePassengerEntity* p) { return p->Specie == specie; };
    return std::ranges::any_of(mPassengers, ofSpecie) || std::ranges::any_of(mPassengers2, ofSpecie);
}

bool VehiclePassengerQueue::CheckIsHaveFireTruckPassenger() const {
    const bool inSight = IsSpecieInSight(V::FireStruckSpecie);
    if (inSight)
        EventManager::Send(GamePlayEvent::FireTruckPassengerAppear{});
    else
        EventManager::Send(GamePlayEvent::FireTruckPassengerDisappear{});
    return inSight;
}

bool VehiclePassengerQueue::CheckIsHaveDoctorPassenger() const {
    const bool inSight = IsSpecieInSight(V::AmbulanceSpecie);
    if (inSight)
        EventManager::Send(GamePlayEvent::AmbulancePassengerAppear{});
    else
        EventManager::Send(GamePlayEvent::AmbulancePassengerDisappear{});
    return inSight;
}

} // namespace merrowin
