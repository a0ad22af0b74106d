#pragma once

// Notification names that run a command: the facade creates a fresh command object for every delivery.
namespace merrowin::Commands {

inline constexpr const char* START_UP = "start.up";                   // StartupCommand
inline constexpr const char* INIT_PROXIES = "init.proxies";           // InitProxyCommand
inline constexpr const char* START_MAIN_LEVEL = "start_main_level";   // StartMainLevelCommand
inline constexpr const char* START_BONUS_LEVEL = "start_bonus_level"; // StartBonusLevelCommand
inline constexpr const char* LEVEL_COMPLETED = "level_completed";     // LevelCompletedCommand
inline constexpr const char* LEVEL_LOSE = "level_failed";             // LevelLoseCommand
inline constexpr const char* START_DAILY_CHALLENGE_LEVEL =
    "start_daily_challenge_level"; // StartDailyChallengeLevelCommand

} // namespace merrowin::Commands
