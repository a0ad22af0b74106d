// The bot's winning picks, pressed on screen in the built game, win there too. The checker certifies a
// level by the bot's win; a win the game does not repeat certifies nothing. Each shipped level's picks
// (merrowin-bot play --json) become a tap file that the headless game plays as a player would, after
// the level's own panels. Every main and bonus level and a week of daily challenges run here, a test
// each; the whole calendar of challenges is a disabled test (--gtest_also_run_disabled_tests).
#include "e2e/MerrowinRun.h"
#include "level-generator/LevelPlan.h"

#include <array>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace merrowin::test {
namespace {

struct ShippedLevel {
    LevelType type = LevelType::Main;
    int id = 0;  // the level, or for a challenge its row
    int day = 0; // a challenge's day, yyyymmdd
};

// As the autoplay's test: main and bonus levels on a pinned day (which events run does not change with
// the date the suite runs on), a bonus level or a challenge with a player past every tutorial.
constexpr std::int64_t PINNED_NOW = 1782302400; // 2026-06-24 12:00 UTC
constexpr int PLAYER_LEVEL = levelgen::MAIN_LEVELS / 2;
constexpr int FIRST_CHALLENGE_DAY = 20270101;
constexpr int CHALLENGE_DAYS = 7;
// Tries of one play: each failed try may find one more panel to press first.
constexpr int PANEL_TRIES = 6;

// The challenge days of the calendar, in its order.
std::vector<ShippedLevel> ChallengeDays() {
    std::ifstream in(fs::path(MERROWIN_SOURCE_DIR) / "content/tables/levelconfig_challenge_date.json");
    std::vector<ShippedLevel> days;
    for (const auto& row : nlohmann::json::parse(in))
        days.push_back({LevelType::Challenge, row["Id"].get<int>(), row["Date"].get<int>()});
    return days;
}

std::string TypeName(LevelType type) {
    return type == LevelType::Main ? "Main" : type == LevelType::Bonus ? "Bonus" : "Challenge";
}

std::string Describe(const ShippedLevel& level) {
    return TypeName(level.type) + std::to_string(level.type == LevelType::Challenge ? level.day : level.id);
}

void PrintTo(const ShippedLevel& level, std::ostream* out) {
    *out << Describe(level);
}

std::string Quote(const fs::path& path) {
    return "'" + path.string() + "'";
}

RunResult Run(const std::string& command, const fs::path& dir) {
    const fs::path out = dir / "stdout", err = dir / "stderr";
    const int status =
        std::system((command + " >" + Quote(out) + " 2>" + Quote(err) + " </dev/null").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
}

// The game's arguments that start `level` for the player a test gives it.
std::string GameLevel(const ShippedLevel& level) {
    switch (level.type) {
    case LevelType::Main:
        return "--level " + std::to_string(level.id) + " --now " + std::to_string(PINNED_NOW);
    case LevelType::Bonus:
        return "--level " + std::to_string(PLAYER_LEVEL) + " --bonus " + std::to_string(level.id) +
               " --now " + std::to_string(PINNED_NOW);
    default: {
        const int year = level.day / 10000, month = level.day / 100 % 100, dayOfMonth = level.day % 100;
        // Noon UTC of the day (days from the civil date, as the calendar's rows are dates).
        const int y = year - (month <= 2);
        const int era = y / 400, yoe = y - era * 400;
        const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + dayOfMonth - 1;
        const std::int64_t days = era * 146097LL + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
        return "--level " + std::to_string(PLAYER_LEVEL) + " --challenge " + std::to_string(level.day) +
               " --now " + std::to_string(days * 86400 + 12 * 3600);
    }
    }
}

// The press by which a player goes on past the panel that `cover` belongs to; none for anything else.
std::optional<std::string> PanelPress(const std::string& cover) {
    static constexpr std::array<std::pair<const char*, const char*>, 8> PANELS{{
        {"/WinningStreakBonus", "ui WinningStreakBonus/uiRoot/btnContinue"},
        {"/GuideInfoView(Clone)/uiRoot/bottom", "ui GuideInfoView/uiRoot/bottom/btnGotIt"},
        {"/GuideInfoView(Clone)/uiRoot/middle", "ui GuideInfoView/uiRoot/middle/btnGotIt"},
        {"/GuideInfoView", "ui GuideInfoView/uiRoot/top/btnGotIt"},
        {"/hardTip", "ui GameViewPorvantaUI/uiRoot/hardTipNode/btnHardTipContinue"},
        {"/UICollectionCardIntroduceView", "ui UICollectionCardIntroduceView/uiRoot/box/btnClose"},
        {"/UIDailyChallengeLevelInfoView", "ui UIDailyChallengeLevelInfoView/uiRoot/panelBG/btnClose"},
        // A booster's tutorial: its mask lets only the hand's point through.
        {"/prefab_common_ui_mask", "guide"},
    }};
    for (const auto& [panel, press] : PANELS)
        if (cover.find(panel) != std::string::npos) return press;
    return std::nullopt;
}

// Levels whose tutorial plays part of the level before the player's own presses: level 1 leads every
// tap by hand, level 7 has two vehicles swap colours with the exchange booster and level 10 taps two
// vehicles itself before it has the line shuffled. The bot plays the level file, not the tutorial.
bool TutorialPlaysIt(const ShippedLevel& level) {
    return level.type == LevelType::Main && (level.id == 1 || level.id == 7 || level.id == 10);
}

std::vector<ShippedLevel> Sample() {
    std::vector<ShippedLevel> levels;
    const bool all = !UNDER_SANITIZER;
    for (int id = 1; id <= levelgen::MAIN_LEVELS; ++id)
        if ((all || id == 4 || id == 20) && !TutorialPlaysIt({LevelType::Main, id, 0}))
            levels.push_back({LevelType::Main, id, 0});
    for (int id = 1; id <= levelgen::BONUS_LEVELS; ++id)
        if (all || id == 1) levels.push_back({LevelType::Bonus, id, 0});
    for (const ShippedLevel& day : ChallengeDays())
        if (day.day >= FIRST_CHALLENGE_DAY && day.day < FIRST_CHALLENGE_DAY + (all ? CHALLENGE_DAYS : 1))
            levels.push_back(day);
    return levels;
}

struct Replay {
    bool won = false;
    std::string why; // what went wrong, when it did
};

// Plays the bot's picks of `level` on screen, in a folder of its own.
Replay ReplayBotPicks(const ShippedLevel& level, const fs::path& dir) {
    fs::create_directories(dir);
    const RunResult bot = Run("'" MERROWIN_APP_DIR "/merrowin-bot' play --json --type " +
                                  TypeName(level.type) + " --level " + std::to_string(level.id),
                              dir);
    const auto run = nlohmann::json::parse(bot.out, nullptr, false);
    if (bot.exitCode != 0 || run.is_discarded() || run["result"] != "Win")
        return {false, "the bot does not win it: " + bot.out.substr(0, 600) + bot.err.substr(0, 600)};
    std::string picks;
    for (const auto& step : run["steps"])
        picks += std::to_string(step["id"].get<int>()) + "\n";

    std::vector<std::string> panels; // pressed before the picks, in order
    std::string last;
    for (int attempt = 0; attempt < PANEL_TRIES; ++attempt) {
        std::string taps;
        for (const std::string& panel : panels)
            taps += panel + "\n";
        std::ofstream(dir / "picks.taps") << taps << picks;
        fs::remove_all(dir / "data");
        const RunResult play =
            Run("'" MERROWIN_APP_DIR "/merrowin' --headless --trace " + GameLevel(level) + " --taps " +
                    Quote(dir / "picks.taps") + " --data-dir " + Quote(dir / "data"),
                dir);
        if (play.exitCode == 0 && play.err.find("level_completed") != std::string::npos) return {true, {}};
        last = play.err.size() > 1500 ? play.err.substr(play.err.size() - 1500) : play.err;
        // The first pick was covered: a panel of the level lay over it, to be pressed first.
        const auto covered = play.err.find(": covered by ");
        const auto line = play.err.rfind("tap file line ", covered);
        if (covered == std::string::npos || line == std::string::npos ||
            std::stoi(play.err.substr(line + 14)) != static_cast<int>(panels.size()) + 1)
            break;
        const std::string cover =
            play.err.substr(covered, play.err.find_first_of(" \n", covered + 13) - covered);
        const std::optional<std::string> press = PanelPress(cover);
        if (!press) break;
        panels.push_back(*press);
    }
    std::string pressed;
    for (const std::string& panel : panels)
        pressed += " [" + panel + "]";
    return {false, "picks" + pressed + " " + picks.substr(0, 200) + "...: " + last};
}

class BotPicksOnScreenTest : public MerrowinRunTest, public ::testing::WithParamInterface<ShippedLevel> {};

TEST_P(BotPicksOnScreenTest, TheBotsWinningPicksPressedOnScreenWinTheLevel) {
    const Replay replay = ReplayBotPicks(GetParam(), dir / "replay");
    EXPECT_TRUE(replay.won) << replay.why;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, BotPicksOnScreenTest, ::testing::ValuesIn(Sample()),
                         [](const auto& info) { return Describe(info.param); });

// Every day of the challenge calendar, four plays at a time.
class BotPicksOnScreenCalendarTest : public MerrowinRunTest {};

TEST_F(BotPicksOnScreenCalendarTest, DISABLED_EveryChallengeDay) {
    const std::vector<ShippedLevel> days = ChallengeDays();
    constexpr std::size_t AT_ONCE = 4;
    for (std::size_t first = 0; first < days.size(); first += AT_ONCE) {
        std::vector<std::future<Replay>> plays;
        for (std::size_t i = first; i < std::min(days.size(), first + AT_ONCE); ++i)
            plays.push_back(std::async(std::launch::async, ReplayBotPicks, days[i],
                                       dir / ("day" + std::to_string(days[i].day))));
        for (std::size_t i = 0; i < plays.size(); ++i) {
            const Replay replay = plays[i].get();
            EXPECT_TRUE(replay.won) << Describe(days[first + i]) << ": " << replay.why;
        }
    }
}

} // namespace
} // namespace merrowin::test
