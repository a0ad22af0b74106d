// Loading the packed table file: a synthetic file of realistic size and shape, and the built asset
// when the tree has table content.
#include "tables/TableManager.h"
#include "tables/TableRecordColumns.h"
#include "tables/TableWriter.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace merrowin;

// Record can't be deduced and is named at each call. The row count goes out before the rows, so
// the loop must write exactly that many records. Each row starts as a fresh Record, so a column
// that fill leaves alone keeps its default and nothing leaks from the row before.
template <class Record, class Fill>
void WriteTable(TableWriter& writer, std::string_view name, int rows, Fill&& fill) {
    writer.BeginTable(name, static_cast<std::uint32_t>(rows));
    for (int i = 0; i < rows; ++i) {
        Record row;
        fill(row, i);
        WriteRecord(writer, row);
    }
}

// About the shape of the game's content: many level rows with weight texts, a large text table, a
// few hundred rows elsewhere and the wide global-configuration row.
std::vector<std::uint8_t> SyntheticTableFile() {
    TableWriter writer;
    WriteTable<Tab_Levelconfig>(writer, "levelconfig", 4500, [](Tab_Levelconfig& row, int i) {
        // Three rows share each hundred: i = 0, 1, 2 give 101, 102, 103, i = 3 gives 201, and the
        // last, i = 4499, gives 150003. The ids are unique and ascending.
        row.Id = (i / 3 + 1) * 100 + i % 3 + 1;
        row.HighDiffLevel = i % 7 == 0;
        row.TimerLeveltime = i % 11 == 0 ? 90 : 0;
        row.ColorBaseWeights = "[[40,30,20,10],[50,30,20],[60,40]]";
        row.CarColorWeights = "[10,10,10,10,15,15,10,10,5,5]";
        row.CarNumShuffle = "[[1,3],[4,6],[7,10]]";
        row.QueueSplitWeights = "[[50,50],[30,40,30],[25,25,25,25]]";
        row.FreeCarPlace = 4;
        row.LevelReward = "[[1,20]]";
        // The largest product, 4499 * 7919 = 35627581, fits in an int.
        row.LevelSeed = i * 7919;
    });
    // Static so that the captureless lambda below can use the array.
    static const char* LANGUAGES[] = {
        "Tap a car to drive it to a free parking slot",
        "Tippe auf ein Auto, um es zu einem freien Platz zu fahren",
        "\xE7\xA9\xBA\xE3\x81\x84\xE3\x81\xA6\xE3\x81\x84\xE3\x82\x8B\xE5\xA0\xB4\xE6\x89\x80"};
    WriteTable<Tab_I18n>(writer, "i18n", 3000, [](Tab_I18n& row, int i) {
        row.Id = "UI_TEXT_KEY_" + std::to_string(i);
        for (std::string* text : {&row.En, &row.De, &row.Fr, &row.Ja, &row.Es, &row.Pt, &row.Ru, &row.Tr,
                                  &row.Hi, &row.Th, &row.Vi, &row.Idn, &row.Ko}) {
            *text = LANGUAGES[(text - &row.En + i) % 3];
        }
    });
    WriteTable<Tab_NameBank>(writer, "name_bank", 2000, [](Tab_NameBank& row, int i) {
        row.Id = i + 1;
        // 9973 is prime and larger than the row count, so all 2000 names differ although the
        // numbers wrap: i = 322 gives 9982 % 9973 = 9.
        row.Value = "Player" + std::to_string(i * 31 % 9973);
    });
    // Mixes list columns with nested lists kept as text, two different kinds of value for the
    // loader.
    WriteTable<Tab_Aiconfig>(writer, "aiconfig", 500, [](Tab_Aiconfig& row, int i) {
        row.Id = i + 1;
        row.Stage = {30, 70, 100};
        row.BehaviorType = {1, 2, 3};
        row.BehaviorEasy = "[[1,3],[2,5],[3,8]]";
        row.BehaviorHard = "[[2,4],[3,6],[4,9]]";
    });
    WriteTable<Tab_Shopconfig>(writer, "shopconfig", 80, [](Tab_Shopconfig& row, int i) {
        row.Id = i + 1;
        row.ProductName = "Bundle " + std::to_string(i);
        row.GoogleProductId = "com.merrowin.bundle" + std::to_string(i);
        row.Price = "4.99";
        row.ProductContent = "[[1,1000],[2,2],[3,2],[4,2]]";
    });
    WriteTable<Tab_Globalconfig>(writer, "globalconfig", 1, [](Tab_Globalconfig& row, int) {
        row.MainLineMaxLevel = 1500;
        row.BonusLevelMaxLevel = 100;
        row.InitialItemNum = "[[1,100],[2,1],[3,1],[4,1]]";
        row.LevelDiffficultyControlBasescore = {0, 30, 60, 90};
        row.PackActivityCardScore = {1, 2, 3, 5, 8, 13};
        row.Priority = {1, 7, 2, 3, 4, 5, 15, 16};
    });
    // Hands over the finished bytes, so every table has to be written above this line.
    return writer.TakeBytes();
}

// Call it after the timing loop, when state.iterations() holds the number of passes made. The
// counter scales the bytes by the iterations, divides by the time and inverts the result into
// seconds per byte: 1000000 bytes loaded in 2 ms show as 2 ns.
void ReportPerByte(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["time_per_byte"] =
        benchmark::Counter(static_cast<double>(bytes),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The game loads once and keeps the tables, so freeing the previous load is left out of the time.
void Load(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    // Unload also runs before the first load, so every timed pass starts from the same unloaded
    // state, whatever ran earlier in the process.
    for (auto _ : state) {
        state.PauseTiming();
        TableManager::Unload();
        state.ResumeTiming();
        TableManager::InitTableByStream(bytes);
        benchmark::DoNotOptimize(TableManager::GetItemByID(1));
    }
    ReportPerByte(state, bytes.size());
    // A plain counter, reported as it stands: the size of one file, not a sum over the iterations.
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void LoadSyntheticTableFile(benchmark::State& state) {
    // Built once, before the loop in Load, so generating the rows costs the measurement nothing.
    const auto bytes = SyntheticTableFile();
    Load(state, bytes);
}
BENCHMARK(LoadSyntheticTableFile)->Unit(benchmark::kMillisecond);

void LoadBuiltTableAsset(benchmark::State& state) {
    const auto path = std::filesystem::path(MERROWIN_ASSET_DIR) /
                      "Assets/Game/GameRes/Texts/TableBytes/MerrowinTable.bytes";
    // Without the asset this benchmark is reported as skipped with the message and returns before
    // reading anything; the others still run.
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("no built table asset in this tree");
        return;
    }
    // The file is read into memory here, so the timed part works on bytes already loaded and
    // leaves out the disk.
    const auto bytes = ReadTableFile(path);
    Load(state, bytes);
}
BENCHMARK(LoadBuiltTableAsset)->Unit(benchmark::kMillisecond);

} // namespace
