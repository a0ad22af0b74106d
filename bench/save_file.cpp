// Every change of the player's state saves the player record, so a save is on the path of every tap
// that spends or grants something. Direct saves write at once; the game writes behind its frames, so a
// frame with a save should cost what a frame without one does.
#include "engine/Engine.h"
#include "engine/save/JsonRecord.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"
#include "shell/UserData.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace merrowin;

// A player some months in: items, daily counters and purchases filled in.
UserData SeasonedPlayer() {
    UserData data;
    data.curLevel = 151;
    data.campaign = "Purchase_AdROAS_2026";
    for (int id = 1; id <= 30; ++id)
        data.itemCount[id] = id * 37;
    for (int day = 1; day <= 28; ++day) {
        std::string key = "2026-06-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        data.todayRvWatched[key] = day % 7;
        data.todaySnapDataRecovered[key] = 3 - day % 3;
    }
    data.recently3Consumes = {1.99f, 4.99f, 9.99f};
    return data;
}

struct DataFolder {
    std::filesystem::path path;
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "merrowin-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
        engine::SaveFile::SetDataFolder(path);
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
};

engine::SaveSettings Settings(bool sealed) {
    return sealed ? engine::SaveSettings::Encrypted("/BenchSealed", engine::SavePasswords::DEFAULT_SHARED)
                  : engine::SaveSettings::File("/BenchPlain");
}

void BM_SavePlayerRecord(benchmark::State& state) {
    DataFolder folder;
    const engine::SaveSettings settings = Settings(state.range(0) != 0);
    UserData data = SeasonedPlayer();
    for (auto _ : state) {
        data.lastLogoutTimeStamp += 1;
        engine::SaveFile::Save("user.data.save.key", engine::ToJson(data), settings);
    }
}
BENCHMARK(BM_SavePlayerRecord)->Arg(0)->Arg(1)->ArgNames({"sealed"})->Unit(benchmark::kMicrosecond);

void BM_LoadPlayerRecord(benchmark::State& state) {
    DataFolder folder;
    const engine::SaveSettings settings = Settings(state.range(0) != 0);
    engine::SaveFile::Save("user.data.save.key", engine::ToJson(SeasonedPlayer()), settings);
    for (auto _ : state) {
        UserData loaded;
        engine::MergeFromJson(*engine::SaveFile::Load("user.data.save.key", settings), loaded);
        benchmark::DoNotOptimize(loaded.curLevel);
    }
}
BENCHMARK(BM_LoadPlayerRecord)->Arg(0)->Arg(1)->ArgNames({"sealed"})->Unit(benchmark::kMicrosecond);

// One frame of a running game, with (save=1) or without (save=0) a change of the player record in it.
void BM_FrameWithSave(benchmark::State& state) {
    DataFolder folder;
    const bool save = state.range(0) != 0;
    engine::TestEngine engine;
    engine::SaveFile::WriteBehind(engine);
    UserData data = SeasonedPlayer();
    engine::SaveFile::Save("user.data.save.key", engine::ToJson(data));
    engine::SaveFile::Commit();
    for (auto _ : state) {
        if (save) {
            data.lastLogoutTimeStamp += 1;
            engine::SaveFile::Save("user.data.save.key", engine::ToJson(data));
        }
        engine.Frame();
    }
    engine::SaveFile::Commit();
}
BENCHMARK(BM_FrameWithSave)->Arg(0)->Arg(1)->ArgNames({"save"})->Unit(benchmark::kMicrosecond);

} // namespace
