#pragma once

#include "shell/DifficultyLevelVo.h"
#include "shell/GameProxy.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace merrowin {

struct Tab_Globalconfig;
class Table;

// A difficulty setting of the configuration tables that the difficulty rules cannot use.
class DifficultyConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The difficulty settings of one global-configuration row, read and checked in one place: every list
// that the rules read by position has the entries they read.
struct DifficultyConfig {
    struct Range {
        int32_t from = 0, to = 0, value = 0;
        bool Contains(int32_t level) const { return from <= level && level <= to; }
    };
    struct Pair {
        int32_t first = 0, second = 0;
    };

    std::vector<int32_t> baseScores; // upper score bound of difficulty 1, 2, ...; at least 6 entries
    std::vector<Pair> limits;        // [maximum level, maximum score]
    Pair des1[2];                    // [difficulty, score]: where a win resets the score
    Range des2[2];                   // levels with a fixed score; levels with a fixed difficulty
    Range des2Abtest1021[2];

    // Throws DifficultyConfigError naming `table` and the setting.
    static DifficultyConfig Read(const Tab_Globalconfig& row, std::string_view table);
    // Checks every global-configuration table with a row, and the rows of the difficulty-control
    // table; throws DifficultyConfigError for the first setting the rules cannot use.
    static void Check(const Table& tables);
};

// The player's difficulty score, moved by main-level results, and the difficulty (1 to 7) a main level
// is played at.
class DifficultyProxy : public GameProxy<DifficultyProxy> {
public:
    static constexpr const char* NAME = "DifficultySystem";
    static constexpr int32_t Level7Score = 20000;
    static constexpr int32_t Level6AddScore = 500;
    static constexpr int32_t OpenGameWinNum = 6;
    static constexpr int32_t ThreeDayWinNum = 15;
    static constexpr int32_t TotalCoinNum = 4000;
    static constexpr int32_t LevelSevenOpenLevel = 200;
    static constexpr int32_t LevelSixPassNum = 10;
    static constexpr int32_t CheckDays = 3;
    static constexpr int32_t WIN_STREAK = 1;
    static constexpr int32_t FAIL_STRAK = 2;
    static constexpr int32_t USE_ITEM = 3;

    DifficultyLevelVo& Vo() const;
    int32_t Score() const { return Vo().score; }
    int32_t MaxScore() const { return mMaxScore; }

    // The start-up adjustment: ceiling, clamp, and the fall from difficulty 7 after a long absence.
    void Init();
    void RefreshMaxScore();
    int32_t GetDifficultyLevelByScore() const;
    int32_t GetDifficultyLevel(int32_t levelId);
    void StartMainLevel(int32_t diffLevel);
    void CompleteOneLevel(int32_t level);
    void FailOneLevel(int32_t level, int32_t itemUsedCount);
    void LevelLose();
    void RefreshScore(int32_t winStreak, int32_t failStreak, int32_t itemUsedCount);
    void WinStreak(int32_t winCount, bool save);
    void FailStreak(int32_t failCount, bool save);
    void UseItem(int32_t count, bool save);
    void AddScore(int32_t score, bool save);

    int32_t OpenGameWinLevelNum = 0; // wins since the game started
    int32_t gmLevel = 0;             // a difficulty forced from the debug console; 0 = none

private:
    // The settings of the global-configuration row in force.
    static DifficultyConfig Config();
    // One of the fixed-range settings for a level (the A/B variant for the first levels of its group),
    // as a copy: a reference into `config` would dangle wherever `config` is a temporary.
    enum class Fixed { Score = 0, Difficulty = 1 };
    static DifficultyConfig::Range FixedRange(const DifficultyConfig& config, int32_t level, Fixed which);
    // The score a difficulty-7 player falls back to.
    static int32_t FallbackScore(const DifficultyConfig& config);
    // The score change of the last control row of `controlType` covering the current level.
    void ControlScore(int32_t controlType, int32_t count, bool save);
    // The difficulty of the level being played, when one is.
    static std::optional<int32_t> PlayingDifficulty();
    void Save() const;

    int32_t mMaxScore = 3000;
    std::optional<std::vector<DifficultyConfig::Pair>> mMaxLimit; // parsed once, on first use
};

} // namespace merrowin
