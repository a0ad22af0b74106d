// The cost of loading a level, next to the bare inflate + JSON parse of the same bytes.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <zlib.h>

#include "engine/assets/AssetBundleManager.h"
#include "framework/CompressionTool.h"
#include "level/Level.h"
#include "level/LevelCodec.h"

namespace {

using namespace merrowin;

// Names the level file the fixture writes and is also the id passed to LoadLevel, so both sides
// have to use this constant.
constexpr int BENCH_LEVEL_ID = 9999;

// Binary mode keeps the bytes exactly as stored. A file that can't be opened gives an empty
// string, not an exception.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The largest fixture level, encoded into a private asset tree.
struct LargestLevel {
    // Members initialise in declaration order, so json has to stay above gzip, which compresses
    // its bytes.
    std::string json = ReadText(std::filesystem::path(MERROWIN_FIXTURE_DIR) / "levels" / "large.json");
    std::vector<uint8_t> gzip = CompressionTool::Compress(std::vector<uint8_t>(json.begin(), json.end()));
    std::filesystem::path root = std::filesystem::temp_directory_path() / "merrowin-bench-level-load";

    LargestLevel() {
        const auto file = root / "Assets/Game/GameRes/Texts/LevelConfigs" / (std::to_string(BENCH_LEVEL_ID) + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the whole file is on
        // disk before any benchmark loads it.
        std::ofstream(file, std::ios::binary) << LevelCodec::Encode(json, LevelCodec::GetLevelKey());
        engine::AssetBundleManager::Instance().SetAssetRoot(root);
    }
    ~LargestLevel() { std::filesystem::remove_all(root); }
};

// Built on the first call and shared by both benchmarks; as a function-local static it is
// destroyed, and its folder removed, at program exit.
LargestLevel& Fixture() {
    static LargestLevel fixture;
    return fixture;
}

void BM_LoadLevel(benchmark::State& state) {
    // Called ahead of the loop so that encoding and writing the level stay out of the timing.
    Fixture();
    for (auto _ : state) {
        Level level = Level::LoadLevel(LevelType::Main, BENCH_LEVEL_ID);
        benchmark::DoNotOptimize(level.cells.data());
    }
}
BENCHMARK(BM_LoadLevel);

// zlib inflate and a plain JSON parse: the floor under BM_LoadLevel.
void BM_InflateAndParseJson(benchmark::State& state) {
    const LargestLevel& fixture = Fixture();
    std::vector<uint8_t> out(fixture.json.size());
    for (auto _ : state) {
        z_stream stream{};
        // 15 is the largest window and the added 16 makes zlib expect a gzip header and trailer.
        inflateInit2(&stream, 15 + 16);
        stream.next_in = const_cast<Bytef*>(fixture.gzip.data());
        stream.avail_in = static_cast<uInt>(fixture.gzip.size());
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        // Input and output are both complete buffers, so a single Z_FINISH call has to reach the
        // end of the stream.
        if (inflate(&stream, Z_FINISH) != Z_STREAM_END) state.SkipWithError("inflate failed");
        inflateEnd(&stream);
        nlohmann::json parsed = nlohmann::json::parse(out.begin(), out.end());
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_InflateAndParseJson);

} // namespace
