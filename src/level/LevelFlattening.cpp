/*
 * Builds the ordered list of cells from a level, and provides the copying and index resetting that
 * go with it. SortPathIndex numbers the containers, expands their contents into cells through
 * ContentCell and sorts all but the containers, which go in front. It writes to the level it is
 * given; a caller that needs the old container indexes must make a Clone first.
 */
#include "level/LevelFlattening.h"

#include "level/LevelContents.h"

#include <algorithm>

namespace merrowin {

namespace {

bool IsContainer(const LevelCell& cell) {
    return cell.category == VehicleCategory::Garage || cell.category == VehicleCategory::Tunnel;
}

// The container's cell with the content's own properties put in.
LevelCell ContentCell(const LevelCell& container, const VehicleInGarage& content) {
    // Fields not overwritten below, such as position and angle, stay those of the container. Clone
    // also zeroes both container references, so the caller has to set the right one afterwards.
    LevelCell cell = Clone(container);
    cell.category = content.Category;
    cell.pathIndex = content.PathIndex;
    cell.colorIndex = content.ColorIndex;
    cell.fireTruck = content.FireTruck;
    cell.ambulance = content.Ambulance;
    cell.ambulanceParam = content.AmbuParam;
    cell.keyCar = content.KeyCar;
    cell.keyCarIndex = content.KeyCarIndex;
    cell.VIPSeat = content.VIPSeat;
    return cell;
}

} // namespace

std::vector<LevelCell> SortPathIndex(Level& level) {
    std::vector<LevelCell> result;
    // Map cells go in before any contents; the stable sort relies on this to keep them first among
    // equal indexes.
    for (const LevelCell& cell : level.cells) {
        if (!IsContainer(cell)) result.push_back(cell);
    }
    std::vector<const LevelCell*> garages, tunnels;
    for (LevelCell& cell : level.cells) {
        if (cell.category == VehicleCategory::Garage) {
            // The new index must be in place before the contents are expanded, because they record
            // it. The second garage and the first tunnel both get -200, so a content's container
            // is identified by which reference field is set, not by the number alone.
            cell.pathIndex = -100 * static_cast<int32_t>(garages.size() + 1);
            // The pointers stay valid because level.cells is not resized in this function.
            garages.push_back(&cell);
            for (const VehicleInGarage& content : cell.garageParam.VehicleParam) {
                result.push_back(ContentCell(cell, content));
                result.back().refGaragePathIndex = cell.pathIndex;
            }
        } else if (cell.category == VehicleCategory::Tunnel) {
            cell.pathIndex = -200 * static_cast<int32_t>(tunnels.size() + 1);
            tunnels.push_back(&cell);
            for (const VehicleInTunnel& content : cell.tunnelParam.VehicleParam) {
                result.push_back(ContentCell(cell, content));
                result.back().refTunnelPathIndex = cell.pathIndex;
            }
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const LevelCell& a, const LevelCell& b) { return a.pathIndex < b.pathIndex; });

    std::vector<LevelCell> head;
    head.reserve(garages.size() + tunnels.size() + result.size());
    // Containers are copied only now, with their new indexes. Going backwards puts three garages
    // in the order -300, -200, -100.
    for (auto garage = garages.rbegin(); garage != garages.rend(); ++garage)
        head.push_back(**garage);
    for (auto tunnel = tunnels.rbegin(); tunnel != tunnels.rend(); ++tunnel)
        head.push_back(**tunnel);
    head.insert(head.end(), std::make_move_iterator(result.begin()), std::make_move_iterator(result.end()));
    return head;
}

LevelCell Clone(const LevelCell& cell) {
    LevelCell copy = cell;
    copy.pathSwitchForward = VehicleForward::Up;
    copy.refGaragePathIndex = 0;
    copy.refTunnelPathIndex = 0;
    return copy;
}

Level Clone(const Level& level) {
    Level copy;
    copy.cells.reserve(level.cells.size());
    for (const LevelCell& cell : level.cells)
        copy.cells.push_back(Clone(cell));
    return copy;
}

void ClearPathIndex(Level& level) {
    for (LevelCell& cell : level.cells)
        cell.pathIndex = 0;
    // Reaches tunnel contents too, since garagesOnly is false by default.
    ForEachContent(level, [](VehicleInGarage& content) { content.PathIndex = 0; });
}

void ClearColorIndex(Level& level) {
    for (LevelCell& cell : level.cells)
        cell.colorIndex = 0;
    ForEachContent(level, [](VehicleInGarage& content) { content.ColorIndex = 0; });
}

} // namespace merrowin
