// The slow strategy's rules, one small board each: free platform slots, the passengers of the lines,
// the free vehicles with what each departure would free, and which rule picks what. A rule names
// itself in its log line, so a row fails when its rule no longer decides or decides otherwise.
#include "bot/SlowPick.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "level/LevelCell.h"
#include "level/VehicleEntity.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace merrowin;

namespace {

constexpr int32_t R = 1, G = 2, B = 3, Y = 4;

// A vehicle of a colour and 4, 6 or 10 seats; what its departure frees; the garages it lets out.
struct Car {
    int32_t specie;
    int32_t seats;
    std::vector<Car> freed = {};
    int32_t waiting = 0;
};

struct Board {
    int32_t slots;                    // empty platform slots
    std::vector<int32_t> line, line2; // passenger colours, head first
    std::vector<Car> free;            // the free vehicles, in the board's order
    std::vector<Car> parked = {};     // empty vehicles already in the slots, first slots first
};

VehicleCategory CategoryOf(int32_t seats) {
    return seats == 4   ? VehicleCategory::Vehicle4
           : seats == 6 ? VehicleCategory::Vehicle6
                        : VehicleCategory::Vehicle10;
}

// The board built for real: slots, lines and vehicles as the bot sees them.
class SlowBoard {
public:
    explicit SlowBoard(const Board& board)
        : mParking(board.slots + static_cast<int32_t>(board.parked.size())) {
        const auto people = [](const std::vector<int32_t>& colours) {
            std::vector<ColorPeople> queue;
            for (int32_t colour : colours)
                queue.push_back({colour, false, 0});
            return queue;
        };
        mPassengers.Fill(people(board.line), people(board.line2));
        for (const Car& car : board.parked) {
            VehicleEntity& vehicle = Make(car);
            vehicle.PlatformIndex = mParking.GetEmptyPlatformIndex();
            mParking.AddEntity(vehicle);
        }
        for (const Car& car : board.free) {
            VehicleEntity& vehicle = Make(car);
            FreedEntry entry{&vehicle, {}, car.waiting};
            for (const Car& freed : car.freed)
                entry.freed.push_back(&Make(freed));
            mActive.push_back(&vehicle);
            mFreed.push_back(std::move(entry));
        }
    }

    SlowPickBoard View() { return {mParking, mPassengers, mActive}; }
    // The cascade for line 1, or for line 2 when line 1 wants nothing, as a pick runs it.
    VehicleEntity* Pick() {
        const auto [list, list2] = ColourLists(mPassengers, mParking.GetEmptyPosCount());
        if (list.empty()) return list2.empty() ? nullptr : Cascade(View(), list2, mFreed, true);
        return Cascade(View(), list, mFreed, false);
    }
    int32_t IndexOf(const VehicleEntity* vehicle) const {
        for (std::size_t i = 0; i < mActive.size(); ++i)
            if (mActive[i] == vehicle) return static_cast<int32_t>(i);
        return -1;
    }
    VehicleEntity& Make(const Car& car) {
        LevelCell& cell = mCells.emplace_back();
        cell.category = CategoryOf(car.seats);
        mVehicles.push_back(std::make_unique<VehicleEntity>(cell, car.specie));
        mVehicles.back()->Id = static_cast<int32_t>(mVehicles.size());
        return *mVehicles.back();
    }
    const std::vector<VehicleEntity*>& Active() const { return mActive; }

private:
    std::deque<LevelCell> mCells;
    std::vector<std::unique_ptr<VehicleEntity>> mVehicles;
    ParkingQueue mParking;
    VehiclePassengerQueue mPassengers;
    std::vector<VehicleEntity*> mActive;
    std::vector<FreedEntry> mFreed;
};

// The rule lines a pick wrote (the cascade's only information lines).
std::string RuleLines(const engine::ScopedLogCapture& log) {
    std::string lines;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Info) lines += (lines.empty() ? "" : " | ") + line.text;
    return lines;
}

std::vector<int32_t> Repeat(int32_t colour, int n) {
    return std::vector<int32_t>(static_cast<std::size_t>(n), colour);
}
std::vector<int32_t> operator+(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(SlowStrategy, EachRuleOfTheCascadePicksOnTheBoardMadeForIt) {
    struct Row {
        const char* what;
        Board board;
        int32_t pick; // index into the free vehicles, -1 none
        const char* rule;
    };
    const Car red4{R, 4}, red6{R, 6}, green4{G, 4}, blue4{B, 4};
    const std::vector<Row> rows = {
        // Four red passengers and a red 4-seater that frees one: its seats match the run.
        {"0 step: the seats match the head's run",
         {1, Repeat(R, 4) + Repeat(G, 1), {}, {Car{R, 6, {blue4, blue4}}, Car{R, 4, {blue4}}}},
         1,
         "0 step"},
        // The matching 4-seater frees nothing, so it fills up through the next rule instead.
        {"0 step needs a freed vehicle",
         {1, Repeat(R, 4) + Repeat(G, 1), {}, {Car{R, 6, {blue4}}, red4}},
         1,
         "1 step"},
        // Five red: the 4-seater fills, the 6-seater would not.
        {"1 step: a candidate that fills",
         {1, Repeat(R, 5) + Repeat(G, 1), {}, {Car{R, 6, {blue4, blue4}}, Car{R, 4, {blue4}}}},
         1,
         "1 step"},
        // Five red: either 4-seater fills; the one that frees more wins.
        {"1 step: of two that fill, the one that frees more",
         {1, Repeat(R, 5) + Repeat(G, 1), {}, {red4, Car{R, 4, {blue4}}}},
         1,
         "1 step"},
        // Two red then four green: red and green parked together fill the green.
        {"2 step: with a vehicle of the second colour",
         {2, Repeat(R, 2) + Repeat(G, 4) + Repeat(B, 1), {}, {green4, red4}},
         1,
         "2 step"},
        {"one free slot: no second vehicle is tried",
         {1, Repeat(R, 2) + Repeat(G, 4) + Repeat(B, 1), {}, {green4, red4}},
         1,
         "7 step, list length is 1"},
        // One red, one green, four blue: only the three together fill the blue.
        {"3 step: with vehicles of the second and third colours",
         {3, Repeat(R, 1) + Repeat(G, 1) + Repeat(B, 4), {}, {blue4, green4, red4}},
         2,
         "3 step"},
        {"two free slots: no third vehicle is tried",
         {2, Repeat(R, 1) + Repeat(G, 1) + Repeat(B, 4), {}, {blue4, green4, red4}},
         2,
         "7 step, list length is 1"},
        // No red is free; the green frees a red 4-seater that four red fill.
        {"4 step: a departure that frees the head's colour",
         {2, Repeat(R, 4) + Repeat(G, 2) + Repeat(B, 1), {}, {blue4, Car{G, 6, {red4}}}},
         1,
         "4 step"},
        {"one free slot: no freed vehicle is tried",
         {1, Repeat(R, 4) + Repeat(G, 2) + Repeat(B, 1), {}, {blue4, Car{G, 6, {red4}}}},
         1,
         ""},
        // The green frees a red and a blue; only with both parked does the blue run fill one.
        {"5 step: a departure that frees the head's colour and another",
         {3, Repeat(R, 1) + Repeat(B, 4) + Repeat(R, 3), {}, {Car{Y, 4}, Car{G, 4, {red4, blue4}}}},
         1,
         "5 step"},
        {"two free slots: no second freed vehicle is tried",
         {2, Repeat(R, 1) + Repeat(B, 4) + Repeat(R, 3), {}, {Car{Y, 4}, Car{G, 4, {red4, blue4}}}},
         1,
         ""},
        // Nothing fills; of the red ones the one that frees most.
        {"6 step: the candidate that frees most",
         {1, Repeat(R, 2) + Repeat(G, 1), {}, {red4, Car{R, 6, {blue4}}, Car{R, 4, {blue4, blue4}}}},
         2,
         "6 step random"},
        // Nothing fills and no red frees anything: the first red.
        {"7 step: the first of the head's colour",
         {1, Repeat(R, 2) + Repeat(G, 1), {}, {blue4, red6, red4}},
         1,
         "7 step, list length is 2"},
        // No red at all: the vehicle that frees most, garages counted.
        {"the unlogged rule: most freed and released",
         {1, Repeat(R, 2) + Repeat(G, 1), {}, {Car{B, 4, {green4}}, Car{G, 4, {}, 2}, blue4}},
         1,
         ""},
        {"no free vehicle: no pick", {1, Repeat(R, 2), {}, {}}, -1, ""},
        // Line 1 is empty: line 2's colour decides, and rule 7 looks at what each departure frees.
        {"line 2: rule 7 looks into the freed vehicles",
         {1, {}, Repeat(G, 2) + Repeat(R, 1), {red4, Car{B, 4, {green4}}, Car{Y, 4, {green4}}}},
         1,
         "7 step, list length is 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SlowBoard board(row.board);
        engine::ScopedLogCapture log;
        EXPECT_EQ(board.IndexOf(board.Pick()), row.pick);
        EXPECT_EQ(RuleLines(log), row.rule);
    }
}

TEST(SlowStrategy, WithNothingElseToGoOnAFreeVehicleIsDrawnFromTheEnginesRandomSource) {
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        SlowBoard board({1, Repeat(R, 2), {}, {Car{B, 4}, Car{G, 4}, Car{Y, 4}}});
        engine::Random::InitState(seed);
        const int32_t expected = engine::Random::Range(0, 3);
        engine::Random::InitState(seed);
        engine::ScopedLogCapture log;
        EXPECT_EQ(board.IndexOf(board.Pick()), expected);
        EXPECT_EQ(RuleLines(log), "random ...3    " + std::to_string(expected));
    }
}

TEST(SlowStrategy, VehiclesFilledByEitherLineCountAsDrivingAway) {
    const Car red4{R, 4}, green4{G, 4};
    struct Case {
        std::vector<int32_t> line, line2;
        std::vector<Car> parked;
        int32_t driveAway;
    };
    for (const Case& c : {Case{Repeat(R, 4), Repeat(G, 4), {}, 2}, Case{Repeat(R, 4), Repeat(B, 4), {}, 1},
                          Case{Repeat(B, 1) + Repeat(R, 4), Repeat(G, 4), {}, 1},
                          // A parked red waits in the first slot; the new ones stand before it.
                          Case{Repeat(R, 4), {}, {red4}, 1}}) {
        SlowBoard board({2, c.line, c.line2, {}, c.parked});
        EXPECT_EQ(DriveAwayCount(board.View(), {&board.Make(red4), &board.Make(green4)}), c.driveAway);
    }
}

} // namespace
