/*
 * Turns a level's vehicles and their colours into the order in which coloured passengers queue.
 * Generator opens the vehicles in waves, splits the seats of each into groups of one colour, mixes
 * the groups still waiting and seats them until a vehicle fills, which makes room for the next
 * wave. Seating a group appends its passengers to ColorPeopleQueue, which must end with one
 * passenger per seat. That queue may then be dealt out to two lines, and
 * DIYColorPeopleQueueGenerator can reorder the finished lines. The lines are appended to and not
 * cleared first, so each run needs a fresh object.
 */
#include "gameplay/ColorPeopleQueueGenerator.h"

#include "framework/FixedSeedRandom.h"
#include "gameplay/LevelConfigError.h"
#include "level/LevelCounts.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace merrowin {

namespace {

constexpr const char* BAND_ERROR = "cannot find weight by car index";

// Row of QueueSplitWeights for a vehicle size.
size_t SplitRow(VehicleCategory category) {
    // The subtraction is unsigned: a category numbered below Vehicle4 wraps to a huge row, which
    // the size check in OpenVehicles turns into an error.
    return static_cast<size_t>(category) - static_cast<size_t>(VehicleCategory::Vehicle4);
}

bool HasPositiveWeight(const std::vector<int32_t>& weights) {
    return std::ranges::any_of(weights, [](int32_t w) { return w > 0; });
}

int32_t Sum(const std::vector<int32_t>& weights) {
    return std::accumulate(weights.begin(), weights.end(), 0);
}

} // namespace

// Each key of mNumGroup is a seat count and each row one way to split it, such as 1 + 1 + 2 for 4
// seats. The split weights select a row by its position, so reordering rows changes what a level's
// weights mean. Colours pair with vehicles by index once other cells are dropped, hence the size
// check.
ColorPeopleQueueGenerator::ColorPeopleQueueGenerator(std::span<const LevelCell> vehicleQueue,
                                                     std::vector<int32_t> colorQueue)
    : mNumGroup{{4, {{1, 3}, {2, 2}, {1, 1, 2}}},
                {6, {{1, 5}, {2, 4}, {3, 3}, {1, 1, 4}, {1, 2, 3}, {2, 2, 2}}},
                {10,
                 {{1, 9},
                  {2, 8},
                  {3, 7},
                  {4, 6},
                  {5, 5},
                  {1, 1, 8},
                  {1, 2, 7},
                  {1, 3, 6},
                  {1, 4, 5},
                  {2, 2, 6},
                  {2, 3, 5},
                  {2, 4, 4},
                  {3, 3, 4}}}},
      mColorQueue(std::move(colorQueue)) {
    for (const LevelCell& cell : vehicleQueue)
        if (IsVehicle(cell.category)) mVehicleQueue.push_back(cell);
    if (mVehicleQueue.size() != mColorQueue.size())
        throw LevelConfigError("vehicle count is not equal color queue count");
}

void ColorPeopleQueueGenerator::Generator(const Tab_Levelconfig& levelConfig) {
    mRowId = levelConfig.Id;
    mCarNumShuffle = ParseLevelRowItemList(levelConfig.CarNumShuffle, "CarNumShuffle", mRowId);
    mDoubleQueueWeight = ParseLevelRowItemList(levelConfig.DoubleQueueWeights, "DoubleQueueWeights", mRowId);
    const auto splits = ParseLevelRowItemList(levelConfig.QueueSplitWeights, "QueueSplitWeights", mRowId);
    const auto rearrange =
        ParseLevelRowItemList(levelConfig.QueueRearrangeWeights, "QueueRearrangeWeights", mRowId);
    if (std::ranges::any_of(rearrange, [](const auto& pair) { return pair.size() < 2; }))
        throw LevelConfigError::InRow("QueueRearrangeWeights needs [threshold, mix] pairs", mRowId);

    const auto vehicleCount = static_cast<int32_t>(mVehicleQueue.size());
    int32_t carIndex = 0;
    int32_t openTarget = 0;
    int32_t wave = 0;
    std::vector<VehicleGroup> pending;
    while (carIndex < vehicleCount) {
        std::vector<int32_t> weights = GetCarNumShuffleWeight(carIndex);
        // A band that can never open a vehicle would repeat this wave for ever.
        if (!HasPositiveWeight(weights))
            throw LevelConfigError::InRow("CarNumShuffle band without a positive weight", mRowId);
        // Zeroing the first openTarget - 2 weights keeps the number of vehicles to add from going
        // negative. With openTarget 4, indices 0 and 1 are ruled out, so the lowest target is 3
        // and the lowest add is 3 - 4 + 1 = 0.
        if (openTarget >= 3) {
            if (weights.size() < static_cast<size_t>(openTarget - 2))
                throw LevelConfigError::InRow("CarNumShuffle band shorter than the vehicles still open",
                                              mRowId);
            std::fill_n(weights.begin(), openTarget - 2, 0);
        }
        const int32_t target = FixedSeedRandom::GetFixedRandomWithWeight(weights) + 1;
        // Reached when the zeroing left no positive weight and the draw gave -1. Nothing opens in
        // this pass, and the target drops by one for the vehicle that the previous Assign filled.
        if (target < 1) {
            openTarget = std::max(openTarget - 1, 0);
        } else {
            // The extra 1 replaces the vehicle that the previous Assign filled and removed; before
            // the first wave there is none. Going from 3 open to a target of 4 adds 4 - 3 + 1 = 2.
            int32_t add = target - openTarget + (openTarget > 0 ? 1 : 0);
            const int32_t left = vehicleCount - carIndex;
            if (add > left) {
                add = left;
                openTarget = left + openTarget;
            } else {
                openTarget = target;
            }
            const auto empty = std::ranges::count_if(mVehicles, [](const auto& slot) { return !slot; });
            if (add > empty) throw LevelConfigError("add vehicle count is greater than empty vehicle !");
            mTempeList.clear();
            ++wave;
            OpenVehicles(carIndex, add, wave, splits);
            pending.insert(pending.end(), mTempeList.begin(), mTempeList.end());

            const float opened = static_cast<float>(carIndex) * 100 / static_cast<float>(vehicleCount);
            int32_t mix = 0;
            // The last pair whose threshold is at least the percentage opened before this wave
            // wins, so the order of the pairs matters. With [100, 20] then [50, 80], 30 percent
            // gives mix 80 and 60 percent gives 20; with no match the mix stays 0.
            for (const auto& pair : rearrange)
                if (static_cast<float>(pair[0]) >= opened) mix = pair[1];
            pending = Rearrange(pending, mix);
            carIndex += add;
        }
        // carIndex already includes this wave, so the last wave seats every remaining group
        // instead of stopping at the first full vehicle.
        Assign(pending, carIndex < vehicleCount);
    }

    const int32_t seats =
        std::accumulate(mVehicleQueue.begin(), mVehicleQueue.end(), 0,
                        [](int32_t sum, const LevelCell& cell) { return sum + GetSeatCount(cell.category); });
    if (static_cast<int32_t>(ColorPeopleQueue.size()) != seats)
        throw LevelConfigError("generator error : people count is " +
                               std::to_string(ColorPeopleQueue.size()) + ", but need " +
                               std::to_string(seats) + " in level " + std::to_string(mRowId));

    if (!mDoubleQueueWeight.empty()) SplitIntoTwoLines();
}

// Puts each vehicle in a free slot and adds its seat groups to mTempeList, which the caller
// empties beforehand. A seat count without an entry in mNumGroup makes at() throw
// std::out_of_range.
void ColorPeopleQueueGenerator::OpenVehicles(int32_t carIndex, int32_t count, int32_t wave,
                                             const std::vector<std::vector<int32_t>>& splits) {
    for (int32_t v = carIndex; v < carIndex + count; ++v) {
        const LevelCell& cell = mVehicleQueue[static_cast<size_t>(v)];
        const int32_t seats = GetSeatCount(cell.category);
        const int32_t vip = cell.VIPSeat ? GetVIPSeatCount(cell.category) : 0;
        const int32_t colour = mColorQueue[static_cast<size_t>(v)];
        AddVehicleInternal(VehicleInternal(seats, colour, cell.pathIndex, wave, vip));

        const std::vector<std::vector<int32_t>>& rows = mNumGroup.at(seats);
        const size_t splitRow = SplitRow(cell.category);
        const int32_t row =
            splitRow < splits.size() ? FixedSeedRandom::GetFixedRandomWithWeight(splits[splitRow]) : -1;
        if (row < 0 || static_cast<size_t>(row) >= rows.size())
            throw LevelConfigError::InRow(
                "QueueSplitWeights has no seat split for " + std::to_string(seats) + " seats", mRowId);
        for (int32_t part : rows[static_cast<size_t>(row)])
            mTempeList.push_back({colour, part, vip});
    }
}

std::vector<VehicleGroup> ColorPeopleQueueGenerator::Rearrange(const std::vector<VehicleGroup>& groups,
                                                               int32_t mix) const {
    // One arrangement per degree of mixing found, the first found of each.
    std::map<int32_t, std::vector<VehicleGroup>> byDegree;
    for (size_t swaps = 0; swaps < groups.size(); ++swaps) {
        std::vector<VehicleGroup> arrangement = groups;
        FixedSeedRandom::FixedShuffle(arrangement, static_cast<int32_t>(swaps));
        // std::move is only a cast here, so GetDegree still reads the whole arrangement;
        // try_emplace leaves the entry alone when the degree is already present.
        byDegree.try_emplace(GetDegree(arrangement), std::move(arrangement));
    }
    std::vector<VehicleGroup> greedy = GetMaxDegreeList(groups);
    // The greedy list also guarantees an entry when groups is empty, which keeps the clamp range
    // below valid.
    byDegree.try_emplace(GetDegree(greedy), std::move(greedy));

    const auto found = static_cast<int32_t>(byDegree.size());
    // The map is sorted by degree, so a higher mix picks a more mixed arrangement. With 4 degrees
    // found, mix 60 gives index 2, and mix 100 gives 4, clamped to 3.
    const auto pick =
        static_cast<int32_t>(std::floor(static_cast<float>(mix) * 0.01f * static_cast<float>(found)));
    return std::next(byDegree.begin(), std::clamp(pick, 0, found - 1))->second;
}

// Seats groups from the front and leaves the unseated rest in the caller's list for the next wave.
// When a group of 5 meets a vehicle with 3 seats left, 3 sit down, the vehicle is removed and the
// group stays in front with 2.
void ColorPeopleQueueGenerator::Assign(std::vector<VehicleGroup>& groups, bool moreToOpen) {
    while (!groups.empty()) {
        VehicleGroup& group = groups.front();
        VehicleInternal* vehicle = GetIdleVehicles(group.Specie);
        if (vehicle == nullptr)
            throw LevelConfigError::InRow("no open vehicle of colour " + std::to_string(group.Specie),
                                          mRowId);
        const int32_t seated = std::min(vehicle->SeatCount, group.SeatCount);
        vehicle->SeatCount -= seated;
        group.SeatCount -= seated;
        // Copied because the erase below invalidates the reference to the group.
        const int32_t specie = group.Specie;
        if (group.SeatCount == 0) groups.erase(groups.begin());
        for (int32_t i = 0; i < seated; ++i) {
            // A vehicle's VIP seats go to the first passengers assigned to it.
            const bool vip = vehicle->VipSeatCount >= 1;
            if (vip) --vehicle->VipSeatCount;
            ColorPeopleQueue.push_back({specie, vip, static_cast<int32_t>(ColorPeopleQueue.size())});
        }
        if (vehicle->SeatCount == 0) {
            RemoveVehicleInternal(vehicle);
            if (moreToOpen) return;
        }
    }
}

// Deals the queue out in even chunks, alternating between the lines: a drawn index of 0 takes 2
// passengers, 1 takes 4. With 10 passengers and chunks of 4, the first line gets 4, the second 4,
// and the first the last 2, cut by the min.
void ColorPeopleQueueGenerator::SplitIntoTwoLines() {
    ColorPeopleQueueBase = ColorPeopleQueue;
    ColorPeopleQueue.clear();
    const auto total = static_cast<int32_t>(ColorPeopleQueueBase.size());
    std::vector<ColorPeople>* line = &ColorPeopleQueue;
    int32_t position = 0;
    for (int32_t turn = 0; turn < total && position < total; ++turn) {
        const std::vector<int32_t> chunkWeights = GetPassengerNumShuffleWeight(position);
        // A turn that can add nobody would drop the passengers that never get a line.
        if (!HasPositiveWeight(chunkWeights))
            throw LevelConfigError::InRow("DoubleQueueWeights chunk list without a positive weight", mRowId);
        const int32_t chunk = 2 * FixedSeedRandom::GetFixedRandomWithWeight(chunkWeights) + 2;
        if (chunk >= 1) {
            const auto from = ColorPeopleQueueBase.begin() + position;
            line->insert(line->end(), from, from + std::min(chunk, total - position));
        }
        position += chunk;
        line = line == &ColorPeopleQueue ? &ColorPeopleQueue2 : &ColorPeopleQueue;
    }
}

// Rebuilds each line by taking, for each listed colour, the first passenger of that colour not yet
// used. It stops at the first colour it cannot supply, and passengers not taken are left out:
// colours 1, 1, 2 with the list 2, 1 become 2, 1. An empty list keeps the line as it is. Generator
// must have filled the lines before.
void ColorPeopleQueueGenerator::DIYColorPeopleQueueGenerator(const Tab_Levelconfig& levelConfig) {
    const auto reorder = [&](std::vector<ColorPeople>& line, const std::string& text,
                             std::string_view column) {
        const std::vector<int32_t> order = ParseLevelRowList(text, column, levelConfig.Id);
        if (order.empty()) return;
        std::vector<ColorPeople> setAside = std::move(line);
        line.clear();
        for (int32_t colour : order) {
            const auto found = std::ranges::find(setAside, colour, &ColorPeople::Specie);
            if (found == setAside.end()) break;
            line.push_back(*found);
            setAside.erase(found);
        }
    };
    reorder(ColorPeopleQueue, levelConfig.LevelQueueList1, "LevelQueueList1");
    reorder(ColorPeopleQueue2, levelConfig.LevelQueueList2, "LevelQueueList2");
}

// Row 0 holds the band sizes and row b + 1 the weights of band b. Sizes 30 and 70 with 10 vehicles
// put the first boundary at 3, inclusive: indices 0 to 3 use row 1 and later ones row 2.
std::vector<int32_t> ColorPeopleQueueGenerator::GetCarNumShuffleWeight(int32_t carIndex) const {
    if (mCarNumShuffle.empty() || mCarNumShuffle[0].empty())
        throw LevelConfigError::InRow(BAND_ERROR, mRowId);
    const std::vector<int32_t>& bands = mCarNumShuffle[0];
    const int32_t sum = Sum(bands);
    const auto vehicleCount = static_cast<int32_t>(mVehicleQueue.size());
    size_t band = bands.size() - 1; // the last band ends at the last vehicle
    int32_t boundary = 0;
    for (size_t j = 0; j + 1 < bands.size(); ++j) {
        if (sum == 0) throw LevelConfigError::InRow(BAND_ERROR, mRowId);
        boundary += static_cast<int32_t>(std::floor(
            static_cast<float>(bands[j]) * static_cast<float>(vehicleCount) / static_cast<float>(sum)));
        if (boundary >= carIndex) {
            band = j;
            break;
        }
    }
    if (band + 1 >= mCarNumShuffle.size()) throw LevelConfigError::InRow(BAND_ERROR, mRowId);
    return mCarNumShuffle[band + 1];
}

std::vector<int32_t> ColorPeopleQueueGenerator::GetPassengerNumShuffleWeight(int32_t peopleIndex) const {
    // Row 0 must exist, which Generator ensures by splitting only when the column is not empty.
    const std::vector<int32_t>& bands = mDoubleQueueWeight[0];
    const float fraction = static_cast<float>(peopleIndex) / static_cast<float>(ColorPeopleQueueBase.size());
    int32_t sum = 0;
    for (size_t b = 0; b < bands.size(); ++b) {
        sum += bands[b];
        if (fraction <= static_cast<float>(sum)) {
            if (b + 1 >= mDoubleQueueWeight.size()) throw LevelConfigError::InRow(BAND_ERROR, mRowId);
            return mDoubleQueueWeight[b + 1];
        }
    }
    throw LevelConfigError(BAND_ERROR);
}

// Returns a pointer into a slot of mVehicles, good until that slot is reset, or null when no open
// vehicle has the colour. The factor 50 outweighs passenger counts and capacities of at most 10:
// wave 1 with nobody aboard scores 49950, wave 2 with 9 aboard 49909. Ties keep slot order.
VehicleInternal* ColorPeopleQueueGenerator::GetIdleVehicles(int32_t specie) {
    std::vector<VehicleInternal*> candidates;
    for (std::optional<VehicleInternal>& slot : mVehicles)
        if (slot && slot->Specie == specie) candidates.push_back(&*slot);
    if (candidates.empty()) return nullptr;
    const bool boarding = std::ranges::any_of(
        candidates, [](const VehicleInternal* v) { return v->CurrentPassengerCount() > 0; });
    // The earliest wave first; then the fullest, or with all still empty the smallest.
    if (boarding)
        std::ranges::stable_sort(candidates, std::greater{}, [](const VehicleInternal* v) {
            return 50000 - 50 * v->LoopIndex + v->CurrentPassengerCount();
        });
    else
        std::ranges::stable_sort(candidates, std::less{},
                                 [](const VehicleInternal* v) { return 50 * v->LoopIndex + v->Capacity; });
    return candidates.front();
}

// Counts neighbours of different colour: 1, 1, 2, 1 gives 2, while an empty or single-element list
// gives 0.
int32_t ColorPeopleQueueGenerator::GetDegree(std::span<const VehicleGroup> groupList) {
    int32_t degree = 0;
    for (size_t i = 1; i < groupList.size(); ++i)
        if (groupList[i].Specie != groupList[i - 1].Specie) ++degree;
    return degree;
}

// A greedy pass that keeps the first group in front and then takes the first remaining group whose
// colour differs from the last one placed. Colours 1, 1, 1, 2 become 1, 2, 1, 1: once only the
// last colour remains, the rest is appended unchanged.
std::vector<VehicleGroup> ColorPeopleQueueGenerator::GetMaxDegreeList(std::vector<VehicleGroup> groupList) {
    std::vector<VehicleGroup> result;
    if (groupList.empty()) return result;
    result.push_back(groupList.front());
    groupList.erase(groupList.begin());
    while (!groupList.empty()) {
        const auto next = std::ranges::find_if(
            groupList, [&](const VehicleGroup& g) { return g.Specie != result.back().Specie; });
        if (next == groupList.end()) {
            result.insert(result.end(), groupList.begin(), groupList.end());
            break;
        }
        result.push_back(*next);
        groupList.erase(next);
    }
    return result;
}

void ColorPeopleQueueGenerator::AddVehicleInternal(const VehicleInternal& vehicle) {
    const auto slot = std::ranges::find_if(mVehicles, [](const auto& s) { return !s; });
    if (slot == mVehicles.end()) throw LevelConfigError("add vehicle error!");
    slot->emplace(vehicle);
}

// Finds the slot by address, so the pointer must come from GetIdleVehicles and not point to a
// copy. It dangles after the reset.
void ColorPeopleQueueGenerator::RemoveVehicleInternal(const VehicleInternal* vehicle) {
    const auto slot = std::ranges::find_if(
        mVehicles, [&](const std::optional<VehicleInternal>& s) { return s && &*s == vehicle; });
    if (slot == mVehicles.end()) throw LevelConfigError("remove vehicle error!");
    slot->reset();
}

} // namespace merrowin
