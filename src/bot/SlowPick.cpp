/*
 * Chooses the slow strategy's next vehicle by trying moves on a copied list of parked vehicles, so
 * the board itself stays as it is. Cascade takes wanted colours in the form ColourLists returns
 * and works through its rules from strict to loose. The rules that look at boarding score a move
 * through DriveAwayCount, which plays the passenger lines against the parked vehicles plus the
 * ones tried. The first rule that finds a vehicle ends the search.
 */
#include "bot/SlowPick.h"

#include "engine/Log.h"
#include "framework/CommonUtilsRandom.h"
#include "level/VehicleEntity.h"

#include <algorithm>
#include <string>

namespace merrowin {

using engine::Log;

std::pair<PassengerCounts, PassengerCounts> ColourLists(const VehiclePassengerQueue& passengers,
                                                        int32_t emptySlots) {
    if (passengers.isDouble) return passengers.GetPassengerWithCount2(emptySlots, 4);
    // With a single line the second list is empty; Cascade reads its list's first entry unchecked,
    // so an empty one must not reach it.
    return {passengers.GetPassengerWithCount(emptySlots, 4), {}};
}

int32_t DriveAwayCount(SlowPickBoard board, const std::vector<VehicleEntity*>& vehicleEntities) {
    std::vector<VehicleSim> parked = board.parking.GetVehicleList();
    // Clamped to the list's bounds, so a negative index inserts at the front and one past the end
    // appends. Every vehicle goes in at this same place, so a later one stands ahead of an earlier
    // one.
    const auto at =
        std::min(parked.size(), static_cast<std::size_t>(std::max(board.parking.GetEmptyPlatformIndex(), 0)));
    for (const VehicleEntity* vehicle : vehicleEntities)
        parked.insert(parked.begin() + static_cast<std::ptrdiff_t>(at),
                      VehicleSim(vehicle->Specie, vehicle->SeatCount, vehicle->SeatCount));

    int32_t full = 0;
    const auto boardAll = [&](const std::vector<int32_t>& colours) {
        for (int32_t specie : colours) {
            std::vector<std::size_t> idle;
            for (std::size_t i = 0; i < parked.size(); ++i)
                if (parked[i].sp == specie) idle.push_back(i);
            // A passenger with no vehicle of its colour holds up everyone behind, so this line
            // stops here.
            if (idle.empty()) return;
            const bool anySeated = std::any_of(idle.begin(), idle.end(), [&](std::size_t i) {
                return parked[i].seatCount - parked[i].empty > 0;
            });
            // Once any match has passengers the fullest goes first, otherwise the smallest; ties
            // keep parked order. A 4-seater with 3 seated comes before an empty 6-seater, and one
            // passenger fills it.
            std::stable_sort(idle.begin(), idle.end(), [&](std::size_t a, std::size_t b) {
                return anySeated
                           ? parked[a].seatCount - parked[a].empty > parked[b].seatCount - parked[b].empty
                           : parked[a].seatCount < parked[b].seatCount;
            });
            VehicleSim& first = parked[idle.front()];
            if (--first.empty == 0) {
                // This shifts later positions, which is harmless because the indices are gathered
                // again for the next passenger.
                parked.erase(parked.begin() + static_cast<std::ptrdiff_t>(idle.front()));
                ++full;
            }
        }
    };
    boardAll(board.passengers.GetPassengerSpecieInfo());
    // The second line boards after the first has stopped, into the seats that one left.
    boardAll(board.passengers.GetPassengerSpecieInfo2());
    return full;
}

VehicleEntity* Cascade(SlowPickBoard board, const PassengerCounts& list,
                       const std::vector<FreedEntry>& freedMap, bool secondLine) {
    // Departures weigh most and freed vehicles add to them: 2 driving away and 3 freed give 2300.
    // With no departure the score is 0, however many are freed.
    const auto Score = [&board](const std::vector<VehicleEntity*>& vehicles, std::size_t freedCount) {
        const int32_t driveAway = DriveAwayCount(board, vehicles);
        return driveAway > 0 ? driveAway * 1000 + static_cast<int32_t>(freedCount) * 100 : 0;
    };
    const int32_t empty = board.parking.GetEmptyPosCount();
    const int32_t wanted = list[0].first;
    std::vector<const FreedEntry*> candidates;
    for (const FreedEntry& entry : freedMap)
        if (entry.vehicle->Specie == wanted) candidates.push_back(&entry);
    const auto ofColour = [](const std::vector<VehicleEntity*>& vehicles, int32_t specie) {
        return std::any_of(vehicles.begin(), vehicles.end(),
                           [specie](const VehicleEntity* v) { return v->Specie == specie; });
    };
    const auto decided = [](const char* rule, VehicleEntity* vehicle) {
        Log::Info(rule);
        return vehicle;
    };

    VehicleEntity* best = nullptr;
    int32_t bestScore = 0;
    // Only a strictly higher score replaces the best, so the earliest wins a tie and a score of 0
    // is never picked.
    const auto offer = [&](VehicleEntity* vehicle, int32_t score) {
        if (score > bestScore) {
            bestScore = score;
            best = vehicle;
        }
    };
    // Closes one rule and clears the best, so scores of different scales are never compared across
    // rules.
    const auto rule = [&](const char* name) -> VehicleEntity* {
        VehicleEntity* picked = best ? decided(name, best) : nullptr;
        best = nullptr;
        bestScore = 0;
        return picked;
    };

    // An exact seat match still has to free at least one vehicle to be picked here.
    for (const FreedEntry* c : candidates)
        if (c->vehicle->SeatCount == list[0].second) offer(c->vehicle, static_cast<int32_t>(c->freed.size()));
    if (VehicleEntity* picked = rule("0 step")) return picked;
    for (const FreedEntry* c : candidates)
        offer(c->vehicle, Score({c->vehicle}, c->freed.size()));
    if (VehicleEntity* picked = rule("1 step")) return picked;
    // The following rules park two or three vehicles, so they need as many empty slots.
    if (empty > 1) {
        // The partner only raises the score; the vehicle picked is still the one of the first
        // wanted colour.
        if (list.size() >= 2)
            for (const FreedEntry* c : candidates)
                for (const FreedEntry& a : freedMap)
                    if (a.vehicle != c->vehicle && a.vehicle->Specie == list[1].first)
                        offer(c->vehicle, Score({c->vehicle, a.vehicle}, c->freed.size()));
        if (VehicleEntity* picked = rule("2 step")) return picked;
        if (empty > 2 && list.size() >= 3)
            for (const FreedEntry* c : candidates)
                for (const FreedEntry& a1 : freedMap) {
                    if (a1.vehicle == c->vehicle || a1.vehicle->Specie != list[1].first) continue;
                    for (const FreedEntry& a2 : freedMap)
                        if (a2.vehicle != c->vehicle && a2.vehicle != a1.vehicle &&
                            a2.vehicle->Specie == list[2].first)
                            offer(c->vehicle, Score({c->vehicle, a1.vehicle, a2.vehicle}, c->freed.size()));
                }
        if (VehicleEntity* picked = rule("3 step")) return picked;
        // Here the picked vehicle may have any colour, as long as its departure frees one of the
        // wanted colour.
        for (const FreedEntry& k : freedMap)
            for (VehicleEntity* v : k.freed)
                if (v->Specie == wanted) offer(k.vehicle, Score({k.vehicle, v}, k.freed.size()));
        if (VehicleEntity* picked = rule("4 step")) return picked;
        if (empty > 2)
            for (const FreedEntry& k : freedMap)
                for (VehicleEntity* x : k.freed) {
                    if (x->Specie != wanted) continue;
                    // The third vehicle may have any colour too, but must come from the same freed
                    // list.
                    for (VehicleEntity* y : k.freed)
                        if (y != k.vehicle && y != x)
                            offer(k.vehicle, Score({k.vehicle, x, y}, k.freed.size()));
                }
        if (VehicleEntity* picked = rule("5 step")) return picked;
    }
    // Boarding no longer counts: the candidate that frees the most wins, if it frees any.
    for (const FreedEntry* c : candidates)
        offer(c->vehicle, static_cast<int32_t>(c->freed.size()) * 100);
    if (VehicleEntity* picked = rule("6 step random")) return picked;
    // Takes the first match in map order, without scoring.
    for (const FreedEntry& k : freedMap)
        if (secondLine ? ofColour(k.freed, wanted) : k.vehicle->Specie == wanted)
            return decided(("7 step, list length is " + std::to_string(candidates.size())).c_str(),
                           k.vehicle);
    // Colour no longer matters; garages that could release a vehicle count like freed vehicles.
    for (const FreedEntry& k : freedMap)
        offer(k.vehicle, (static_cast<int32_t>(k.freed.size()) + k.waiting) * 100);
    if (best) return best;
    if (board.active.empty()) return nullptr;
    const auto n = static_cast<int32_t>(board.active.size());
    const int32_t index = CommonUtils::GetRandom(0, n);
    Log::Info("random ..." + std::to_string(n) + "    " + std::to_string(index));
    return board.active[static_cast<std::size_t>(index)];
}

} // namespace merrowin
