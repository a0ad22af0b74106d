/*
 * Turns a level file into a checked Level. LoadFrom fetches the asset's text, decodes it, has
 * FromJson parse it and then runs Validate; the public load methods differ only in the path they
 * give it. Parsing is driven by tables: FieldsOf lists the keys of a record, and ReadRecord and
 * ReadValue call each other down through nested records and arrays. A value of the wrong type
 * throws a FieldError that collects its path on the way up, and FromJson turns it into a
 * LevelLoadError.
 */
#include "level/Level.h"

#include "engine/JsonNesting.h"
#include "engine/assets/Asset.h"
#include "framework/AssetLoader.h"
#include "framework/StringTool.h"
#include "level/LevelCodec.h"
#include "shell/PathDefine.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <type_traits>

namespace merrowin {
namespace {

// Document order matters: of two keys that differ only in letter case, the later one wins.
using Json = nlohmann::ordered_json;

// A value that does not fit its field. `path` grows from the inside out while the error unwinds.
struct FieldError {
    // Ends up like cells[3].garageParam.VehicleParam[0].Category; empty when the root value itself
    // is at fault.
    std::string path;
    std::string message;
};

// What a message shows of a value: scalars as written, strings cut short, arrays and objects only by
// their size (never serialised: a hostile one may be huge or deep).
std::string Shown(const Json& value) {
    if (value.is_string())
        return "\"" + StringTool::PrintablePrefix(value.get_ref<const std::string&>()) + "\"";
    if (value.is_array()) return value.empty() ? "[]" : "an array of " + std::to_string(value.size());
    if (value.is_object())
        return value.empty() ? "{}" : "an object of " + std::to_string(value.size()) + " keys";
    return value.dump();
}

// The path starts empty because only the callers know which field or element was being read; they
// add it as the error passes through them.
[[noreturn]] void Mismatch(const char* expected, const Json& value) {
    throw FieldError{"", std::string("expected ") + expected + ", got " + Shown(value)};
}

std::string CellName(std::size_t index, const LevelCell& cell) {
    return "cells[" + std::to_string(index) + "] at (" + std::to_string(cell.x) + ", " +
           std::to_string(cell.y) + ")";
}

// Folds ASCII letters only, whatever the locale: 'A' is 65, and adding 32 gives 97, 'a'. Other
// bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t n = 0; n < a.size(); ++n) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[n]) != lower(b[n])) return false;
    }
    return true;
}

// One row of a record's key table. The reader is a plain function pointer, so members of different
// types fit in the same array.
template <class Record>
struct Field {
    std::string_view name;
    void (*read)(Record&, const Json&);
};

// Declared ahead because ReadValue needs it for nested records, while its own body reaches
// ReadValue through the field tables.
template <class Record>
void ReadRecord(Record& record, const Json& object);

// Picks the reading rule from the member's type at compile time. Nothing is converted between JSON
// types: 1 is not accepted for a bool, nor "5" for a number. A type that is no bool, float,
// integer, enum or list is taken to be a record and needs its own FieldsOf.
template <class T>
void ReadValue(T& target, const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) Mismatch("true or false", value);
        target = value.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        // The range is checked on the double, before narrowing: a value such as 1e39 is valid JSON
        // but does not fit a float.
        if (!value.is_number() || std::abs(value.get<double>()) > std::numeric_limits<float>::max())
            Mismatch("a number in the float range", value);
        target = static_cast<float>(value.get<double>());
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_enum_v<T>) {
        constexpr int64_t MIN = std::numeric_limits<int32_t>::min(), MAX = std::numeric_limits<int32_t>::max();
        // The JSON library keeps non-negative integers as unsigned, so these are compared as
        // uint64_t; read as int64_t, a huge one could turn negative and pass the upper limit.
        // 2147483647 is accepted, 2147483648 is not, and 3.0 is refused because it is not stored
        // as an integer.
        if (!value.is_number_integer() ||
            (value.is_number_unsigned() ? value.get<uint64_t>() > static_cast<uint64_t>(MAX)
                                        : value.get<int64_t>() < MIN || value.get<int64_t>() > MAX))
            Mismatch("a 32-bit integer", value);
        // An enum takes any 32-bit number here, named or not. Validate later checks the range of
        // the categories.
        target = static_cast<T>(static_cast<int32_t>(value.get<int64_t>()));
    } else if constexpr (requires { target.push_back(typename T::value_type{}); }) {
        if (!value.is_array()) Mismatch("an array", value);
        target.reserve(value.size());
        for (size_t n = 0; n < value.size(); ++n) {
            try {
                ReadRecord(target.emplace_back(), value[n]);
            } catch (FieldError& e) {
                // Puts the index in front of the path built so far: "Category" becomes
                // "[0].Category". The dot is left out when nothing follows or another index does.
                // The bare throw passes on this same, edited error.
                e.path = "[" + std::to_string(n) + "]" + (e.path.empty() || e.path[0] == '[' ? "" : ".") + e.path;
                throw;
            }
        }
    } else {
        ReadRecord(target, value);
    }
}

// Gives each member its own function with the signature that Field::read expects; the member
// pointer is a template argument, so nothing has to be stored.
template <auto Member>
void ReadMember(auto& record, const Json& value) {
    ReadValue(record.*Member, value);
}

// The unnamed second parameter serves only to deduce Record, which the template argument Member
// alone would not supply.
template <auto Member, class Record>
constexpr Field<Record> Bind(std::string_view name, auto Record::*) {
    return {name, &ReadMember<Member>};
}

// Makes the key text from the member's own name, so renaming a member also changes the key that
// level files must use.
#define FIELD(Record, name) Bind<&Record::name>(#name, &Record::name)

// The keys each record reads, by field name. refGaragePathIndex and refTunnelPathIndex are left out on
// purpose: they are derived when the level is flattened and a file must not set them.
template <class Record>
std::span<const Field<Record>> FieldsOf();

// In this and the following specialisations the return type alone tells which record is meant.
// Each table is static because the returned span only points to it and is used after the call. A
// new field in a record is read from files only once it is listed here.
template <>
std::span<const Field<AmbulanceParam>> FieldsOf() {
    static const Field<AmbulanceParam> fields[] = {FIELD(AmbulanceParam, step)};
    return fields;
}

// Serves tunnels too, since VehicleInTunnel is an alias of this type.
template <>
std::span<const Field<VehicleInGarage>> FieldsOf() {
    static const Field<VehicleInGarage> fields[] = {
        FIELD(VehicleInGarage, Category),  FIELD(VehicleInGarage, PathIndex), FIELD(VehicleInGarage, ColorIndex),
        FIELD(VehicleInGarage, FireTruck), FIELD(VehicleInGarage, Ambulance), FIELD(VehicleInGarage, AmbuParam),
        FIELD(VehicleInGarage, KeyCar),    FIELD(VehicleInGarage, KeyCarIndex), FIELD(VehicleInGarage, VIPSeat),
    };
    return fields;
}

template <>
std::span<const Field<GarageParam>> FieldsOf() {
    static const Field<GarageParam> fields[] = {FIELD(GarageParam, Count), FIELD(GarageParam, VehicleParam)};
    return fields;
}

template <>
std::span<const Field<TunnelParam>> FieldsOf() {
    static const Field<TunnelParam> fields[] = {FIELD(TunnelParam, Count), FIELD(TunnelParam, VehicleParam),
                                                FIELD(TunnelParam, Light1On), FIELD(TunnelParam, Light2On)};
    return fields;
}

template <>
std::span<const Field<FenceParam>> FieldsOf() {
    static const Field<FenceParam> fields[] = {FIELD(FenceParam, groupId)};
    return fields;
}

template <>
std::span<const Field<FenceSwitchParam>> FieldsOf() {
    static const Field<FenceSwitchParam> fields[] = {FIELD(FenceSwitchParam, groupId)};
    return fields;
}

template <>
std::span<const Field<TrafficLightParam>> FieldsOf() {
    static const Field<TrafficLightParam> fields[] = {FIELD(TrafficLightParam, style),
                                                      FIELD(TrafficLightParam, step),
                                                      FIELD(TrafficLightParam, state)};
    return fields;
}

// The parameter records are read for every cell that has them, whatever its category; matching
// them to the category is left to later code.
template <>
std::span<const Field<LevelCell>> FieldsOf() {
    static const Field<LevelCell> fields[] = {
        FIELD(LevelCell, category),          FIELD(LevelCell, x),
        FIELD(LevelCell, y),                 FIELD(LevelCell, xOffset),
        FIELD(LevelCell, yOffset),           FIELD(LevelCell, angle),
        FIELD(LevelCell, forward),           FIELD(LevelCell, pathIndex),
        FIELD(LevelCell, colorIndex),        FIELD(LevelCell, hide),
        FIELD(LevelCell, switchForward),     FIELD(LevelCell, pathSwitchForward),
        FIELD(LevelCell, lockCar),           FIELD(LevelCell, keyCar),
        FIELD(LevelCell, keyCarIndex),       FIELD(LevelCell, fast),
        FIELD(LevelCell, fireTruck),         FIELD(LevelCell, ambulance),
        FIELD(LevelCell, clock),             FIELD(LevelCell, clockStep),
        FIELD(LevelCell, VIPSeat),           FIELD(LevelCell, garageParam),
        FIELD(LevelCell, fenceParam),        FIELD(LevelCell, fenceSwitchParam),
        FIELD(LevelCell, ambulanceParam),    FIELD(LevelCell, trafficLightParam),
        FIELD(LevelCell, tunnelParam),
    };
    return fields;
}

template <>
std::span<const Field<Level>> FieldsOf() {
    static const Field<Level> fields[] = {FIELD(Level, cells)};
    return fields;
}

#undef FIELD

template <class Record>
void ReadRecord(Record& record, const Json& object) {
    // An explicit null is refused here, whereas a key that is absent is never visited and so
    // leaves its default in place.
    if (!object.is_object()) Mismatch("an object", object);
    const auto fields = FieldsOf<Record>();
    for (const auto& [key, value] : object.items()) {
        for (const auto& field : fields) {
            if (!EqualsIgnoreCase(key, field.name)) continue;
            try {
                field.read(record, value);
            } catch (FieldError& e) {
                // The path uses the field's own spelling, not the file's: a key written "CELLS" is
                // reported as "cells".
                e.path = std::string(field.name) + (e.path.empty() || e.path[0] == '[' ? "" : ".") + e.path;
                throw;
            }
            break;
        }
    }
}

// An empty string means a value outside the enum; GetLevelDir and GetLevelPath turn it into an
// error. A new level type needs a case here before its files can load.
std::string FolderOf(LevelType levelType) {
    switch (levelType) {
    case LevelType::Main: return PathDefine::LEVEL_CFG_PATH;
    case LevelType::Bonus: return PathDefine::BONUS_LEVEL_CFG_PATH;
    case LevelType::Challenge: return PathDefine::CHALLANGE_LEVEL_CFG_PATH;
    case LevelType::ABTest0520: return PathDefine::ABTEST0520_LEVEL_CFG_PATH;
    case LevelType::BLDTest0520: return PathDefine::BLDTEST0520_LEVEL_CFG_PATH;
    case LevelType::ABTest0624: return PathDefine::ABTEST0624_LEVEL_CFG_PATH;
    }
    return {};
}

// Reads, decodes and parses the level file at an asset path.
Level LoadFrom(const std::string& assetPath) {
    engine::AssetRequest* request = AssetLoader::LoadAsset(assetPath, engine::AssetType::Of<engine::TextAsset>());
    const auto* asset = request->GetAsset<engine::TextAsset>();
    const bool found = asset != nullptr;
    // The text is copied and the outcome noted before the request is released, so nothing below
    // depends on the asset any more. The release also comes before any throw in this function, so
    // a missing or faulty file does not keep the request.
    const std::string text = found ? asset->Text() : std::string();
    AssetLoader::UnloadAsset(request);
    if (!found) throw LevelLoadError(assetPath + ": no level file");
    Level level = Level::FromJson(LevelCodec::Decode(text, LevelCodec::GetLevelKey(), assetPath), assetPath);
    Level::Validate(level, assetPath);
    return level;
}

} // namespace

Level Level::LoadLevel(LevelType levelType, int32_t levelId) { return LoadFrom(GetLevelPath(levelType, levelId)); }

// Decoding is already part of LoadFrom, so this gives the same result as LoadLevel.
Level Level::LoadLevelDecompress(LevelType levelType, int32_t levelId) { return LoadLevel(levelType, levelId); }

// Builds the path itself instead of going through a LevelType: folder "b" and id 7 give
// "/b/7.json" under the root. The file is then decoded and validated like any other.
Level Level::LoadLevelForAbTest(const std::string& dirName, int32_t levelId) {
    return LoadFrom(PathDefine::LEVEL_CFG_DIR + "/" + dirName + "/" + std::to_string(levelId) + ".json");
}

// Checks only form and types. An empty object passes and gives a level without cells, so a caller
// that does not come through LoadFrom has to call Validate itself.
Level Level::FromJson(std::string_view json, std::string_view source) {
    if (json.size() > MAX_JSON_BYTES)
        throw LevelLoadError(std::string(source) + ": level JSON of " + std::to_string(json.size()) +
                             " bytes; a level has at most " + std::to_string(MAX_JSON_BYTES));
    if (const std::size_t at = engine::JsonNestingTooDeepAt(json, MAX_JSON_DEPTH);
        at != std::string_view::npos)
        throw LevelLoadError(std::string(source) + ": arrays and objects nest deeper than " +
                             std::to_string(MAX_JSON_DEPTH) + " levels at byte " + std::to_string(at));
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::exception& e) {
        // The reader's message quotes the token it stopped at, which may be long or binary.
        throw LevelLoadError(std::string(source) +
                             ": not valid JSON: " + StringTool::PrintablePrefix(e.what(), 200));
    }
    Level level;
    try {
        // ReadRecord would refuse a root that is no object too, but this message also names the
        // key that is expected.
        if (!root.is_object()) Mismatch("an object with \"cells\"", root);
        ReadRecord(level, root);
    } catch (const FieldError& e) {
        throw LevelLoadError(std::string(source) + ": " + (e.path.empty() ? "" : e.path + ": ") + e.message);
    }
    return level;
}

// Stops at the first fault, in cell order. The order of checks within a cell matters, since the
// grid lookup relies on the bounds check before it.
void Level::Validate(const Level& level, std::string_view source) {
    const std::string file(source);
    // Always throws, so the code after a failed check never runs.
    const auto fail = [&](const std::string& where, const std::string& why) {
        throw LevelLoadError(file + ": " + where + ": " + why);
    };
    // Counted first, so that a huge level is refused before anything else is done with it.
    std::size_t objects = level.cells.size();
    // Counts both lists of every cell, even where the category makes them meaningless.
    for (const LevelCell& cell : level.cells)
        objects += cell.garageParam.VehicleParam.size() + cell.tunnelParam.VehicleParam.size();
    if (objects > MAX_OBJECTS)
        throw LevelLoadError(
            file + ": " + std::to_string(objects) +
            " objects (cells and the vehicles in garages and tunnels); a level has at most " +
            std::to_string(MAX_OBJECTS));

    constexpr int32_t SIDE = 2 * MAX_BOARD_SIDE; // grid squares along x and along y
    constexpr float MAX_OFFSET = 2.0f * SIDE;    // the board's width in world units
    // Holds the index of the cell on each of the 128 * 128 = 16384 squares. Free squares are -1
    // because 0 is a valid index.
    std::vector<int32_t> occupant(static_cast<std::size_t>(SIDE * SIDE), -1);
    bool anyVehicle = false;
    for (std::size_t n = 0; n < level.cells.size(); ++n) {
        const LevelCell& cell = level.cells[n];
        const std::string where = CellName(n, cell);
        const auto category = static_cast<int32_t>(cell.category);
        // Compared as numbers because the enum may hold any 32-bit value at this point. Empty, 0,
        // is refused too: a free square is simply not listed.
        if (category < static_cast<int32_t>(VehicleCategory::Vehicle4) ||
            category > static_cast<int32_t>(VehicleCategory::Tunnel))
            fail(where, "category " + std::to_string(category) + " is not an object of the map (1 to 8)");
        if (cell.x < -MAX_BOARD_SIDE || cell.x >= MAX_BOARD_SIDE || cell.y < -MAX_BOARD_SIDE ||
            cell.y >= MAX_BOARD_SIDE)
            fail(where, "off the board (x and y run from " + std::to_string(-MAX_BOARD_SIDE) + " to " +
                            std::to_string(MAX_BOARD_SIDE - 1) + ")");
        // Written as a negated "within limits" so that NaN, for which every comparison is false,
        // is refused as well.
        if (!(std::abs(cell.xOffset) <= MAX_OFFSET && std::abs(cell.yOffset) <= MAX_OFFSET))
            fail(where, "offset beyond the board (at most " + std::to_string(static_cast<int>(MAX_OFFSET)) +
                            " either way)");
        // Shifts both coordinates by 64 to start at 0, then counts row by row: (-64, -64) is 0,
        // (0, 0) is 64 * 128 + 64 = 8256 and (63, 63) is 16383, the last entry.
        int32_t& square =
            occupant[static_cast<std::size_t>((cell.y + MAX_BOARD_SIDE) * SIDE + cell.x + MAX_BOARD_SIDE)];
        if (square >= 0) fail(where, "on the same grid square as cells[" + std::to_string(square) + "]");
        square = static_cast<int32_t>(n);
        anyVehicle = anyVehicle || IsVehicle(cell.category);

        // Every vehicle in the list is checked before the list counts towards anyVehicle. An empty
        // list is allowed, but does not count.
        const auto checkContents = [&](const std::vector<VehicleInGarage>& contents, const char* field) {
            for (std::size_t k = 0; k < contents.size(); ++k) {
                if (IsVehicle(contents[k].Category)) continue;
                fail(where + " " + field + "[" + std::to_string(k) + "]",
                     "category " + std::to_string(static_cast<int32_t>(contents[k].Category)) +
                         " is not a vehicle (1 to 3)");
            }
            anyVehicle = anyVehicle || !contents.empty();
        };
        // Only the list that belongs to the category is checked, so leftover contents in other
        // cells neither fail nor count as a vehicle.
        if (cell.category == VehicleCategory::Garage)
            checkContents(cell.garageParam.VehicleParam, "garageParam.VehicleParam");
        if (cell.category == VehicleCategory::Tunnel)
            checkContents(cell.tunnelParam.VehicleParam, "tunnelParam.VehicleParam");
    }
    // A level with no cells at all also ends here. No single cell is at fault, so only the file is
    // named.
    if (!anyVehicle) throw LevelLoadError(file + ": no vehicle on the map nor in a garage or tunnel");
}

std::string Level::GetLevelDir(LevelType levelType) {
    std::string dir = FolderOf(levelType);
    if (dir.empty()) throw LevelLoadError("cannot get level dir");
    return dir;
}

std::string Level::GetLevelPath(LevelType levelType, int32_t levelId) {
    const std::string dir = FolderOf(levelType);
    // Without this check an unknown type would give a path such as "/7.json", with no folder.
    if (dir.empty()) throw LevelLoadError("cannot get level path");
    return dir + "/" + std::to_string(levelId) + ".json";
}

} // namespace merrowin
