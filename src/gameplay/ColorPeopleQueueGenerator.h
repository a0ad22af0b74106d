#pragma once

#include "level/LevelCell.h"
#include "tables/TableRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace merrowin {

// One passenger still to come.
struct ColorPeople {
    int32_t Specie = 0;
    bool VIPSeat = false;
    int32_t BaseQueueIndex = 0; // its place in the single queue it was generated in

    bool operator==(const ColorPeople&) const = default;
};

// A run of passengers of one colour cut from one vehicle's seats.
struct VehicleGroup {
    int32_t Specie = 0;
    int32_t SeatCount = 0;
    int32_t VipSeatCount = 0; // the vehicle's, carried along

    bool operator==(const VehicleGroup&) const = default;
};

// A vehicle open during generation.
struct VehicleInternal {
    int32_t LoopIndex; // the wave that opened it, from 1
    int32_t PathIndex; // its cell's path index
    int32_t SeatCount; // seats not given a passenger yet
    int32_t Specie;
    int32_t Capacity;
    int32_t VipSeatCount; // VIP seats not given a passenger yet

    VehicleInternal(int32_t seatCount, int32_t specie, int32_t pathIndex, int32_t loopIndex,
                    int32_t inVipSeatCount)
        : LoopIndex(loopIndex), PathIndex(pathIndex), SeatCount(seatCount), Specie(specie),
          Capacity(seatCount), VipSeatCount(inVipSeatCount) {}
    int32_t CurrentPassengerCount() const { return Capacity - SeatCount; }
};

// Turns a level's vehicles and their colours into the order passengers arrive, in one line or two. It
// works as if a few vehicles were open at a time, cuts each open vehicle's seats into small groups and
// interleaves them to the row's degree of mixing; every passenger is a seat of a real vehicle. Draws from
// the shared seeded generator in a fixed order. One generator serves one generation.
class ColorPeopleQueueGenerator {
public:
    // vehicleQueue: the level's cells in board order; only vehicle cells are kept. colorQueue: one colour
    // per kept vehicle. Throws LevelConfigError "vehicle count is not equal color queue count".
    ColorPeopleQueueGenerator(std::span<const LevelCell> vehicleQueue, std::vector<int32_t> colorQueue);

    // Fills ColorPeopleQueue, and for a two-line row ColorPeopleQueueBase and ColorPeopleQueue2. Throws
    // LevelConfigError for a row it cannot use.
    void Generator(const Tab_Levelconfig& levelConfig);
    // Reorders each line to the row's hand-made colour list, when it has one; a line keeps only the
    // passengers its list names, up to the first colour the line has no passenger left of.
    void DIYColorPeopleQueueGenerator(const Tab_Levelconfig& levelConfig);

    std::vector<ColorPeople> ColorPeopleQueueBase;
    std::vector<ColorPeople> ColorPeopleQueue;
    std::vector<ColorPeople> ColorPeopleQueue2;

private:
    friend struct ColorPeopleQueueGeneratorProbe; // tests reach the open-vehicle choice directly

    static constexpr size_t MAX_OPEN_VEHICLES = 7;

    std::vector<int32_t> GetCarNumShuffleWeight(int32_t carIndex) const;
    std::vector<int32_t> GetPassengerNumShuffleWeight(int32_t peopleIndex) const;
    VehicleInternal* GetIdleVehicles(int32_t specie);
    static int32_t GetDegree(std::span<const VehicleGroup> groupList);
    static std::vector<VehicleGroup> GetMaxDegreeList(std::vector<VehicleGroup> groupList);
    void AddVehicleInternal(const VehicleInternal& vehicle);
    void RemoveVehicleInternal(const VehicleInternal* vehicle);

    void OpenVehicles(int32_t carIndex, int32_t count, int32_t wave,
                      const std::vector<std::vector<int32_t>>& splits);
    std::vector<VehicleGroup> Rearrange(const std::vector<VehicleGroup>& groups, int32_t mix) const;
    // Seats passengers group by group; stops once a vehicle fills while vehicles remain to be opened.
    void Assign(std::vector<VehicleGroup>& groups, bool moreToOpen);
    void SplitIntoTwoLines();

    std::map<int32_t, std::vector<std::vector<int32_t>>> mNumGroup;
    std::vector<int32_t> mColorQueue;
    std::vector<LevelCell> mVehicleQueue;
    std::vector<std::vector<int32_t>> mCarNumShuffle;
    std::vector<std::vector<int32_t>> mDoubleQueueWeight;
    std::array<std::optional<VehicleInternal>, MAX_OPEN_VEHICLES> mVehicles;
    std::vector<VehicleGroup> mTempeList;
    int32_t mRowId = 0;
};

} // namespace merrowin
