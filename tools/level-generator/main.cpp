// merrowin-level-generator: writes plain-JSON level files for content/levels and proves them with the
// level checker and the bot. Our content tool; the game never runs it.
#include "engine/assets/AssetBundleManager.h"
#include "framework/FileTool.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "level-generator/LevelGenerator.h"
#include "level-generator/LevelPlan.h"
#include "level-generator/LevelVerifier.h"
#include "shell/PathDefine.h"
#include "tables/TableManager.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace merrowin;
using namespace merrowin::levelgen;
namespace fs = std::filesystem;

constexpr std::string_view USAGE = R"(Usage: merrowin-level-generator COMMAND [options]

Commands:
  level --type T --id N --seed S [recipe options] [--content DIR] [--verify]
        writes one level: to DIR/levels/<folder>/<id>.json with --content, else to stdout
        --vehicles V   vehicles, those in garages and tunnels included (default 8)
        --columns C    grid columns the map may use (default 10; the board has 15)
        --rows R       grid rows (default 12; the checker wants at most 17)
        --sizes A,B,C  weights of 4-, 6- and 10-seat vehicles (default 5,3,2)
        --mix M        mechanics and counts, e.g. garage=1,light=2,fast (garage, tunnel, fence,
                       light, firetruck, ambulance, key, clock, vip, hidden, switch, fast)
        --diff D       difficulty row the board is set up with (default 1)
        --verify       run the level checker and the bot on it with the row's LevelSeed
  set --content DIR [--type T] [--from N] [--to N]
        generates the shipped level set (or its levels with ids N..M; of type T, where main and
        bonus levels of one id go together as they share configuration rows), proves each with
        the checker and the bot at every difficulty, writes the level files and the LevelSeed of
        every configuration row

Options of both commands:
  --assets DIR   root of the built asset tree, for the configuration tables (default: the build's)
  --help         show this help and exit
)";

constexpr int32_t DIFFICULTIES = 7;   // the configuration rows a player can be given: id x 100 + 1..7
constexpr int32_t LAYOUT_ATTEMPTS = 40;// layouts tried for a level before giving up on it
constexpr int32_t SEED_ATTEMPTS = 60; // queue seeds tried for one configuration row
// Further vehicle orders the bot must (nearly all) win in: more at the difficulty a new player gets,
// which merrowin-bot check plays.
constexpr int32_t OTHER_ORDERS_FIRST = 4;
// WinsReliably lets one further order be lost, so these mean 3 of 4 wins at difficulty 1 and 1 of
// 2 at the others.
constexpr int32_t OTHER_ORDERS = 2;

// A mistake in the command line itself: main answers it with exit code 2 and a pointer to the
// help, while other errors, RecipeError included, end with 1.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int32_t ParseInt(std::string_view option, std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x" stops at the x and is refused, as are an empty
    // text and a value beyond 32 bits. Negative numbers pass, so ranges are for the callers to
    // check.
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(std::string(option) + " needs a whole number, not \"" + std::string(text) + "\"");
    return value;
}

LevelType ParseType(std::string_view text) {
    if (text == "Main") return LevelType::Main;
    if (text == "Bonus") return LevelType::Bonus;
    if (text == "Challenge") return LevelType::Challenge;
    throw UsageError("unknown level type \"" + std::string(text) + "\" (Main, Bonus or Challenge)");
}

// The folder of content/levels that a level type's files go to: the last part of its asset folder.
std::string Folder(LevelType type) {
    return fs::path(Level::GetLevelDir(type)).filename().string();
}

// Option values are stored under their names without the leading dashes; verify stands apart
// because it is the one option that takes no value.
struct Options {
    std::string command;
    std::map<std::string, std::string> values;
    bool verify = false;
    std::optional<std::string> Get(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
};

// Checks the command first, then reads the options in pairs of name and value. When an option is
// repeated, the last value wins.
Options Parse(const std::vector<std::string_view>& args) {
    Options options;
    if (args.empty()) throw UsageError("missing command (level or set)");
    options.command = args[0];
    if (options.command == "--help") return options;
    if (options.command != "level" && options.command != "set")
        throw UsageError("unknown command \"" + options.command + "\" (level or set)");
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string name(args[i]);
        if (name == "--help") {
            options.command = "--help";
            return options;
        }
        if (name == "--verify") {
            options.verify = true;
            continue;
        }
        if (!name.starts_with("--")) throw UsageError("unexpected argument \"" + name + "\"");
        if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
        // The increment steps over the value, so the loop goes on at the next option. The value is
        // taken as it stands, even when it starts with dashes, which lets negative numbers
        // through.
        options.values[name.substr(2)] = std::string(args[++i]);
    }
    return options;
}

// Must run before either command, as generating a level reads the configuration rows from these
// tables.
void LoadTables(const fs::path& assetDir) {
    engine::AssetBundleManager::Instance().SetAssetRoot(assetDir);
    TableManager::LoadTableInEditor(assetDir / PathDefine::TABLE_PATH_PRE / "MerrowinTable.bytes");
    GamePlayAnimationParam::Init();
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    FileTool::WriteAllBytesAtomically(path, text);
}

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    // For an empty file this insertion only sets the string stream's fail bit, so the result is an
    // empty string and not an error.
    text << file.rdbuf();
    return text.str();
}

fs::path LevelFile(const fs::path& content, LevelType type, int32_t id) {
    return content / "levels" / Folder(type) / (std::to_string(id) + ".json");
}

// The id of the configuration row a level of that type plays at a difficulty.
int32_t RowId(LevelType type, int32_t id, int32_t diff) {
    // Main or bonus level 12 at difficulty 3 plays row 1203; challenge 12 plays row 12 whatever
    // the difficulty.
    return type == LevelType::Challenge ? id : id * 100 + diff;
}

// Sets the LevelSeed of the rows of a table source in place; one row per line, as the sources are kept.
void WriteSeeds(const fs::path& table, const std::map<int32_t, int32_t>& seeds) {
    // The whole source is read and rebuilt in memory, and the file is written only after every
    // seed has found its row.
    std::istringstream lines(ReadText(table));
    std::string out, line;
    int32_t written = 0;
    while (std::getline(lines, line)) {
        const std::size_t id = line.find("{\"Id\": ");
        const std::size_t seed = line.find("\"LevelSeed\": ");
        if (id != std::string::npos && seed != std::string::npos) {
            // The id starts after the 7 characters of the marker and ends at the next comma: in a
            // line starting {"Id": 1203, the comma is at 11, so 11 - 0 - 7 = 4 characters are
            // read.
            const auto found = seeds.find(ParseInt("a row id", line.substr(id + 7, line.find(',', id) - id - 7)));
            if (found != seeds.end()) {
                const std::size_t start = seed + 13;
                // Replaces everything from the end of the 13-character marker to the next comma,
                // so LevelSeed must not be the last field of its row.
                line.replace(start, line.find(',', start) - start, std::to_string(found->second));
                ++written;
            }
        }
        // getline drops the line end, so it is put back here; the result ends with a newline even
        // if the source did not.
        out += line + "\n";
    }
    // Compared before the write, so a table that lacks one of the rows stays as it was.
    if (written != static_cast<int32_t>(seeds.size()))
        throw std::runtime_error(table.string() + ": " + std::to_string(seeds.size() - written) +
                                 " configuration rows to seed are missing");
    WriteText(table, out);
}

// Options that are not given keep the recipe's defaults. Ranges are not checked here;
// GenerateLevel refuses an invalid recipe with a RecipeError.
LevelRecipe RecipeFrom(const Options& options) {
    LevelRecipe recipe;
    if (auto v = options.Get("vehicles")) recipe.vehicles = ParseInt("--vehicles", *v);
    if (auto v = options.Get("columns")) recipe.columns = ParseInt("--columns", *v);
    if (auto v = options.Get("rows")) recipe.rows = ParseInt("--rows", *v);
    if (auto v = options.Get("sizes")) {
        std::istringstream parts(*v);
        std::string part;
        for (int32_t& weight : recipe.sizeWeights) {
            // "5,3" fails here at the third weight, while the empty middle part of "5,,2" is
            // refused by ParseInt.
            if (!std::getline(parts, part, ',')) throw UsageError("--sizes needs three weights, e.g. 5,3,2");
            weight = ParseInt("--sizes", part);
        }
    }
    if (auto v = options.Get("mix")) ParseMix(*v, recipe);
    return recipe;
}

// Level text goes to stdout and messages to stderr, so the output can be piped into a file. The
// level is written before it is verified, so a level that fails stays in place and only the exit
// code tells.
int RunLevel(const Options& options) {
    const auto type = options.Get("type"), id = options.Get("id"), seed = options.Get("seed");
    if (!type || !id || !seed) throw UsageError("level needs --type, --id and --seed");
    const LevelType levelType = ParseType(*type);
    const int32_t levelId = ParseInt("--id", *id);
    const int32_t diff = options.Get("diff") ? ParseInt("--diff", *options.Get("diff")) : 1;
    // The seed is parsed as a signed number and then wrapped to unsigned: -1 becomes 4294967295,
    // while writing 4294967295 itself is refused.
    const Level level = GenerateLevel(RecipeFrom(options), static_cast<uint32_t>(ParseInt("--seed", *seed)),
                                      levelType, levelId, diff);
    if (const auto content = options.Get("content")) {
        const fs::path file = LevelFile(*content, levelType, levelId);
        WriteText(file, LevelFileText(level));
        std::cerr << "wrote " << file.string() << '\n';
    } else {
        std::cout << LevelFileText(level);
    }
    if (!options.verify) return 0;
    int faults = 0;
    for (const std::string& fault : CheckerFaults(levelType, levelId, level, diff)) {
        std::cerr << "checker: " << fault << '\n';
        ++faults;
    }
    const Tab_Levelconfig* row = AISystem::ConfigRow(levelType, levelId, diff);
    // Without a configuration row for this level and difficulty the bot plays with seed 0.
    const int32_t levelSeed = row ? row->LevelSeed : 0;
    const BotRun run = PlayBot(levelType, levelId, level, diff, levelSeed, static_cast<uint32_t>(levelSeed));
    std::cerr << "bot: " << (run.won ? "Win" : "Fail: " + run.failure) << " in " << run.steps.size()
              << " picks with seed " << levelSeed << '\n';
    return faults == 0 && run.won ? 0 : 1;
}

// A level of the set with its generated layout.
struct Built {
    // Borrowed from the plan in RunSet, which must outlive this and not be resized meanwhile.
    const PlannedLevel* plan;
    Level level;
};

// Mixes the level's identity and an attempt into a seed, the same on every machine.
uint32_t SeedOf(LevelType type, int32_t id, int32_t attempt) {
    // Unsigned arithmetic wraps the same way everywhere, and the type, id and attempt each change
    // the hash. The result lies between 1 and 1000000, so it is never 0 and fits a signed queue
    // seed.
    uint32_t h = 2166136261u;
    for (int32_t part : {static_cast<int32_t>(type), id, attempt})
        h = (h ^ static_cast<uint32_t>(part)) * 16777619u;
    return h % 1000000u + 1;
}

// A queue seed for a configuration row with which the bot wins every level played with that row.
std::optional<int32_t> FindRowSeed(const std::vector<Built>& levels, int32_t diff) {
    // Needs at least one level. The first stands for the group: all its levels share the row, so
    // they must share the seed too.
    const PlannedLevel& first = *levels.front().plan;
    for (int32_t attempt = 0; attempt < SEED_ATTEMPTS; ++attempt) {
        // The offset keeps queue seeds apart from layout seeds. Challenge 7 has row id 7, so
        // without it both would hash the same numbers; layouts use attempts 0 to 39 and queue
        // seeds 100 to 159.
        const auto seed = static_cast<int32_t>(SeedOf(first.type, RowId(first.type, first.id, diff), attempt + 100));
        // Stops at the first level that does not win, so a bad seed usually costs few runs; a good
        // one costs 5 runs per level at difficulty 1 and 3 at the others.
        if (std::all_of(levels.begin(), levels.end(), [&](const Built& built) {
                return WinsReliably(built.plan->type, built.plan->id, built.level, diff, seed,
                                    diff == 1 ? OTHER_ORDERS_FIRST : OTHER_ORDERS);
            }))
            return seed;
    }
    return std::nullopt;
}

// For each group of levels, tries layouts until one passes the checker and has a winning queue
// seed for every row the group plays. Level files are written as soon as their group is proven,
// but the row seeds are collected and written after the last group, so a run cut short leaves new
// layouts beside the old seeds and has to be repeated.
int RunSet(const Options& options) {
    const auto content = options.Get("content");
    if (!content) throw UsageError("set needs --content");
    const std::optional<LevelType> only = options.Get("type") ? std::optional(ParseType(*options.Get("type"))) : std::nullopt;
    const int32_t from = options.Get("from") ? ParseInt("--from", *options.Get("from")) : 1;
    const int32_t to = options.Get("to") ? ParseInt("--to", *options.Get("to")) : INT32_MAX;

    // Levels that share configuration rows are proven together: bonus level N plays main level N's rows.
    const std::vector<PlannedLevel> plan = ShippedPlan();
    // The key is whether the level is a challenge, then its id: main 3 and bonus 3 meet under
    // {false, 3}, challenge 3 stands alone under {true, 3}. The plan lists main levels first, so
    // they also come first in their group.
    std::map<std::pair<bool, int32_t>, std::vector<const PlannedLevel*>> groups;
    // Only challenge or not is compared, so asking for Bonus selects the main levels in the id
    // range as well.
    for (const PlannedLevel& planned : plan)
        if ((!only || (*only == LevelType::Challenge) == (planned.type == LevelType::Challenge)) &&
            planned.id >= from && planned.id <= to)
            groups[{planned.type == LevelType::Challenge, planned.id}].push_back(&planned);

    // Kept apart because they go to different tables and their row ids overlap: main level 5 at
    // difficulty 1 and challenge 501 both have row 501.
    std::map<int32_t, int32_t> mainSeeds, challengeSeeds;
    // The progress line rewrites itself with terminal control codes, so it is left out when stderr
    // goes to a file or pipe.
    const bool progress = isatty(STDERR_FILENO) != 0;
    std::size_t done = 0;
    int failed = 0;
    for (const auto& [key, members] : groups) {
        ++done;
        if (progress) std::cerr << "\r\033[K[" << done << '/' << groups.size() << "] " << key.second << std::flush;
        const bool challenge = key.first;
        // Empty until the group is proven, which is also what keeps the attempt loop going.
        std::optional<std::map<int32_t, int32_t>> seeds;
        std::vector<Built> built;
        for (int32_t attempt = 0; attempt < LAYOUT_ATTEMPTS && !seeds; ++attempt) {
            built.clear();
            bool clean = true;
            for (const PlannedLevel* planned : members) {
                try {
                    // The attempt number is part of the seed, since the same recipe and seed would
                    // give the same layout again. The layout is made and checked at difficulty 1;
                    // the other difficulties are covered by the bot runs below.
                    Level level = GenerateLevel(planned->recipe, SeedOf(planned->type, planned->id, attempt),
                                                planned->type, planned->id, 1);
                    // Once one member has failed, the checker is skipped for the rest, as the
                    // whole attempt will be dropped.
                    clean = clean && CheckerFaults(planned->type, planned->id, level, 1).empty();
                    built.push_back({planned, std::move(level)});
                } catch (const RecipeError&) {
                    clean = false;
                }
            }
            // After a RecipeError a member is absent from the built levels, so going on would
            // prove an incomplete group.
            if (!clean) continue;
            // Starts as an empty map so that the loop below runs; a difficulty without a seed
            // resets it, which ends that loop and moves on to the next layout. Challenges need one
            // pass, as their row does not depend on the difficulty.
            seeds.emplace();
            for (int32_t diff = 1; diff <= (challenge ? 1 : DIFFICULTIES) && seeds; ++diff) {
                if (const auto seed = FindRowSeed(built, diff))
                    (*seeds)[RowId(members.front()->type, key.second, diff)] = *seed;
                else
                    seeds.reset();
            }
        }
        // A group that fails keeps its old files and seeds, the others still go ahead, and the
        // exit code becomes 1.
        if (!seeds) {
            if (progress) std::cerr << "\r\033[K";
            std::cerr << (challenge ? "Challenge " : "Main/Bonus ") << key.second << ": no layout was proven\n";
            ++failed;
            continue;
        }
        // The attempt loop ends as soon as the seeds are found, so these are exactly the layouts
        // they were proven with.
        for (const Built& b : built)
            WriteText(LevelFile(*content, b.plan->type, b.plan->id), LevelFileText(b.level));
        (challenge ? challengeSeeds : mainSeeds).insert(seeds->begin(), seeds->end());
    }
    if (progress) std::cerr << "\r\033[K";
    // A table for which nothing was proven is not even opened, so a run for challenges alone does
    // not touch the main table.
    if (!mainSeeds.empty()) WriteSeeds(fs::path(*content) / "tables" / "levelconfig.json", mainSeeds);
    if (!challengeSeeds.empty())
        WriteSeeds(fs::path(*content) / "tables" / "levelconfig_challenge.json", challengeSeeds);
    // When the id range matches no level, this reports 0 of 0 and the run counts as a success.
    std::cout << "proved " << groups.size() - static_cast<std::size_t>(failed) << " of " << groups.size()
              << " level groups\n";
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        const Options options = Parse(args);
        // Answered before the tables are loaded, so the help works without a built asset tree.
        if (options.command == "--help") {
            std::cout << USAGE;
            return 0;
        }
        LoadTables(options.Get("assets").value_or(MERROWIN_BUILD_ASSET_DIR));
        // UsageError has to be caught first below: it is also a std::exception, and the general
        // handler would turn its exit code 2 into 1.
        return options.command == "level" ? RunLevel(options) : RunSet(options);
    } catch (const UsageError& e) {
        std::cerr << "merrowin-level-generator: " << e.what() << "\n(see merrowin-level-generator --help)\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "merrowin-level-generator: " << e.what() << '\n';
        return 1;
    }
}
