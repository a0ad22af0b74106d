/*
 * Builds a small board and a level row of weight columns, runs the passenger line generator over
 * them and checks the lines it leaves in its public members. Make turns a vehicle list into cells
 * and colours, Row fills the text columns, and Generate seeds the shared random source before
 * calling the generator's two steps in order. Tests compare whole lines, counts by colour or
 * colour changes, and failing rows are checked by their exact error text. One test skips the level
 * row and opens vehicles through the probe, because the choice among open vehicles depends on
 * state that a row cannot set directly.
 */
#include "gameplay/ColorPeopleQueueGenerator.h"

#include "framework/FixedSeedRandom.h"
#include "gameplay/LevelConfigError.h"
#include "level/LevelCounts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

// The open-vehicle choice cannot be set up from a level row alone.
struct ColorPeopleQueueGeneratorProbe {
    // Adds the vehicle, then scans the slots from the back and returns the last filled one, which
    // the tests take to be the vehicle just opened. The reference points at the generator's own
    // object, so a caller can change it before asking for a receiver. Slots must stay in place
    // when more vehicles are opened, because the address is compared afterwards.
    static VehicleInternal& Open(ColorPeopleQueueGenerator& generator, const VehicleInternal& vehicle) {
        generator.AddVehicleInternal(vehicle);
        for (auto slot = generator.mVehicles.rbegin(); slot != generator.mVehicles.rend(); ++slot)
            if (*slot) return **slot;
        // Reached only if no slot is filled after the add, which would mean the probe no longer
        // matches how the generator stores its vehicles.
        throw std::logic_error("nothing open");
    }
    // A null result means that no open vehicle takes this colour.
    static VehicleInternal* Receiver(ColorPeopleQueueGenerator& generator, int32_t specie) {
        return generator.GetIdleVehicles(specie);
    }
};

} // namespace merrowin

using namespace merrowin;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// Any fixed value would serve for the checks on counts; what matters is that Generate sets the
// same one before each run.
constexpr int32_t SEED = 918273;

struct Vehicle {
    VehicleCategory category;
    int32_t colour;
    bool vip = false;
};

LevelCell Cell(VehicleCategory category) {
    LevelCell cell;
    cell.category = category;
    return cell;
}

// A generator over vehicles given in board order; a garage cell in between is passed over.
ColorPeopleQueueGenerator Make(const std::vector<Vehicle>& vehicles) {
    // The two lists differ in length on purpose: two cells for each vehicle but one colour, so
    // colours have to be matched to vehicle cells and not to cell positions.
    std::vector<LevelCell> cells;
    std::vector<int32_t> colours;
    for (const Vehicle& v : vehicles) {
        LevelCell cell = Cell(v.category);
        cell.VIPSeat = v.vip;
        // Taken before the push and counting garages too, so the first three vehicles get 1, 3 and
        // 5.
        cell.pathIndex = static_cast<int32_t>(cells.size()) + 1;
        cells.push_back(cell);
        colours.push_back(v.colour);
        // A garage adds no colour; if the generator counted it as a vehicle, the constructor would
        // reject the lists for their unequal counts.
        cells.push_back(Cell(VehicleCategory::Garage));
    }
    return ColorPeopleQueueGenerator(cells, colours);
}

// The two optional columns default to empty text. Without double queue weights the passengers form
// a single line, and the second line and the base line stay empty.
Tab_Levelconfig Row(std::string carNumShuffle, std::string queueSplitWeights, std::string rearrange = "",
                    std::string doubleQueue = "") {
    Tab_Levelconfig row;
    // This id comes back in the error texts as "level row 7", so the expected messages below
    // depend on it.
    row.Id = 7;
    row.CarNumShuffle = std::move(carNumShuffle);
    row.QueueSplitWeights = std::move(queueSplitWeights);
    row.QueueRearrangeWeights = std::move(rearrange);
    row.DoubleQueueWeights = std::move(doubleQueue);
    return row;
}

// The seed is set here and not once per test, since the random source is shared: a second
// generator would otherwise carry on from where the first one stopped. The DIY step has to come
// second, as it works on the line that Generator built.
void Generate(ColorPeopleQueueGenerator& generator, const Tab_Levelconfig& row) {
    FixedSeedRandom::SetSeed(SEED);
    generator.Generator(row);
    generator.DIYColorPeopleQueueGenerator(row);
}

std::vector<int32_t> Colours(const std::vector<ColorPeople>& line) {
    std::vector<int32_t> colours;
    for (const ColorPeople& p : line)
        colours.push_back(p.Specie);
    return colours;
}

// Counts the places where a passenger differs in colour from the one before, adding each
// comparison as 0 or 1. Colours 1,1,2,2,1 give 2; an empty line or a single passenger gives 0
// because the loop starts at index 1.
int32_t ColourChanges(const std::vector<ColorPeople>& line) {
    int32_t changes = 0;
    for (size_t i = 1; i < line.size(); ++i)
        changes += line[i].Specie != line[i - 1].Specie;
    return changes;
}

// Varied vehicles, two with VIP seats; one wave opens up to 3.
const std::vector<Vehicle> MIXED = {
    {VehicleCategory::Vehicle4, 1},        {VehicleCategory::Vehicle6, 5, true},
    {VehicleCategory::Vehicle10, 8},       {VehicleCategory::Vehicle4, 2},
    {VehicleCategory::Vehicle4, 1},        {VehicleCategory::Vehicle6, 6},
    {VehicleCategory::Vehicle10, 9, true}, {VehicleCategory::Vehicle6, 5},
    {VehicleCategory::Vehicle4, 3},        {VehicleCategory::Vehicle10, 8},
};
// In the first column, the opening list holds the share of each band and the lists after it hold
// that band's weights, where the first weight stands for opening one vehicle, the second for two
// and so on. The second band here, [0,1,2], therefore opens two or three at a time. The split
// column has one list per seat size, and the third holds [threshold, mix] pairs.
const Tab_Levelconfig MIXED_ROW =
    Row("[[40,60],[1,2,1],[0,1,2]]", "[[1,1,1],[1,1,1,1,1,1],[1,1,1,1,1,1,1,1,1,1,1,1,1]]",
        "[[30,20],[60,50],[100,80]]");

} // namespace

TEST(ColorPeopleQueueGenerator, OneVehicleGivesItsSeatsInOneLine) {
    ColorPeopleQueueGenerator generator = Make({{VehicleCategory::Vehicle4, 3}});
    // With one colour the cut into groups cannot be seen in the result, so the expected line is
    // simply the four seats numbered 0 to 3.
    Generate(generator, Row("[[100],[1]]", "[[0,1,0],[1],[1]]"));
    EXPECT_EQ(generator.ColorPeopleQueue,
              (std::vector<ColorPeople>{{3, false, 0}, {3, false, 1}, {3, false, 2}, {3, false, 3}}));
    EXPECT_THAT(generator.ColorPeopleQueue2, IsEmpty());
    EXPECT_THAT(generator.ColorPeopleQueueBase, IsEmpty());
}

TEST(ColorPeopleQueueGenerator, EveryPassengerIsASeatOfARealVehicle) {
    ColorPeopleQueueGenerator generator = Make(MIXED);
    Generate(generator, MIXED_ROW);

    std::map<int32_t, int32_t> seats, vipSeats, passengers, vipPassengers;
    for (const Vehicle& v : MIXED) {
        // Summed by colour, since colours repeat: colour 1 has two four-seat vehicles and must
        // come to 8 passengers.
        seats[v.colour] += GetSeatCount(v.category);
        // Adding 0 for an ordinary vehicle still creates the map entry, so the last loop also
        // checks that colours without a VIP vehicle have no VIP passengers.
        vipSeats[v.colour] += v.vip ? GetVIPSeatCount(v.category) : 0;
    }
    const auto& line = generator.ColorPeopleQueue;
    for (size_t i = 0; i < line.size(); ++i) {
        // The index must match the place in the finished line, so it has to be given after the
        // groups have been rearranged.
        EXPECT_EQ(line[i].BaseQueueIndex, static_cast<int32_t>(i));
        ++passengers[line[i].Specie];
        vipPassengers[line[i].Specie] += line[i].VIPSeat;
    }
    // Comparing whole maps catches a missing passenger, a surplus one and a colour that no vehicle
    // has.
    EXPECT_EQ(passengers, seats);
    for (const auto& [colour, count] : vipSeats)
        EXPECT_EQ(vipPassengers[colour], count) << "colour " << colour;
}

TEST(ColorPeopleQueueGenerator, TheSameSeedGivesTheSameLines) {
    ColorPeopleQueueGenerator first = Make(MIXED), second = Make(MIXED);
    Generate(first, MIXED_ROW);
    // The second generator runs after the first has used up draws, so equal lines depend on the
    // seed being set again.
    Generate(second, MIXED_ROW);
    EXPECT_EQ(first.ColorPeopleQueue, second.ColorPeopleQueue);
}

TEST(ColorPeopleQueueGenerator, MixingPicksFromTheArrangementsFoundByTheirColourChanges) {
    // Both vehicles open in one wave, each cut [1, 3]: in order the groups change colour once, the
    // most mixed arrangement three times.
    for (const auto& [mix, changes] : {std::pair{0, 1}, std::pair{100, 3}}) {
        ColorPeopleQueueGenerator generator =
            Make({{VehicleCategory::Vehicle4, 1}, {VehicleCategory::Vehicle4, 2}});
        // The weights leave one outcome for the wave and the cut: [0,1] opens both vehicles
        // together and [1,0,0] cuts each into 1 and 3. That makes four groups, two of each colour,
        // so only the mix value decides between the blocks 1,1,2,2 with one change and an
        // alternating order with three.
        Generate(generator, Row("[[100],[0,1]]", "[[1,0,0],[1],[1]]", "[[100," + std::to_string(mix) + "]]"));
        EXPECT_EQ(ColourChanges(generator.ColorPeopleQueue), changes) << "mix " << mix;
        // One change would also fit a line with colour 2 in front, so the unmixed case is checked
        // in full. With full mixing either colour may lead, and only the number of changes is
        // fixed.
        if (mix == 0) {
            EXPECT_THAT(Colours(generator.ColorPeopleQueue), ElementsAreArray({1, 1, 1, 1, 2, 2, 2, 2}));
        }
    }
}

TEST(ColorPeopleQueueGenerator, AGroupGoesToTheEarliestWaveThenTheFullestOrTheSmallest) {
    ColorPeopleQueueGenerator generator = Make({});
    // The vehicle of the later wave is opened first and partly filled, so neither the order of
    // opening nor its passengers may win it the group.
    VehicleInternal& later = ColorPeopleQueueGeneratorProbe::Open(generator, VehicleInternal(6, 5, 2, 2, 0));
    // SeatCount holds the seats still free, so 4 of 6 means two are taken.
    later.SeatCount = 4; // two on board
    VehicleInternal& earlier =
        ColorPeopleQueueGeneratorProbe::Open(generator, VehicleInternal(6, 5, 1, 1, 0));
    EXPECT_EQ(ColorPeopleQueueGeneratorProbe::Receiver(generator, 5), &earlier); // 49950 against 49902

    ColorPeopleQueueGenerator empty = Make({});
    // All three vehicles here are empty, which leaves wave and size to decide. The ten-seater
    // shares wave 1 with the small one and loses on size; the last four-seater is just as small
    // but belongs to wave 2.
    ColorPeopleQueueGeneratorProbe::Open(empty, VehicleInternal(10, 5, 1, 1, 0));
    VehicleInternal& small = ColorPeopleQueueGeneratorProbe::Open(empty, VehicleInternal(4, 5, 2, 1, 0));
    ColorPeopleQueueGeneratorProbe::Open(empty, VehicleInternal(4, 5, 3, 2, 0));
    EXPECT_EQ(ColorPeopleQueueGeneratorProbe::Receiver(empty, 5), &small);
    // Colour 6 has no open vehicle, so there is nobody to receive the group.
    EXPECT_EQ(ColorPeopleQueueGeneratorProbe::Receiver(empty, 6), nullptr);
}

TEST(ColorPeopleQueueGenerator, TwoLinesTakeChunksInTurnFromTheFirstBand) {
    // Chunk weights of the first band give 4; the second band's would give 2 but is never reached.
    ColorPeopleQueueGenerator generator = Make(
        {{VehicleCategory::Vehicle4, 1}, {VehicleCategory::Vehicle4, 2}, {VehicleCategory::Vehicle4, 3}});
    // Each chunk weight stands for two more passengers than the one before it, so [0,1] puts the
    // whole weight on chunks of 4.
    Generate(generator, Row("[[100],[1]]", "[[1,1,1],[1],[1]]", "", "[[30,70],[0,1],[1]]"));

    const auto& base = generator.ColorPeopleQueueBase;
    // Stops the test here on a wrong size, because the iterators below reach a fixed eight places
    // into the line.
    ASSERT_EQ(base.size(), 12u);
    std::vector<ColorPeople> line1(base.begin(), base.begin() + 4), line2(base.begin() + 4, base.begin() + 8);
    line1.insert(line1.end(), base.begin() + 8, base.end());
    EXPECT_EQ(generator.ColorPeopleQueue, line1);
    EXPECT_EQ(generator.ColorPeopleQueue2, line2);
}

TEST(ColorPeopleQueueGenerator, AHandMadeOrderKeepsOnlyThePassengersItNames) {
    std::vector<Vehicle> six;
    for (int32_t colour = 1; colour <= 6; ++colour)
        six.push_back({VehicleCategory::Vehicle4, colour});
    const Tab_Levelconfig row = Row("[[100],[1,1]]", "[[1,1,1],[1],[1]]");
    // This run without a hand-made list shows the line the generator builds by itself. The later
    // run uses the same vehicles, row and seed, so it starts from the same line before its own
    // list is applied.
    ColorPeopleQueueGenerator plain = Make(six);
    Generate(plain, row);
    ASSERT_EQ(plain.ColorPeopleQueue.size(), 24u);

    // Names 10 of the 24 passengers; the other 14 must be gone from the result. The text given to
    // LevelQueueList1 below has to stay equal to this list.
    const std::vector<int32_t> order = {6, 6, 1, 2, 2, 3, 1, 5, 4, 4};
    Tab_Levelconfig handMade = row;
    handMade.LevelQueueList1 = "[6,6,1,2,2,3,1,5,4,4]";
    ColorPeopleQueueGenerator generator = Make(six);
    Generate(generator, handMade);

    EXPECT_THAT(Colours(generator.ColorPeopleQueue), ElementsAreArray(order));
    // Each is the earliest passenger of its colour not yet taken, unchanged.
    std::vector<ColorPeople> expected, left = plain.ColorPeopleQueue;
    for (int32_t colour : order) {
        const auto found = std::ranges::find(left, colour, &ColorPeople::Specie);
        // Dereferenced without a check: each colour has four passengers and the order asks for at
        // most two of one colour.
        expected.push_back(*found);
        // Removing the passenger makes the next request for the same colour find the following
        // one. It comes after the copy because erasing invalidates the iterator.
        left.erase(found);
    }
    // Compares whole passengers and not just colours, so the index each one had in the full line
    // must survive the selection.
    EXPECT_EQ(generator.ColorPeopleQueue, expected);
}

TEST(ColorPeopleQueueGenerator, MismatchedColoursFailAtOnce) {
    std::vector<LevelCell> cells(2, Cell(VehicleCategory::Vehicle6));
    try {
        // Two vehicles against three colours is refused by the constructor itself, before a level
        // row is known, so the text names no row.
        ColorPeopleQueueGenerator generator(cells, {1, 2, 3});
        ADD_FAILURE() << "did not fail";
    } catch (const LevelConfigError& error) {
        EXPECT_STREQ(error.what(), "vehicle count is not equal color queue count");
    }
}

TEST(ColorPeopleQueueGenerator, RowsThatWouldNeverFinishOrReadPastTheirListsFail) {
    struct Case {
        Tab_Levelconfig row;
        int32_t vehicles;
        const char* message;
    };
    const char* split = "[[1,1,1],[1],[1]]";
    // Texts are compared to the last character, so it matters that most end in the level row while
    // the two for too many vehicles and for a zero share in the double queue column do not. Each
    // row has one faulty column beside usable ones. The row of seven zeros and a 1 asks for eight
    // vehicles in one wave, more than there are empty slots.
    const Case cases[] = {
        {Row("[[100],[0,0]]", split), 2, "CarNumShuffle band without a positive weight: level row 7"},
        {Row("[[100],[]]", split), 2, "CarNumShuffle band without a positive weight: level row 7"},
        {Row("[[0,0],[1],[1]]", split), 2, "cannot find weight by car index: level row 7"},
        {Row("[[100]]", split), 2, "cannot find weight by car index: level row 7"},
        {Row("", split), 2, "cannot find weight by car index: level row 7"},
        {Row("[[50,50],[0,0,0,1],[1]]", split), 8,
         "CarNumShuffle band shorter than the vehicles still open: level row 7"},
        {Row("[[100],[0,0,0,0,0,0,0,1]]", split), 8, "add vehicle count is greater than empty vehicle !"},
        {Row("[[100],[1]]", "[[0,0,0],[1],[1]]"), 2,
         "QueueSplitWeights has no seat split for 4 seats: level row 7"},
        {Row("[[100],[1]]", "[[0,0,0,1],[1],[1]]"), 2,
         "QueueSplitWeights has no seat split for 4 seats: level row 7"},
        {Row("[[100],[1]]", "[]"), 2, "QueueSplitWeights has no seat split for 4 seats: level row 7"},
        {Row("[[100],[1]]", split, "[[50]]"), 2,
         "QueueRearrangeWeights needs [threshold, mix] pairs: level row 7"},
        {Row("[[100],[1]]", split, "", "[[100],[0,0]]"), 2,
         "DoubleQueueWeights chunk list without a positive weight: level row 7"},
        {Row("[[100],[1]]", split, "", "[[100]]"), 2, "cannot find weight by car index: level row 7"},
        {Row("[[100],[1]]", split, "", "[[0],[1]]"), 2, "cannot find weight by car index"},
    };
    for (const Case& c : cases) {
        // The vehicles are identical, so what differs between cases is their number and the row.
        ColorPeopleQueueGenerator generator =
            Make(std::vector<Vehicle>(static_cast<size_t>(c.vehicles), {VehicleCategory::Vehicle4, 1}));
        try {
            Generate(generator, c.row);
            // Reports the case without leaving the loop, so the remaining rows are still tried. An
            // exception of another type is not caught below and fails the test.
            ADD_FAILURE() << c.row.CarNumShuffle << " " << c.row.QueueSplitWeights << " did not fail";
        } catch (const LevelConfigError& error) {
            EXPECT_STREQ(error.what(), c.message)
                << c.row.CarNumShuffle << " " << c.row.QueueSplitWeights << " " << c.row.DoubleQueueWeights;
        }
    }
}
