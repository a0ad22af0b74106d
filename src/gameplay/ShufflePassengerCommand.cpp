/*
 * Rebuilds the passenger lines during a level: the present passengers walk off, a new order is
 * computed from the vehicles still to be filled, and the new passengers walk in. Execute,
 * RecyclePassengers, FillPassengerObjects and ShuffleCompleted run in that order, linked by
 * callbacks. Some parked vehicles have their empty seats served at the head of the lines; the
 * others are mixed back into the vehicle order that feeds the generator. The level's shuffle state
 * and the touch lock last from Execute to ShuffleCompleted.
 */
#include "gameplay/ShufflePassengerCommand.h"

#include "framework/CommonUtilsRandom.h"
#include "framework/EventManager.h"
#include "framework/StringTool.h"
#include "gameplay/ColorPeopleQueueGenerator.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/VehicleEntity.h"
#include "level/VehiclePassengerEntity.h"
#include "tables/TableHelper.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <cmath>

namespace merrowin {

namespace {

// Removes the first passenger of that colour and seat kind from `line`; false when there is none.
bool RemoveFirst(std::vector<ColorPeople>& line, int32_t specie, bool vip) {
    const auto found = std::find_if(line.begin(), line.end(), [&](const ColorPeople& people) {
        return people.Specie == specie && people.VIPSeat == vip;
    });
    if (found == line.end()) return false;
    line.erase(found);
    return true;
}

} // namespace

ShufflePassengerCommand::ShufflePassengerCommand(GamePlayVehicle& gamePlay, int32_t vehicleRunAwayCount,
                                                 bool revive)
    : mVehicleRunAwayCount(vehicleRunAwayCount), mGamePlay(gamePlay), mRevive(revive) {}

// Rounds 80 percent to the nearest whole number, at most 4: 3 occupied slots give 2.4 and so 2,
// while 7 give 5.6, rounded to 6 and capped to 4.
int32_t ShufflePassengerCommand::ServedFirstCount(int32_t occupiedSlots) {
    return std::min(static_cast<int32_t>(std::lround(0.8 * occupiedSlots)), 4);
}

int32_t ShufflePassengerCommand::ReviveServedFirstCount(int32_t occupiedSlots, int32_t revival,
                                                        const std::vector<std::vector<int32_t>>& percentCaps) {
    // Without a usable pair nobody is served first: every parked vehicle goes back into the order.
    if (percentCaps.empty()) return 0;
    // The revival number counts from 1 and is held within the list, so 0 uses the first pair and
    // numbers past the end use the last.
    const size_t pair = static_cast<size_t>(std::clamp<int32_t>(revival, 1, static_cast<int32_t>(percentCaps.size())) - 1);
    if (percentCaps[pair].size() < 2) return 0;
    const double share = percentCaps[pair][0] / 100.0 * occupiedSlots;
    // A pair of 50 and 2 with 3 occupied slots has a share of 1.5, which becomes 1 or 2 at random;
    // a whole share stays as it is.
    const double rounded = CommonUtils::RandomHit(10, 5) ? std::ceil(share) : std::floor(share);
    return std::min(static_cast<int32_t>(rounded), percentCaps[pair][1]);
}

void ShufflePassengerCommand::Execute() {
    mTouchLock.emplace();
    mGamePlay.StartShuffle();
    // The callbacks hold a plain pointer to the command under the level's token, so the command
    // has to stay alive until ShuffleCompleted.
    RecyclePassengers(mGamePlay.Scope().Token().Guard([this] {
        mGamePlay.DelayFrames(1, [this] { FillPassengerObjects(); });
    }));
}

void ShufflePassengerCommand::RecyclePassengers(std::function<void()> completion) {
    VehiclePassengerQueue& lines = mGamePlay.PassengerQueue();
    // A walk of nobody never reports its end.
    if (lines.Passengers().empty() && lines.Passengers2().empty()) {
        completion();
        return;
    }
    lines.RecyclePassengersFlowPath(mGamePlay.PassengerLineStartPos(true), mGamePlay.PassengerLineStartPos(false),
                                    std::move(completion));
}

void ShufflePassengerCommand::FillPassengerObjects() {
    // The vehicle order for the generator: the board's vehicles, those on their way, then the ones
    // still inside garages and tunnels.
    std::vector<LevelCell> cells;
    // Runs parallel to cells: entry i of both lists describes the same vehicle, so each insertion
    // below touches both at the same position.
    std::vector<int32_t> colors;
    for (const VehicleEntity* vehicle : mGamePlay.GetTotalVehiclesInMap()) {
        cells.push_back(vehicle->Cell);
        colors.push_back(vehicle->Specie);
    }
    const VehicleMap& map = mGamePlay.GetVehicleMap();
    const auto addContainer = [&](const VehicleContainerEntity& container) {
        for (const LevelCell* cell : container.GetRemainingVehicles())
            cells.push_back(*cell);
        for (int32_t specie : container.GetRemainingSpecies())
            colors.push_back(specie);
    };
    for (const auto& garage : map.GarageEntities())
        addContainer(*garage);
    for (const auto& tunnel : map.TunnelEntities())
        addContainer(*tunnel);

    const Tab_Globalconfig* global = TableHelper::GetKeyValueGlobalconfig();
    const std::vector<std::vector<int32_t>> positions =
        global ? StringTool::ParseItemList(global->ShufflePassengerParam) : std::vector<std::vector<int32_t>>();
    const ParkingQueue& slots = mGamePlay.GetParkingQueue();
    const int32_t occupied = slots.EntitiesCount();
    const int32_t servedFirst =
        mRevive ? ReviveServedFirstCount(occupied, GameManager::Instance().GetSingleUseData().NormalReviveUsedCount(),
                                         global ? StringTool::ParseItemList(global->ReviveCardiffControl)
                                                : std::vector<std::vector<int32_t>>())
                : ServedFirstCount(occupied);

    std::vector<ColorPeople> servedSeats;
    std::vector<const VehicleEntity*> requeued;
    int32_t index = 0;
    for (const VehicleEntity* vehicle : slots.VehicleEntities()) {
        if (!vehicle) continue;
        // The index counts parked vehicles, not slots, so free slots use up none of the quota and
        // the lowest occupied ones are chosen.
        if (index++ < servedFirst) {
            // Only the empty seats need passengers here, unlike a re-queued vehicle, for which the
            // generator fills every seat.
            servedSeats.insert(servedSeats.end(), static_cast<size_t>(vehicle->NormalEmptyCount()),
                               ColorPeople{vehicle->Specie, false, 0});
            servedSeats.insert(servedSeats.end(), static_cast<size_t>(vehicle->VIPEmptyCount()),
                               ColorPeople{vehicle->Specie, true, 0});
            continue;
        }
        // Too few configured ranges: the last one serves the rest; none at all puts them at the end.
        const size_t pair = std::min(requeued.size(), positions.empty() ? 0 : positions.size() - 1);
        int32_t at = static_cast<int32_t>(cells.size());
        // With two ranges, the first re-queued vehicle draws from range 0, the second and all
        // later ones from range 1.
        if (!positions.empty() && positions[pair].size() >= 2)
            at = CommonUtils::GetRandom(positions[pair][0], positions[pair][1]);
        // A configured range may reach past a short list; insertion is valid from 0 up to the
        // list's size.
        at = std::clamp(at, 0, static_cast<int32_t>(cells.size()));
        cells.insert(cells.begin() + at, vehicle->Cell);
        colors.insert(colors.begin() + at, vehicle->Specie);
        requeued.push_back(vehicle);
    }

    std::vector<ColorPeople> line1, line2;
    if (!cells.empty()) {
        ColorPeopleQueueGenerator generator(cells, colors);
        generator.Generator(mGamePlay.LevelConfig());
        line1 = std::move(generator.ColorPeopleQueue);
        line2 = std::move(generator.ColorPeopleQueue2);
    }

    // The generator made passengers for every seat of a re-queued vehicle; those already seated go.
    const bool twoLines = mGamePlay.PassengerQueue().isDouble;
    bool preferFirst = true;
    const auto removeSeated = [&](int32_t specie, bool vip) {
        std::vector<ColorPeople>& preferred = preferFirst ? line1 : line2;
        std::vector<ColorPeople>& other = preferFirst ? line2 : line1;
        // Falls back to the other line so that a seated passenger is still taken out when the
        // preferred line has no match; with no match in either, nothing changes.
        if (!RemoveFirst(preferred, specie, vip)) RemoveFirst(other, specie, vip);
        // Two lines take turns, so the removals don't thin out only one of them.
        if (twoLines) preferFirst = !preferFirst;
    };
    for (const VehicleEntity* vehicle : requeued) {
        for (int32_t i = 0; i < vehicle->CurrentNormalSeatPassengerCount(); ++i)
            removeSeated(vehicle->Specie, false);
        for (int32_t i = 0; i < vehicle->CurrentVIPSeatPassengerCount(); ++i)
            removeSeated(vehicle->Specie, true);
    }

    const auto count = static_cast<int32_t>(servedSeats.size());
    for (int32_t k = 0; k < count; ++k) {
        ColorPeople people = servedSeats[static_cast<size_t>(k)];
        // Each seat goes in at the front, so the last one ends up first. Three seats in one line
        // get 2, 1, 0 and stand as 0, 1, 2; with two lines, the first holds 0 and 2, the second 1.
        people.BaseQueueIndex = count - 1 - k;
        std::vector<ColorPeople>& line = twoLines && k % 2 == 1 ? line2 : line1;
        line.insert(line.begin(), people);
    }

    VehiclePassengerQueue& lines = mGamePlay.PassengerQueue();
    lines.ShuffleFill(std::move(line1), std::move(line2));
    if (lines.Passengers().empty() && lines.Passengers2().empty()) {
        ShuffleCompleted();
        return;
    }
    lines.FillObjectsWithPath(mGamePlay.PassengerParent(), mGamePlay.PassengerLineStartPos(true),
                              mGamePlay.PassengerLineStartPos(false),
                              mGamePlay.Scope().Token().Guard([this] { ShuffleCompleted(); }));
}

void ShufflePassengerCommand::ShuffleCompleted() {
    mCompleted = true;
    // The touch lock and the level's shuffle state are released before the event, so listeners
    // find the shuffle finished.
    mTouchLock.reset();
    mGamePlay.EndShuffle();
    EventManager::Send(GamePlayEvent::ShuffleCompleted{});
}

} // namespace merrowin
