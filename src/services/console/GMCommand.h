#pragma once

#include <cstdint>
#include <string>

namespace merrowin {

namespace platform {
class DebugConsole;
}

// The testers' commands of the debug console: jump levels, grant items, shift the clock, set A/B-test
// groups and the campaign, feed events, replay bot records and try vibrations. Every command that
// changes the save goes through the services the game itself uses.
class GMCommand {
public:
    // Registers every command with the console under its alias.
    static void Register(platform::DebugConsole& console);

    static void WinLevel();
    static void LevelPass();
    static void EnterLevel(int32_t level);
    static void JumpBonusLevel(int32_t level);
    static void SetBoxProgress(int32_t boxProg);
    static void PassLevel(int32_t count);
    static void AddItem(uint32_t num);
    static void AddItem(int32_t itemId, uint32_t num);
    static void ResetItems();
    static void AddCoins(int32_t num);
    static void ResetVip();
    static void ClearChallengeData();
    static void SetTimeScale(float timeScale);
    static void PrintCurTime();
    static void TimeOffset(int32_t timeOffset);
    static void ShowTest();
    static void ChangeGroup(int32_t groupId);
    static void SetCampaignType(int32_t type);
    static std::string CampaignOfType(int32_t type);
    static void ClearGuide();
    static void SetDifficultScore(int32_t score);
    static void DifficultLevel(int32_t level);
    static void ChangeDecorateGroup(int32_t groupId);
    static void CollectStar(int32_t count);
    static void ClearDecorate();
    static void CompleteDecorate();
    static void PiggyCollect(int32_t completeLevels);
    static void UpdateWinStreak(int32_t streak);
    static void CollectRiseUp(int32_t count);
    static void CollectKeyChallenge(int32_t count);
    static void CollectPassengerClub(int32_t count);
    static void PassNewCollect(int32_t count);
    static void BalloonCompletedLevel();
    static void LevelRaceCompletedLevel();
    static void TempleGold(int32_t winStreak);
    static void AddWeeklyLeaderboardScore(int32_t score);
    static void AddTotalLeaderboardScore(int32_t score);
    static void RunHiddenLV(int32_t id);
    static void AddHiddenTool(int32_t num);
    static void AddSpaceTreasure(int32_t num);
    static void SpaceTreasureLevel(int32_t num);
    static void WinningStreakNum(int32_t num);
    static void PlayWinningStreakEffect();
    static void JungleAdventure(int32_t stage, int32_t winNum);
    static void DailyChallengeFinishMonth(int32_t year, int32_t month, int32_t num);
    static void CollectionCard(int32_t itemID, int32_t itemNum);
    static void CollectionCard(int32_t num);
    static void RunAi();
    static void RunPath();
    static void Vibrate(int32_t strength, int32_t milliseconds);
    static void VibrateClick(int32_t val);
    static void VibrateWave(int32_t val, int32_t val2, int32_t val3, int32_t val4, int32_t val5,
                            int32_t val6);
    // Ends a replay of "run_ai" or "run_path" that is still going.
    static void StopReplay();
    static bool IsReplaying();
};

} // namespace merrowin
