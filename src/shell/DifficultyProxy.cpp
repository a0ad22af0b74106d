/*
 * Turns main-level wins, losses and item use into a score, and the score into the difficulty a
 * level is played at. The settings are parsed from configuration tables with length checks, so the
 * rules can read lists by position. Init sets the ceiling and clamps the stored score; later
 * results pass through RefreshScore and ControlScore to AddScore, unless a fixed level range sets
 * the score outright. Score, streaks and daily wins live in the player record that Vo returns by
 * reference, and this code writes them out only through Save.
 */
#include "shell/DifficultyProxy.h"

#include "features/events/WinningStreakProxy.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "services/ABTestManager.h"
#include "shell/ItemManager.h"
#include "shell/UserProxy.h"
#include "tables/Table.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace merrowin {
namespace {

constexpr int32_t ABTEST_1021_MAX_LEVEL = 15;
// The rules read the sixth base score (the bound of difficulty 6).
constexpr std::size_t BASE_SCORES_READ = 6;

std::string Setting(std::string_view table, std::string_view setting) {
    return std::string(table) + " " + std::string(setting);
}

// A parse failure is rethrown as DifficultyConfigError with the table and setting in front, so the
// message leads to the bad cell.
std::vector<std::vector<int32_t>> ParseList(std::string_view table, std::string_view setting,
                                            const std::string& text) {
    try {
        return StringTool::ParseItemList(text);
    } catch (const std::exception& error) {
        throw DifficultyConfigError(Setting(table, setting) +
                                    " is not a list of number lists: " + error.what());
    }
}

// `count` entries of at least `width` numbers each.
std::vector<std::vector<int32_t>> ParseEntries(std::string_view table, std::string_view setting,
                                               const std::string& text, std::size_t count,
                                               std::size_t width) {
    // `count` is a minimum, while the width is tested on every entry, extra ones included. Entry
    // numbers in the message start at 1.
    auto entries = ParseList(table, setting, text);
    if (entries.size() < count)
        throw DifficultyConfigError(Setting(table, setting) + " has " + std::to_string(entries.size()) +
                                    " entries; the difficulty rules read " + std::to_string(count));
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].size() < width)
            throw DifficultyConfigError(Setting(table, setting) + " entry " + std::to_string(i + 1) +
                                        " has " + std::to_string(entries[i].size()) +
                                        " numbers; the difficulty rules read " + std::to_string(width));
    return entries;
}

void ReadRanges(DifficultyConfig::Range (&ranges)[2], std::string_view table, std::string_view setting,
                const std::string& text) {
    // Each entry is [from, to, value] with both ends included: {1, 10, 900} gives 900 for levels 1
    // to 10. Entries after the second are checked but not used.
    const auto entries = ParseEntries(table, setting, text, 2, 3);
    for (std::size_t i = 0; i < 2; ++i)
        ranges[i] = {entries[i][0], entries[i][1], entries[i][2]};
}

std::vector<DifficultyConfig::Pair> ReadLimits(std::string_view table, const std::string& text) {
    std::vector<DifficultyConfig::Pair> limits;
    // A count of 0 allows an empty list; RefreshMaxScore then finds no limit and keeps the ceiling
    // it has.
    for (const auto& entry : ParseEntries(table, "LevelDiffficultyControlLimitAndroid", text, 0, 2)) {
        // The score is kept within 0 and the ceiling.
        if (entry[1] < 0)
            throw DifficultyConfigError(Setting(table, "LevelDiffficultyControlLimitAndroid") +
                                        " has a negative maximum score");
        limits.push_back({entry[0], entry[1]});
    }
    return limits;
}

// ControlScore reads these lists without tests of its own: both Level bounds, the last Controldes
// entry as a fallback, and Score at the position found in Controldes. Each test here covers one of
// those reads.
void CheckControlRows(const TableIndex<Tab_LevelDifficultyControl>& rows) {
    for (const Tab_LevelDifficultyControl& row : rows) {
        const std::string where = "level_difficulty_control row " + std::to_string(row.Id);
        if (row.Level.size() < 2) throw DifficultyConfigError(where + ": Level needs [from level, to level]");
        if (row.Controldes.empty()) throw DifficultyConfigError(where + ": Controldes is empty");
        if (row.Score.size() < row.Controldes.size())
            throw DifficultyConfigError(where + ": Score has fewer entries than Controldes");
    }
}

// The local day key "yyyy-MM-dd" of `daysAgo` days before today.
std::string LocalDayKey(int daysAgo) {
    // The text has to match the keys in dayWinNum, zero padding included (month 3 is "03"), or
    // GetDifficultyLevel would find no wins for the day.
    const DateTime day = TimeTool::GetLocalNow().AddDays(-daysAgo);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year(), day.Month(), day.Day());
    return text;
}

} // namespace

DifficultyConfig DifficultyConfig::Read(const Tab_Globalconfig& row, std::string_view table) {
    DifficultyConfig config;
    config.baseScores = row.LevelDiffficultyControlBasescore;
    if (config.baseScores.size() < BASE_SCORES_READ)
        throw DifficultyConfigError(Setting(table, "LevelDiffficultyControlBasescore") + " has " +
                                    std::to_string(config.baseScores.size()) +
                                    " entries; the difficulty rules read " +
                                    std::to_string(BASE_SCORES_READ));
    config.limits = ReadLimits(table, row.LevelDiffficultyControlLimitAndroid);
    const auto des1 =
        ParseEntries(table, "LevelDiffficultyControlDes1", row.LevelDiffficultyControlDes1, 2, 2);
    for (std::size_t i = 0; i < 2; ++i)
        config.des1[i] = {des1[i][0], des1[i][1]};
    ReadRanges(config.des2, table, "LevelDiffficultyControlDes2", row.LevelDiffficultyControlDes2);
    ReadRanges(config.des2Abtest1021, table, "LevelDiffficultyControlDes2Abtest1021",
               row.LevelDiffficultyControlDes2Abtest1021);
    return config;
}

void DifficultyConfig::Check(const Table& tables) {
    // Read is called for its exceptions alone and its result is dropped. The empty test comes
    // first because front() on an empty list is undefined.
    const auto checkRows = [](const auto& rows, std::string_view table) {
        if (!rows.empty()) Read(rows.front(), table);
    };
    checkRows(tables.GetGlobalconfigList(), "globalconfig");
    checkRows(tables.GetGlobalconfigControl1List(), "globalconfig_control1");
    checkRows(tables.GetGlobalconfigControl2List(), "globalconfig_control2");
    checkRows(tables.GetGlobalconfigControl3List(), "globalconfig_control3");
    CheckControlRows(tables.GetLevelDifficultyControl());
}

// Parses the row again on each call; only the limits are cached, by RefreshMaxScore. Calling this
// before a row is available throws std::logic_error.
DifficultyConfig DifficultyProxy::Config() {
    const Tab_Globalconfig* row = TableHelper::GetKeyValueGlobalconfig();
    if (row == nullptr) throw std::logic_error("the difficulty rules ran before the tables loaded");
    return DifficultyConfig::Read(*row, "globalconfig");
}

DifficultyConfig::Range DifficultyProxy::FixedRange(const DifficultyConfig& config, int32_t level,
                                                    Fixed which) {
    const auto index = static_cast<std::size_t>(which);
    // Level 15 can still take the variant; from 16 on, both groups use des2. The level is tested
    // first, so the group is asked for only on early levels.
    if (level <= ABTEST_1021_MAX_LEVEL && ABTestManager::Instance().IsInAbTest20251021Group1())
        return config.des2Abtest1021[index];
    return config.des2[index];
}

int32_t DifficultyProxy::FallbackScore(const DifficultyConfig& config) {
    // With a sixth bound of 2500, for example, this gives 3000, just past that bound. If the list
    // ends there, GetDifficultyLevelByScore still reads it as 6.
    return config.baseScores[5] + Level6AddScore;
}

DifficultyLevelVo& DifficultyProxy::Vo() const {
    return RegisteredProxy<UserProxy>().GetUserData().difficultyLevelVo;
}

void DifficultyProxy::Save() const {
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

void DifficultyProxy::Init() {
    RefreshMaxScore();
    DifficultyLevelVo& vo = Vo();
    // The ceiling has to be refreshed before this line, because the clamp uses it.
    vo.score = std::clamp(vo.score, 0, mMaxScore);
    const UserData& data = RegisteredProxy<UserProxy>().GetUserData();
    // Both parts must hold: more than three full days between the two login stamps, and a score of
    // at least 20000. A gap of exactly three days changes nothing.
    if (data.recentlyLoginTimeStamp - data.lastLoginTimeStamp > CheckDays * TimeTool::SEC_PER_DAY &&
        vo.score >= Level7Score)
        vo.score = FallbackScore(Config());
}

void DifficultyProxy::RefreshMaxScore() {
    if (!mMaxLimit) mMaxLimit = Config().limits;
    const int32_t level = RegisteredProxy<UserProxy>().CurLevel();
    // The first entry whose level is not below the current one decides, so the list relies on
    // rising levels: with [10, 1000] and [50, 2000], level 11 gets 2000. Past the last entry the
    // previous ceiling stays.
    for (const DifficultyConfig::Pair& limit : *mMaxLimit)
        if (limit.first >= level) {
            mMaxScore = limit.second;
            return;
        }
}

int32_t DifficultyProxy::GetDifficultyLevelByScore() const {
    const std::vector<int32_t> bounds = Config().baseScores;
    const int32_t score = Score();
    // Bounds are inclusive: with 100, 200 and 300, a score of 200 gives 2 and 201 gives 3. A score
    // above every bound gives the number of bounds, here 3.
    const auto found = std::ranges::find_if(bounds, [score](int32_t bound) { return bound >= score; });
    return static_cast<int32_t>(found == bounds.end() ? bounds.size() : found - bounds.begin() + 1);
}

// Decides in order by the forced debug level, a fixed range, then the score. This is more than a
// getter: it may set the score to Level7Score or to the fallback, and it does not save that change
// itself.
int32_t DifficultyProxy::GetDifficultyLevel(int32_t levelId) {
    if (gmLevel > 0) return gmLevel;
    const DifficultyConfig config = Config();
    if (const DifficultyConfig::Range fixed = FixedRange(config, levelId, Fixed::Difficulty);
        fixed.Contains(levelId))
        return fixed.value;

    const int32_t k = GetDifficultyLevelByScore();
    const int32_t value = ItemManager::Instance().GetItemTotalValueWithoutRVTicket();
    DifficultyLevelVo& vo = Vo();
    // Difficulty 7 is considered only from level 200, with a score that gives 6 and an item value
    // of at least 4000. Otherwise a score of exactly 20000 drops to the fallback once the value is
    // under 4000; `k` was taken before that drop.
    if (!(levelId >= LevelSevenOpenLevel && k == 6 && value >= TotalCoinNum)) {
        if (value < TotalCoinNum && vo.score == Level7Score) vo.score = FallbackScore(config);
        return k;
    }

    // From here on each failed test holds the player at 6, and all must pass for 7. This one needs
    // ten starts at difficulty 6, counted by StartMainLevel.
    if (vo.difficultyLevelSixPassNum < LevelSixPassNum) return 6;
    const WinningStreakProxy* winningStreak = WinningStreakProxy::Instance();
    if (winningStreak == nullptr ||
        RegisteredProxy<UserProxy>().GetUserData().winningStreakVo.winningStreakNumber <
            winningStreak->WinningStreakStep1)
        return 6;
    int32_t recentWins = 0;
    // Covers today and the two days before it; a day without an entry adds nothing.
    for (int daysAgo = 0; daysAgo < CheckDays; ++daysAgo)
        if (const auto found = vo.dayWinNum.find(LocalDayKey(daysAgo)); found != vo.dayWinNum.end())
            recentWins += found->second;
    // Either condition is enough to go on: more than 6 wins since the game started, or 15 wins
    // over the three days. Six wins in this run with 14 recent ones stay at 6; a seventh passes.
    if (OpenGameWinLevelNum <= OpenGameWinNum && recentWins < ThreeDayWinNum) return 6;
    vo.score = Level7Score;
    return 7;
}

void DifficultyProxy::StartMainLevel(int32_t diffLevel) {
    if (diffLevel != 6) return;
    Vo().difficultyLevelSixPassNum += 1;
    Save();
}

std::optional<int32_t> DifficultyProxy::PlayingDifficulty() {
    if (const GamePlayVehicle* gamePlay = GameManager::Instance().CurrentGamePlay())
        return gamePlay->PlayParam().DifficultyLevel;
    return std::nullopt;
}

void DifficultyProxy::CompleteOneLevel(int32_t level) {
    const DifficultyConfig config = Config();
    DifficultyLevelVo& vo = Vo();
    // In a fixed range the score is overwritten and the method leaves at once, so streaks, daily
    // wins and the ceiling stay as they were.
    if (const DifficultyConfig::Range fixed = FixedRange(config, level, Fixed::Score);
        fixed.Contains(level)) {
        vo.score = fixed.value;
        return;
    }
    vo.winStreak += 1;
    vo.failStreak = 0;
    // A win at difficulty 7, or with no gameplay present, skips the streak's score change. The
    // streak is already raised, so a first win is looked up as 1.
    if (const auto playing = PlayingDifficulty(); playing && *playing != 7) RefreshScore(vo.winStreak, 0, 0);
    // Taken after the score has moved, since this win may just have reached a difficulty where the
    // score is reset. At most one of the two resets applies, because `k` is not worked out again.
    const int32_t k = GetDifficultyLevelByScore();
    if (k == config.des1[0].first)
        vo.score = config.des1[0].second;
    else if (k == config.des1[1].first)
        vo.score = config.des1[1].second;
    OpenGameWinLevelNum += 1;
    vo.dayWinNum[TimeTool::GetLocalTodayKey()] += 1;
    // Needed even after RefreshScore has saved, because the reset and the day's win came later.
    // The ceiling refreshed below affects only later score changes.
    Save();
    RefreshMaxScore();
}

void DifficultyProxy::FailOneLevel(int32_t level, int32_t itemUsedCount) {
    DifficultyLevelVo& vo = Vo();
    if (const DifficultyConfig::Range fixed = FixedRange(Config(), level, Fixed::Score);
        fixed.Contains(level)) {
        vo.score = fixed.value;
        return;
    }
    vo.winStreak = 0;
    vo.failStreak += 1;
    // The zero win streak makes RefreshScore skip the win part; the loss and the items used both
    // move the score, and the new streaks are saved there too.
    RefreshScore(0, vo.failStreak, itemUsedCount);
}

void DifficultyProxy::LevelLose() {
    // With no level being played the optional is empty and compares unequal to 7, so the score
    // stays.
    if (PlayingDifficulty() == 7) Vo().score = FallbackScore(Config());
}

void DifficultyProxy::RefreshScore(int32_t winStreak, int32_t failStreak, int32_t itemUsedCount) {
    // The steps pass `false` so that the result is written once, by the Save at the end, which
    // runs even when all three counts are 0.
    if (winStreak > 0) WinStreak(winStreak, false);
    if (failStreak > 0) FailStreak(failStreak, false);
    if (itemUsedCount > 0) UseItem(itemUsedCount, false);
    Save();
}

void DifficultyProxy::WinStreak(int32_t winCount, bool save) {
    ControlScore(WIN_STREAK, winCount, save);
}

void DifficultyProxy::FailStreak(int32_t failCount, bool save) {
    ControlScore(FAIL_STRAK, failCount, save);
}

void DifficultyProxy::UseItem(int32_t count, bool save) {
    // Without this return, a 0 that is not listed in Controldes would take the last entry's score
    // in ControlScore.
    if (count == 0) return;
    ControlScore(USE_ITEM, count, save);
}

void DifficultyProxy::ControlScore(int32_t controlType, int32_t count, bool save) {
    const auto* rows = TableManager::GetLevelDifficultyControl();
    if (rows == nullptr) return;
    const int32_t level = RegisteredProxy<UserProxy>().CurLevel();
    const Tab_LevelDifficultyControl* chosen = nullptr;
    for (const Tab_LevelDifficultyControl& row : *rows)
        if (row.ControlType == controlType && row.Level[0] <= level && level <= row.Level[1]) chosen = &row;
    // No row covers the level: its results do not move the score.
    if (chosen == nullptr) return;
    // A count that is not listed takes the last entry: with Controldes 1, 2, 3 and Score 10, 20,
    // 30, a streak of 5 adds 30.
    const auto found = std::ranges::find(chosen->Controldes, count);
    const std::size_t index = found == chosen->Controldes.end()
                                  ? chosen->Controldes.size() - 1
                                  : static_cast<std::size_t>(found - chosen->Controldes.begin());
    AddScore(chosen->Score[index], save);
}

void DifficultyProxy::AddScore(int32_t score, bool save) {
    DifficultyLevelVo& vo = Vo();
    // Under a ceiling of 3000, 2900 plus 200 ends at 3000, and a change that would go below 0 ends
    // at 0. std::clamp needs a ceiling of at least 0, which is why ReadLimits refuses negative
    // ones.
    vo.score = std::clamp(vo.score + score, 0, mMaxScore);
    if (save) Save();
}

} // namespace merrowin
