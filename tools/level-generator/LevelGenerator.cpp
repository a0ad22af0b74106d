#include "level-generator/LevelGenerator.h"

#include "level-generator/LevelVerifier.h"

#include "bot/AISystem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "level/GamePlayConstant.h"
#include "level/LevelCellGeometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace merrowin::levelgen {

namespace {

constexpr std::array<std::string_view, MECHANIC_COUNT> MECHANIC_NAMES{
    "garage", "tunnel", "fence", "light", "firetruck", "ambulance",
    "key", "clock", "vip", "hidden", "switch", "fast",
};

constexpr int32_t MAX_SQUARES = 64; // a side of the grid; benchmarks lay out boards far larger than a level
constexpr int32_t LEVEL_ROWS = 16;   // the most rows a level's map may span (the checker wants at most 34 units)
constexpr int32_t LAYOUT_TRIES = 40;   // layouts drawn before giving up
constexpr int32_t PLACE_TRIES = 300;   // positions tried for one object
constexpr int32_t STUCK_REMOVALS = 80; // stuck vehicles dropped from one layout before drawing anew
constexpr float TOUCH = 0.06f;         // footprints may touch by this much (vehicles are 2.1 wide in 2-unit rows)

// splitmix64: a tool's generator must give the same sequence on every compiler and library.
class Rng {
public:
    explicit Rng(uint64_t seed) : mState(seed) {}
    uint64_t Next() {
        uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [min, max).
    int32_t Range(int32_t min, int32_t max) {
        return min + static_cast<int32_t>(Next() % static_cast<uint64_t>(max - min));
    }
    bool Percent(int32_t percent) { return Range(0, 100) < percent; }
    template <class T> void Shuffle(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i)
            std::swap(list[i - 1], list[static_cast<std::size_t>(Range(0, static_cast<int32_t>(i)))]);
    }
    template <class T> const T& Pick(const std::vector<T>& list) {
        return list[static_cast<std::size_t>(Range(0, static_cast<int32_t>(list.size())))];
    }

private:
    uint64_t mState;
};

struct Box {
    float x0, y0, x1, y1;
};

Box BoxOf(const Corners& corners) {
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const glm::vec2& corner : corners) {
        box.x0 = std::min(box.x0, corner.x);
        box.y0 = std::min(box.y0, corner.y);
        box.x1 = std::max(box.x1, corner.x);
        box.y1 = std::max(box.y1, corner.y);
    }
    return box;
}

bool Overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 - TOUCH && b.x0 < a.x1 - TOUCH && a.y0 < b.y1 - TOUCH && b.y0 < a.y1 - TOUCH;
}

// A heading of the four the generator uses: along the level's x or y, either way.
struct Heading {
    float angle;
    VehicleForward forward;
};
constexpr std::array<Heading, 4> HEADINGS{{
    {0, VehicleForward::Down},
    {0, VehicleForward::Up},
    {90, VehicleForward::Down},
    {90, VehicleForward::Up},
}};

// Unit direction of travel in level space (the world's x and z).
glm::vec2 Direction(float angle, VehicleForward forward) {
    const float a = GetAngle(forward, angle) * 0.017453292f;
    return {std::round(std::cos(a)), std::round(-std::sin(a))};
}

// Grid squares an object covers along its length.
int32_t LengthInSquares(VehicleCategory category) {
    switch (category) {
    case VehicleCategory::Vehicle4:
    case VehicleCategory::Garage:
        return 2;
    case VehicleCategory::Vehicle6:
        return 3;
    case VehicleCategory::Vehicle10:
        return 4;
    default:
        return 1;
    }
}

// A cell of the category starting at grid square (column, row) and covering its length along the
// heading's axis: the centre goes in the middle of the squares it covers.
LevelCell MakeCell(VehicleCategory category, Heading heading, int32_t column, int32_t row) {
    LevelCell cell;
    cell.category = category;
    cell.angle = heading.angle;
    cell.forward = heading.forward;
    const int32_t k = LengthInSquares(category);
    const int32_t along = (k - 1) / 2;
    const float offset = static_cast<float>((k - 1) % 2);
    cell.x = column;
    cell.y = row;
    if (heading.angle == 0) {
        cell.x += along;
        cell.xOffset = offset;
    } else {
        cell.y += along;
        cell.yOffset = offset;
    }
    return cell;
}

// A lane of the given width from `from` to `to` units along `direction` out of `origin`.
Box Lane(glm::vec2 origin, glm::vec2 direction, float from, float to, float width) {
    const glm::vec2 a = origin + direction * from;
    const glm::vec2 b = origin + direction * to;
    const glm::vec2 side{direction.y * width / 2, -direction.x * width / 2};
    return BoxOf({a + side, a - side, b + side, b - side});
}

// The boxes an object takes: its footprint, the rail of a light, the body of a tunnel, and the lanes
// in front of a garage's or tunnel's exits, where the vehicles they release come to stand.
std::vector<Box> Footprint(const LevelCell& cell) {
    std::vector<Box> boxes{BoxOf(GetRotatedRectCorners(cell))};
    const glm::vec2 center = GetCellCenter(cell);
    const glm::vec2 forward = Direction(cell.angle, cell.forward);
    const float longest = GamePlayConstant::VehicleConst::Vehicle10Size.x;
    const float width = GamePlayConstant::VehicleConst::Vehicle10Size.z;
    if (const auto rail = GetRotatedTrafficLightRectCorners(cell)) boxes.push_back(BoxOf(*rail));
    if (cell.category == VehicleCategory::Garage) {
        const float half = GamePlayConstant::VehicleConst::GarageSize.x / 2;
        boxes.push_back(Lane(center, forward, half, half + GamePlayConstant::VehicleConst::GarageOffset + longest, width));
    }
    if (const auto body = GetRotatedTunnelRectCorners(cell)) {
        for (const Corners& part : *body)
            boxes.push_back(BoxOf(part));
        const float exit = GamePlayConstant::VehicleConst::TunnelHeadOffset.x;
        const float reach = exit + GamePlayConstant::VehicleConst::TunnelHeadSize.x / 2 + longest;
        const glm::vec2 bodyForward{forward.y, -forward.x};
        boxes.push_back(Lane(center, forward, exit - 1, reach, width));
        boxes.push_back(Lane(center, bodyForward, exit - 1, reach, width));
    }
    return boxes;
}

// How far the board's bounds reach for a tunnel: the tunnel and one ten-seat length beyond each exit.
Box TunnelExtent(const LevelCell& cell) {
    using V = GamePlayConstant::VehicleConst;
    const glm::vec2 c = GetCellCenter(cell);
    const float left = c.x - V::TunnelHeadSize.x / 2;
    const float right = left + V::TunnelHeadSize.x + V::TunnelBodySize.x + V::Vehicle10Size.x;
    const float bottom = c.y - V::TunnelHeadSize.z / 2 - V::TunnelBodySize.z - V::Vehicle10Size.x;
    const float top = c.y + V::TunnelHeadSize.z / 2;
    return BoxOf({RotatePoint({left, bottom}, c, cell.angle), RotatePoint({left, top}, c, cell.angle),
                  RotatePoint({right, top}, c, cell.angle), RotatePoint({right, bottom}, c, cell.angle)});
}

class Layout {
public:
    Layout(const LevelRecipe& recipe, Rng& rng)
        : mRecipe(recipe), mRng(rng), mArea{0, 0, 2.0f * static_cast<float>(recipe.columns),
                                            2.0f * static_cast<float>(recipe.rows)} {}

    // Tries positions and headings for a cell of the category; adds it on the first that fits.
    std::optional<std::size_t> Place(VehicleCategory category) {
        for (int32_t attempt = 0; attempt < PLACE_TRIES; ++attempt) {
            // A tunnel's extent on the map is measured turned by its angle alone, so it faces Down.
            const Heading heading = category == VehicleCategory::Tunnel
                                        ? Heading{90.0f * static_cast<float>(mRng.Range(0, 4)), VehicleForward::Down}
                                        : HEADINGS[static_cast<std::size_t>(mRng.Range(0, 4))];
            LevelCell cell = MakeCell(category, heading, mRng.Range(0, mRecipe.columns), mRng.Range(0, mRecipe.rows));
            if (auto placed = TryAdd(std::move(cell))) return placed;
        }
        return std::nullopt;
    }

    // A fence switch on the road ahead of a vehicle, lying the vehicle's way so that it drives over it.
    std::optional<std::size_t> PlaceSwitchAhead(std::size_t vehicle) {
        const LevelCell& car = mLevel.cells[vehicle];
        const glm::vec2 forward = Direction(car.angle, car.forward);
        const glm::vec2 start = GetCellCenter(car);
        for (int32_t squares = 2; squares <= 8; ++squares) {
            const glm::vec2 at = start + forward * (2.0f * static_cast<float>(squares));
            LevelCell cell = MakeCell(VehicleCategory::FenceSwitch, {car.angle, car.forward},
                                      static_cast<int32_t>(std::floor(at.x / 2)),
                                      static_cast<int32_t>(std::floor(at.y / 2)));
            if (auto placed = TryAdd(std::move(cell))) return placed;
        }
        return std::nullopt;
    }

    Level& Cells() { return mLevel; }

private:
    bool Inside(const Box& box) const {
        return box.x0 >= mArea.x0 - TOUCH && box.y0 >= mArea.y0 - TOUCH && box.x1 <= mArea.x1 + TOUCH &&
               box.y1 <= mArea.y1 + TOUCH;
    }

    // Two vehicles on one line nose to nose can never leave; such layouts are not drawn.
    bool FacesAnother(const LevelCell& cell) const {
        if (!IsVehicle(cell.category)) return false;
        const glm::vec2 at = GetCellCenter(cell);
        const glm::vec2 forward = Direction(cell.angle, cell.forward);
        for (const LevelCell& other : mLevel.cells) {
            if (!IsVehicle(other.category) || Direction(other.angle, other.forward) != -forward) continue;
            const glm::vec2 to = GetCellCenter(other) - at;
            if (to.x * forward.x + to.y * forward.y > 0 && std::fabs(CrossProduct(forward, to)) < 2.0f) return true;
        }
        return false;
    }

    std::optional<std::size_t> TryAdd(LevelCell cell) {
        if (FacesAnother(cell)) return std::nullopt;
        const std::vector<Box> boxes = Footprint(cell);
        if (cell.category == VehicleCategory::Tunnel && !Inside(TunnelExtent(cell))) return std::nullopt;
        for (const Box& box : boxes) {
            if (!Inside(box)) return std::nullopt;
            for (const Box& taken : mTaken)
                if (Overlap(box, taken)) return std::nullopt;
        }
        mTaken.insert(mTaken.end(), boxes.begin(), boxes.end());
        mLevel.cells.push_back(std::move(cell));
        return mLevel.cells.size() - 1;
    }

    const LevelRecipe& mRecipe;
    Rng& mRng;
    Box mArea;
    std::vector<Box> mTaken;
    Level mLevel;
};

VehicleCategory DrawSize(const LevelRecipe& recipe, Rng& rng) {
    const int32_t total = recipe.sizeWeights[0] + recipe.sizeWeights[1] + recipe.sizeWeights[2];
    int32_t draw = rng.Range(0, total);
    if ((draw -= recipe.sizeWeights[0]) < 0) return VehicleCategory::Vehicle4;
    if ((draw -= recipe.sizeWeights[1]) < 0) return VehicleCategory::Vehicle6;
    return VehicleCategory::Vehicle10;
}

// A vehicle of the level wherever it stands: a map cell, or a record queued in a garage or tunnel.
struct VehicleRef {
    std::size_t cell;
    std::optional<std::size_t> queued;
};

std::vector<int32_t*> PathIndices(Level& level) {
    std::vector<int32_t*> indices;
    for (LevelCell& cell : level.cells) {
        if (IsVehicle(cell.category)) indices.push_back(&cell.pathIndex);
        for (VehicleInGarage& queued : cell.garageParam.VehicleParam)
            indices.push_back(&queued.PathIndex);
        for (VehicleInTunnel& queued : cell.tunnelParam.VehicleParam)
            indices.push_back(&queued.PathIndex);
    }
    return indices;
}

// Numbers every vehicle 1 up in a drawn order: the clearing play takes the lowest-numbered free
// vehicle, so the numbering decides the order among vehicles free at once.
void NumberInDrawnOrder(Level& level, Rng& rng) {
    std::vector<int32_t*> indices = PathIndices(level);
    rng.Shuffle(indices);
    int32_t next = 1;
    for (int32_t* index : indices)
        *index = next++;
}

// Drops the vehicle with that path index (its cell, or its record in a container).
void DropVehicle(Level& level, int32_t pathIndex) {
    for (auto cell = level.cells.begin(); cell != level.cells.end(); ++cell) {
        if (IsVehicle(cell->category) && cell->pathIndex == pathIndex) {
            level.cells.erase(cell);
            return;
        }
        for (auto* queue : {&cell->garageParam.VehicleParam, &cell->tunnelParam.VehicleParam}) {
            const auto queued = std::find_if(queue->begin(), queue->end(),
                                             [&](const VehicleInGarage& v) { return v.PathIndex == pathIndex; });
            if (queued != queue->end()) {
                queue->erase(queued);
                cell->garageParam.Count = static_cast<int32_t>(cell->garageParam.VehicleParam.size());
                cell->tunnelParam.Count = static_cast<int32_t>(cell->tunnelParam.VehicleParam.size());
                return;
            }
        }
    }
}

LevelCell* MapVehicleByPath(Level& level, int32_t pathIndex) {
    for (LevelCell& cell : level.cells)
        if (IsVehicle(cell.category) && cell.pathIndex == pathIndex) return &cell;
    return nullptr;
}

class Generator {
public:
    Generator(const LevelRecipe& recipe, uint32_t seed, LevelType type, int32_t levelId, int32_t diff)
        : mRecipe(recipe), mRng(0x5EED0000ull ^ (uint64_t{seed} << 20) ^ static_cast<uint64_t>(levelId)),
          mType(type), mLevelId(levelId), mDiff(diff) {}

    Level Run() {
        for (int32_t attempt = 0; attempt < LAYOUT_TRIES; ++attempt) {
            Level level = DrawLayout();
            if (!ClearingOrder(level)) continue;
            Finish(level);
            if (ShowsEveryMechanic(level) && Faults(level).empty()) return level;
        }
        throw RecipeError("no layout of " + std::to_string(mRecipe.vehicles) + " vehicles works out in " +
                          std::to_string(mRecipe.columns) + "x" + std::to_string(mRecipe.rows) + " squares");
    }

private:
    int32_t Count(Mechanic mechanic) const { return mRecipe[mechanic]; }

    // The checker's findings; a board deeper than a level may be (a benchmark's) is not held to what a
    // level's screen needs: the map's depth and vehicles inside the playing area.
    std::vector<std::string> Faults(const Level& level) const {
        std::vector<std::string> faults = CheckerFaults(mType, mLevelId, level, mDiff);
        if (mRecipe.rows > LEVEL_ROWS)
            std::erase_if(faults, [](const std::string& fault) {
                return fault.find("上下空格不足") != std::string::npos || fault.find("超出区域") != std::string::npos;
            });
        return faults;
    }

    // A layout may lose a mechanic (no room for a fence, no vehicle to carry a flag); it is drawn anew.
    bool ShowsEveryMechanic(const Level& level) const {
        const auto counts = MechanicCounts(level);
        for (std::size_t m = 0; m < MECHANIC_COUNT; ++m)
            if (mRecipe.mix[m] > 0 && counts[m] == 0) return false;
        return true;
    }

    // A board set up the way the checker sets one up: 50 slots, path order, nothing filtered.
    std::unique_ptr<AISystem> SetUp(const Level& level) {
        auto board = std::make_unique<AISystem>();
        engine::Random::InitState(1);
        board->InitLevel(mType, AIStrategy::Path, mLevelId, level, mDiff, 0, 0, 0, 1, true, false);
        return board;
    }

    Level DrawLayout() {
        Layout layout(mRecipe, mRng);
        int32_t remaining = mRecipe.vehicles;
        const auto containers = [&](VehicleCategory category, int32_t count) {
            for (int32_t i = 0; i < count && remaining > 2; ++i) {
                const auto placed = layout.Place(category);
                if (!placed) continue;
                LevelCell& cell = layout.Cells().cells[*placed];
                const int32_t held = std::min(remaining - 2, mRng.Range(2, 4));
                std::vector<VehicleInGarage> queue(static_cast<std::size_t>(held));
                for (VehicleInGarage& vehicle : queue)
                    vehicle.Category = DrawSize(mRecipe, mRng);
                if (category == VehicleCategory::Garage) {
                    cell.garageParam = {held, std::move(queue)};
                } else {
                    cell.tunnelParam = {held, std::move(queue), mRng.Percent(50), false};
                }
                remaining -= held;
            }
        };
        containers(VehicleCategory::Garage, Count(Mechanic::Garage));
        containers(VehicleCategory::Tunnel, Count(Mechanic::Tunnel));
        for (int32_t i = 0; i < Count(Mechanic::TrafficLight); ++i)
            if (const auto placed = layout.Place(VehicleCategory::TrafficLight)) {
                TrafficLightParam& light = layout.Cells().cells[*placed].trafficLightParam;
                light.style = mRng.Percent(50) ? TrafficLightStyle::Long : TrafficLightStyle::Short;
                light.step = mRng.Range(2, 5);
                light.state = mRng.Percent(50) ? TrafficLightState::Closed : TrafficLightState::Opened;
            }

        // Fire trucks are ten-seaters and ambulances six-seaters; the board shows them only so.
        std::vector<std::size_t> vehicles;
        for (int32_t i = 0; i < remaining; ++i) {
            const VehicleCategory category = i < Count(Mechanic::FireTruck) ? VehicleCategory::Vehicle10
                                             : i < Count(Mechanic::FireTruck) + Count(Mechanic::Ambulance)
                                                 ? VehicleCategory::Vehicle6
                                                 : DrawSize(mRecipe, mRng);
            const auto placed = layout.Place(category);
            if (!placed) continue;
            LevelCell& cell = layout.Cells().cells[*placed];
            cell.fireTruck = i < Count(Mechanic::FireTruck);
            cell.ambulance = !cell.fireTruck && i < Count(Mechanic::FireTruck) + Count(Mechanic::Ambulance);
            vehicles.push_back(*placed);
        }
        for (int32_t group = 1; group <= Count(Mechanic::Fence) && !vehicles.empty(); ++group) {
            const auto switchCell = layout.PlaceSwitchAhead(mRng.Pick(vehicles));
            if (!switchCell) continue;
            layout.Cells().cells[*switchCell].fenceSwitchParam.groupId = group;
            if (const auto fence = layout.Place(VehicleCategory::Fence))
                layout.Cells().cells[*fence].fenceParam.groupId = group;
        }
        Level level = std::move(layout.Cells());
        NumberInDrawnOrder(level, mRng);
        MarkBlockedVehicles(level);
        return level;
    }

    // Hidden colours, heading switches and fast vehicles change how the board plays, so they are set
    // before the clearing order is worked out, on vehicles that start blocked (where they show).
    void MarkBlockedVehicles(Level& level) {
        std::vector<int32_t> blocked;
        const auto board = SetUp(level);
        for (const auto& vehicle : board->CurrentMap().VehicleEntities())
            if (!vehicle->Active && vehicle->SpawnByGarageId < 0 && vehicle->SpawnByTunnelId < 0 &&
                !vehicle->Cell.ambulance && !vehicle->Cell.fireTruck)
                blocked.push_back(vehicle->Cell.pathIndex);
        std::sort(blocked.begin(), blocked.end());
        mRng.Shuffle(blocked);
        std::size_t next = 0;
        const auto mark = [&](int32_t count, auto&& set) {
            for (int32_t i = 0; i < count && next < blocked.size(); ++i)
                set(*MapVehicleByPath(level, blocked[next++]));
        };
        mark(Count(Mechanic::Hidden), [](LevelCell& cell) { cell.hide = true; });
        // A vehicle that turns round after every departure must find its way out either way round,
        // or it can be left facing a wall when it is the last one.
        for (int32_t i = 0; i < Count(Mechanic::SwitchForward); ++i)
            while (next < blocked.size()) {
                LevelCell& cell = *MapVehicleByPath(level, blocked[next++]);
                if (cell.hide || !ClearBothWays(level, cell)) continue;
                cell.switchForward = true;
                break;
            }
        mark(Count(Mechanic::Fast), [](LevelCell& cell) { cell.fast = true; });
    }

    // Whether only vehicles that leave for good stand in the vehicle's way, ahead and behind: no fence,
    // switch, light or container, no vehicle that turns round too or that faces it nose to nose.
    static bool ClearBothWays(const Level& level, const LevelCell& vehicle) {
        const glm::vec2 forward = Direction(vehicle.angle, vehicle.forward);
        for (const glm::vec2 way : {forward, -forward}) {
            const Box band = Lane(GetCellCenter(vehicle), way, 0, 80, 2.0f);
            for (const LevelCell& other : level.cells) {
                if (&other == &vehicle || (IsVehicle(other.category) && !other.switchForward &&
                                           Direction(other.angle, other.forward) != -way))
                    continue;
                for (const Box& box : Footprint(other))
                    if (Overlap(box, band)) return false;
            }
        }
        return true;
    }

    // Plays the layout in the checker's way, taking the lowest-numbered free vehicle, and numbers the
    // vehicles in the order they left. A vehicle left stuck is dropped and the play starts again. The
    // board's entity order follows the numbering, so the play is repeated on its own result until it
    // gives the same order back: then the checker's play in path order is exactly this play. False
    // when too many vehicles had to go or the order does not settle.
    bool ClearingOrder(Level& level) {
        for (int32_t round = 0; round < STUCK_REMOVALS; ++round) {
            switch (PlayClearingOrder(level)) {
            case Play::Settled:
                return true;
            case Play::Changed:
                continue;
            case Play::Failed:
                return false;
            }
        }
        return false;
    }

    enum class Play { Settled, Changed, Failed };

    Play PlayClearingOrder(Level& level) {
        const int32_t total = static_cast<int32_t>(PathIndices(level).size());
        if (total < std::max(3, mRecipe.vehicles * 3 / 4)) return Play::Failed;
        auto board = SetUp(level);
        std::map<int32_t, int32_t> order; // file-order index -> clearing order
        std::optional<int32_t> stuck;
        while (static_cast<int32_t>(order.size()) < total) {
            VehicleEntity* pick = Pick(*board);
            if (!pick) {
                stuck = StuckVehicle(*board);
                break;
            }
            order[pick->Cell.pathIndex] = static_cast<int32_t>(order.size()) + 1;
            board->ClearInPathOrder(*pick);
        }
        if (!stuck) {
            bool same = true;
            for (int32_t* index : PathIndices(level)) {
                same = same && *index == order.at(*index);
                *index = order.at(*index);
            }
            return same ? Play::Settled : Play::Changed;
        }
        if (*stuck == 0) return Play::Failed;
        DropVehicle(level, *stuck);
        return Play::Changed;
    }

    // The next vehicle of the clearing order: a freed fast vehicle or a free ambulance first, as they
    // cannot wait in a real play; otherwise the lowest-numbered free one.
    VehicleEntity* Pick(AISystem& board) {
        std::vector<VehicleEntity*> free;
        for (VehicleEntity* vehicle : board.ActiveVehicles())
            if (board.CurrentMap().IsVehicleExistById(vehicle->Id)) free.push_back(vehicle);
        const auto lowest = [&](auto&& wanted) {
            VehicleEntity* best = nullptr;
            for (VehicleEntity* vehicle : free)
                if (wanted(*vehicle) && (!best || vehicle->Cell.pathIndex < best->Cell.pathIndex)) best = vehicle;
            return best;
        };
        if (VehicleEntity* urgent = lowest([](const VehicleEntity& v) { return v.Fast || v.Cell.ambulance; }))
            return urgent;
        return lowest([](const VehicleEntity&) { return true; });
    }

    // A blocked vehicle to drop: one stopped by something that never leaves in the checker's play (a
    // fence, a switch, a light, a container) first; else any. 0 when the board has no vehicle left,
    // only containers that cannot release.
    int32_t StuckVehicle(AISystem& board) {
        std::vector<int32_t> hopeless, blocked;
        for (const auto& vehicle : board.CurrentMap().VehicleEntities()) {
            blocked.push_back(vehicle->Cell.pathIndex);
            const auto hits = board.VehicleObstacle().find(vehicle->Id);
            if (hits != board.VehicleObstacle().end() &&
                std::any_of(hits->second.begin(), hits->second.end(), [&](const ColliderInfo& hit) {
                    return !board.CurrentMap().IsVehicleExistById(hit.HitVehicleId);
                }))
                hopeless.push_back(vehicle->Cell.pathIndex);
        }
        // The board lists its vehicles in a shuffled order; draws go by path index.
        std::sort(hopeless.begin(), hopeless.end());
        std::sort(blocked.begin(), blocked.end());
        if (!hopeless.empty()) return mRng.Pick(hopeless);
        if (!blocked.empty()) return mRng.Pick(blocked);
        for (const auto& garage : board.CurrentMap().GarageEntities())
            if (!garage->CellsQueue().empty()) return garage->CellsQueue().front()->pathIndex;
        for (const auto& tunnel : board.CurrentMap().TunnelEntities())
            if (!tunnel->CellsQueue().empty()) return tunnel->CellsQueue().front()->pathIndex;
        return 0;
    }

    // The highest path index among the vehicles that block an entity at the start (0 when none).
    static int32_t HighestBlocker(AISystem& board, int32_t entityId) {
        int32_t highest = 0;
        const auto hits = board.VehicleObstacle().find(entityId);
        if (hits == board.VehicleObstacle().end()) return 0;
        for (const ColliderInfo& hit : hits->second)
            if (const VehicleEntity* blocker = board.CurrentMap().GetVehicleEntityById(hit.HitVehicleId))
                highest = std::max(highest, blocker->Cell.pathIndex);
        return highest;
    }

    // The flags that do not change how the board plays, set on the clearing order: fast vehicles kept
    // only where they leave right after their last blocker, ambulance steps that fit their window,
    // clocks that run out before their turn, key and lock pairs, VIP seats.
    void Finish(Level& level) {
        auto board = SetUp(level);
        std::vector<const VehicleEntity*> vehicles;
        for (const auto& vehicle : board->CurrentMap().VehicleEntities())
            vehicles.push_back(vehicle.get());
        std::sort(vehicles.begin(), vehicles.end(),
                  [](const VehicleEntity* a, const VehicleEntity* b) { return a->Cell.pathIndex < b->Cell.pathIndex; });
        for (const VehicleEntity* vehicle : vehicles) {
            LevelCell* cell = MapVehicleByPath(level, vehicle->Cell.pathIndex);
            if (!cell) continue;
            const bool blocked = board->VehicleObstacle().contains(vehicle->Id);
            const int32_t after = HighestBlocker(*board, vehicle->Id);
            if (cell->fast && (!blocked || cell->pathIndex != after + 1)) cell->fast = false;
            if (cell->ambulance) cell->ambulanceParam.step = cell->pathIndex - after + 1 + mRng.Range(1, 3);
        }

        std::vector<LevelCell*> plain; // map vehicles with no other role, in path order
        const int32_t total = static_cast<int32_t>(PathIndices(level).size());
        for (int32_t path = 1; path <= total; ++path)
            if (LevelCell* cell = MapVehicleByPath(level, path);
                cell && !cell->fast && !cell->ambulance && !cell->fireTruck && !cell->hide && !cell->switchForward)
                plain.push_back(cell);
        mRng.Shuffle(plain);
        const auto take = [&](auto&& fits) -> LevelCell* {
            const auto found = std::find_if(plain.begin(), plain.end(), fits);
            if (found == plain.end()) return nullptr;
            LevelCell* cell = *found;
            plain.erase(found);
            return cell;
        };
        for (int32_t i = 0; i < Count(Mechanic::Clock); ++i)
            if (LevelCell* cell = take([](const LevelCell* c) { return c->pathIndex >= 4; })) {
                cell->clock = true;
                cell->clockStep = mRng.Range(2, std::min(cell->pathIndex - 1, 9) + 1);
            }
        for (int32_t pair = 1; pair <= Count(Mechanic::KeyLock); ++pair) {
            LevelCell* lock = take([](const LevelCell* c) { return c->pathIndex >= 3; });
            if (!lock) break;
            const int32_t before = lock->pathIndex;
            LevelCell* key = take([&](const LevelCell* c) { return c->pathIndex < before; });
            if (!key) {
                plain.push_back(lock);
                break;
            }
            lock->lockCar = key->keyCar = true;
            lock->keyCarIndex = key->keyCarIndex = pair;
        }
        for (int32_t i = 0; i < Count(Mechanic::VipSeat); ++i)
            if (LevelCell* cell = take([](const LevelCell*) { return true; })) cell->VIPSeat = true;
    }

    const LevelRecipe& mRecipe;
    Rng mRng;
    LevelType mType;
    int32_t mLevelId;
    int32_t mDiff;
};

// JSON numbers as a level file writes them: whole numbers without a fraction.
nlohmann::ordered_json Number(float value) {
    if (value == std::floor(value)) return static_cast<int32_t>(value);
    return value;
}

nlohmann::ordered_json QueuedToJson(const VehicleInGarage& vehicle) {
    nlohmann::ordered_json json{{"Category", static_cast<int32_t>(vehicle.Category)},
                                {"PathIndex", vehicle.PathIndex}};
    if (vehicle.ColorIndex) json["ColorIndex"] = vehicle.ColorIndex;
    if (vehicle.FireTruck) json["FireTruck"] = true;
    if (vehicle.Ambulance) json["Ambulance"] = true;
    if (vehicle.AmbuParam.step) json["AmbuParam"] = {{"step", vehicle.AmbuParam.step}};
    if (vehicle.KeyCar) json["KeyCar"] = true;
    if (vehicle.KeyCarIndex) json["KeyCarIndex"] = vehicle.KeyCarIndex;
    if (vehicle.VIPSeat) json["VIPSeat"] = true;
    return json;
}

} // namespace

std::string_view MechanicName(Mechanic mechanic) {
    return MECHANIC_NAMES[static_cast<std::size_t>(mechanic)];
}

void LevelRecipe::Validate() const {
    if (columns < 4 || columns > MAX_SQUARES || rows < 4 || rows > MAX_SQUARES)
        throw RecipeError("columns and rows must be 4 to " + std::to_string(MAX_SQUARES));
    if (vehicles < 1 || vehicles > columns * rows / 2) throw RecipeError("vehicles must be 1 to columns x rows / 2");
    if (std::any_of(sizeWeights.begin(), sizeWeights.end(), [](int32_t w) { return w < 0; }) ||
        sizeWeights[0] + sizeWeights[1] + sizeWeights[2] <= 0)
        throw RecipeError("size weights must be 0 or more, one of them above 0");
    for (std::size_t i = 0; i < MECHANIC_COUNT; ++i)
        if (mix[i] < 0 || mix[i] > vehicles)
            throw RecipeError(std::string(MECHANIC_NAMES[i]) + " must count 0 to the number of vehicles");
}

void ParseMix(std::string_view text, LevelRecipe& recipe) {
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        if (item.empty()) continue;
        const std::size_t eq = item.find('=');
        const std::string_view name = item.substr(0, eq);
        int32_t count = 1;
        if (eq != std::string_view::npos) {
            const std::string_view value = item.substr(eq + 1);
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
            if (error != std::errc() || end != value.data() + value.size() || count < 0)
                throw RecipeError("\"" + std::string(item) + "\": the count must be a whole number, 0 or more");
        }
        const auto known = std::find(MECHANIC_NAMES.begin(), MECHANIC_NAMES.end(), name);
        if (known == MECHANIC_NAMES.end()) {
            std::string names;
            for (std::string_view n : MECHANIC_NAMES)
                names += (names.empty() ? "" : ", ") + std::string(n);
            throw RecipeError("unknown mechanic \"" + std::string(name) + "\" (" + names + ")");
        }
        recipe.mix[static_cast<std::size_t>(known - MECHANIC_NAMES.begin())] += count;
    }
}

std::string MixText(const LevelRecipe& recipe) {
    std::string text;
    for (std::size_t i = 0; i < MECHANIC_COUNT; ++i)
        if (recipe.mix[i] > 0)
            text += (text.empty() ? "" : ",") + std::string(MECHANIC_NAMES[i]) + "=" + std::to_string(recipe.mix[i]);
    return text;
}

Level GenerateLevel(const LevelRecipe& recipe, uint32_t seed, LevelType type, int32_t levelId, int32_t diff) {
    recipe.Validate();
    if (!AISystem::ConfigRow(type, levelId, diff))
        throw RecipeError("the tables hold no configuration row for level " + std::to_string(levelId) +
                          " at difficulty " + std::to_string(diff));
    // The board's set-up and the clearing play log every step; none of it is news here. The engine's
    // random source (the board's vehicle order) is pinned while the generator works, and given back.
    struct Quiet {
        engine::Log::Sink sink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        std::unique_ptr<engine::RandomSource> random =
            engine::Random::SetSource(std::make_unique<engine::DefaultRandomSource>(1));
        ~Quiet() {
            engine::Log::SetSink(std::move(sink));
            engine::Random::SetSource(std::move(random));
        }
    } quiet;
    return Generator(recipe, seed, type, levelId, diff).Run();
}

std::array<int32_t, MECHANIC_COUNT> MechanicCounts(const Level& level) {
    std::array<int32_t, MECHANIC_COUNT> counts{};
    const auto add = [&counts](Mechanic mechanic, bool shown) { counts[static_cast<std::size_t>(mechanic)] += shown; };
    for (const LevelCell& cell : level.cells) {
        add(Mechanic::Garage, cell.category == VehicleCategory::Garage);
        add(Mechanic::Tunnel, cell.category == VehicleCategory::Tunnel);
        add(Mechanic::Fence, cell.category == VehicleCategory::FenceSwitch);
        add(Mechanic::TrafficLight, cell.category == VehicleCategory::TrafficLight);
        for (const auto* queue : {&cell.garageParam.VehicleParam, &cell.tunnelParam.VehicleParam})
            for (const VehicleInGarage& queued : *queue) {
                add(Mechanic::FireTruck, queued.FireTruck);
                add(Mechanic::Ambulance, queued.Ambulance);
                add(Mechanic::VipSeat, queued.VIPSeat);
            }
        if (!IsVehicle(cell.category)) continue;
        add(Mechanic::FireTruck, cell.fireTruck);
        add(Mechanic::Ambulance, cell.ambulance);
        add(Mechanic::KeyLock, cell.lockCar);
        add(Mechanic::Clock, cell.clock);
        add(Mechanic::VipSeat, cell.VIPSeat);
        add(Mechanic::Hidden, cell.hide);
        add(Mechanic::SwitchForward, cell.switchForward);
        add(Mechanic::Fast, cell.fast);
    }
    return counts;
}

int32_t VehicleCount(const Level& level) {
    int32_t count = 0;
    for (const LevelCell& cell : level.cells)
        count += IsVehicle(cell.category) + static_cast<int32_t>(cell.garageParam.VehicleParam.size() +
                                                                 cell.tunnelParam.VehicleParam.size());
    return count;
}

nlohmann::ordered_json LevelToJson(const Level& level) {
    const LevelCell none;
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const LevelCell& cell : level.cells) {
        nlohmann::ordered_json json{{"category", static_cast<int32_t>(cell.category)}, {"x", cell.x}, {"y", cell.y}};
        if (cell.xOffset != none.xOffset) json["xOffset"] = Number(cell.xOffset);
        if (cell.yOffset != none.yOffset) json["yOffset"] = Number(cell.yOffset);
        json["angle"] = Number(cell.angle);
        if (cell.forward != none.forward) json["forward"] = static_cast<int32_t>(cell.forward);
        if (IsVehicle(cell.category)) json["pathIndex"] = cell.pathIndex;
        if (cell.colorIndex) json["colorIndex"] = cell.colorIndex;
        if (cell.hide) json["hide"] = true;
        if (cell.switchForward) json["switchForward"] = true;
        if (cell.lockCar) json["lockCar"] = true;
        if (cell.keyCar) json["keyCar"] = true;
        if (cell.keyCarIndex) json["keyCarIndex"] = cell.keyCarIndex;
        if (cell.fast) json["fast"] = true;
        if (cell.fireTruck) json["fireTruck"] = true;
        if (cell.ambulance) json["ambulance"] = true;
        if (cell.clock) json["clock"] = true;
        if (cell.clockStep) json["clockStep"] = cell.clockStep;
        if (cell.VIPSeat) json["VIPSeat"] = true;
        switch (cell.category) {
        case VehicleCategory::Garage: {
            nlohmann::ordered_json queue = nlohmann::ordered_json::array();
            for (const VehicleInGarage& vehicle : cell.garageParam.VehicleParam)
                queue.push_back(QueuedToJson(vehicle));
            json["garageParam"] = {{"Count", cell.garageParam.Count}, {"VehicleParam", queue}};
            break;
        }
        case VehicleCategory::Tunnel: {
            nlohmann::ordered_json queue = nlohmann::ordered_json::array();
            for (const VehicleInTunnel& vehicle : cell.tunnelParam.VehicleParam)
                queue.push_back(QueuedToJson(vehicle));
            json["tunnelParam"] = {{"Count", cell.tunnelParam.Count},
                                   {"VehicleParam", queue},
                                   {"Light1On", cell.tunnelParam.Light1On}};
            break;
        }
        case VehicleCategory::Fence:
            json["fenceParam"] = {{"groupId", cell.fenceParam.groupId}};
            break;
        case VehicleCategory::FenceSwitch:
            json["fenceSwitchParam"] = {{"groupId", cell.fenceSwitchParam.groupId}};
            break;
        case VehicleCategory::TrafficLight:
            json["trafficLightParam"] = {{"style", static_cast<int32_t>(cell.trafficLightParam.style)},
                                         {"step", cell.trafficLightParam.step},
                                         {"state", static_cast<int32_t>(cell.trafficLightParam.state)}};
            break;
        default:
            break;
        }
        if (cell.ambulance) json["ambulanceParam"] = {{"step", cell.ambulanceParam.step}};
        cells.push_back(std::move(json));
    }
    return {{"cells", cells}};
}

std::string LevelFileText(const Level& level) {
    const nlohmann::ordered_json json = LevelToJson(level);
    std::ostringstream text;
    text << "{\n  \"cells\": [\n";
    const auto& cells = json["cells"];
    for (std::size_t i = 0; i < cells.size(); ++i)
        text << "    " << cells[i].dump() << (i + 1 < cells.size() ? ",\n" : "\n");
    text << "  ]\n}\n";
    return text.str();
}

} // namespace merrowin::levelgen
