/*
 * Books a won level when its notification arrives: Execute takes the shared GamePlayParam from the
 * body, picks one of three paths by its mode and commits the save at the end. Main and timer
 * levels go through a long chain of named steps that share local values, so their order matters:
 * the player's level goes up partway, and later steps rely on the new number. Feature proxies are
 * optional and skipped when not registered. Bonus and daily challenge levels have short paths that
 * leave the main level number alone.
 */
#include "gameplay/LevelCompletedCommand.h"

#include "engine/save/SaveFile.h"
#include "features/daily/DailyChallengeProxy.h"
#include "features/daily/PassProxy.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/HiddenTreasureProxy.h"
#include "features/events/JungleAdventureProxy.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "features/events/RiseUpProxy.h"
#include "features/events/SpaceTreasureProxy.h"
#include "features/events/WinStreakProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/LeaderboardProxy.h"
#include "features/races/LeaderboardServerProxy.h"
#include "features/races/LevelRaceActivityProxy.h"
#include "features/races/SuperMoverActivityProxy.h"
#include "features/races/SuperMoverServerProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "features/races/TrophyRushServerProxy.h"
#include "framework/StringTool.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "services/GameLogManager.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameProxy.h"
#include "shell/ItemManager.h"
#include "shell/ItemType.h"
#include "shell/StepTrace.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/PiggyBankProxy.h"
#include "tables/TableHelper.h"
#include "ui/home/DecorateProxy.h"

#include <string_view>

namespace merrowin {

namespace {

constexpr int32_t COIN_ITEM_ID = 1;
constexpr int32_t HEART_ITEM_ID = 7;

// Runs `action` on the registered proxy of class P, if there is one.
template <class P, class F> void With(F action) {
    if (P* proxy = P::Instance()) action(*proxy);
}

// Reports the step, then runs it.
template <class F> void Step(std::string_view name, F action) {
    // Reporting comes first, so if an action never returns, the last name reported is the step
    // that was running.
    StepTrace::Report(name);
    action();
}

} // namespace

void LevelCompletedCommand::Execute(const engine::INotification& notification) {
    const auto* param = notification.BodyAs<std::shared_ptr<GamePlayParam>>();
    // A missing body or an empty pointer ends the command before anything is booked or saved.
    if (!param || !*param) return;
    // The command shares the sender's object rather than copying it, so the CollectedCoin written
    // on a main level is visible to the sender too.
    mGamePlayParam = *param;
    switch (mGamePlayParam->Mode) {
    case GamePlayMode::MainLevel:
    case GamePlayMode::TimerLevel:
        DoMainLevelCompleted();
        break;
    case GamePlayMode::BonusLevel:
        DoBonusLevelCompleted();
        break;
    case GamePlayMode::DailyChallengeLevel:
        DoDailyChallengeLevelCompleted();
        break;
    }
    // A result the player has seen must survive the app being killed right after it.
    engine::SaveFile::Commit();
}

void LevelCompletedCommand::DoMainLevelCompleted() {
    GamePlayParam& p = *mGamePlayParam;
    UserProxy& user = RegisteredProxy<UserProxy>();
    ItemManager& items = ItemManager::Instance();
    GameLogManager& log = GameLogManager::Instance();

    Step("ItemManager.AddItem(heart)", [&] {
        if (p.ConsumeHeartCount > 0) items.AddItem(HEART_ITEM_ID, static_cast<uint16_t>(p.ConsumeHeartCount));
    });
    Step("UserProxy.LastLevelType", [&] { user.SetLastLevelType(LevelType::Main); });
    const Tab_Levelconfig* row = nullptr;
    // The row is looked up by the parameters of the level just played. A null row gives no reward
    // and a highDiffLevel of 0, while the other steps still run.
    Step("GamePlayVehicle.GetLevelConfigByID",
         [&] { row = GamePlayVehicle::GetLevelConfigByID(LevelType::Main, p.LevelId, p.DifficultyLevel); });
    Step("LevelReward", [&] {
        if (!row) return;
        // A pair {1, 50} adds 50 of the coin item, sets CollectedCoin to 50 and logs it; a count
        // of 0 adds no item. CollectedCoin is replaced, not raised, so it ends up holding the
        // reward and not the coins picked up in play.
        for (const std::vector<int32_t>& pair : StringTool::ParseItemList(row->LevelReward)) {
            if (pair.size() < 2) continue;
            const int32_t itemId = pair[0], count = pair[1];
            if (count > 0) items.AddItem(itemId, static_cast<uint16_t>(count));
            if (itemId == COIN_ITEM_ID) {
                p.CollectedCoin = count;
                log.SendGetCoinsLog(count, "level_win");
            }
        }
    });
    // Read once and used by the later steps, so the events agree on one factor even if the effect
    // ends meanwhile. The level reward above is not scaled.
    int32_t scale = 1;
    Step("UserProxy.IsInItemEffect(DoubleX2)",
         [&] { scale = user.IsInItemEffect(ItemType::DoubleX2) ? 2 : 1; });
    Step("GameLogManager.SendLevelWinLog", [&] { log.SendLevelWinLog(); });
    Step("UserProxy.SetPlayingId", [&] { user.SetPlayingId(-1); });
    // Kept from before the level goes up: after a win on 41, old stays 41 while user.CurLevel()
    // gives 42 in the steps that follow.
    const int32_t old = user.CurLevel();
    Step("UserProxy.CurLevel", [&] {
        user.SetCurLevel(old + 1);
        user.SetCurLevelIndex(user.CurLevelIndex() + 1);
    });
    const int32_t highDiffLevel = row ? row->HighDiffLevel : 0;
    Step("PiggyBankProxy.CollectCoins", [&] {
        With<PiggyBankProxy>([&](PiggyBankProxy& bank) {
            bank.Tick();
            bank.CollectCoins(highDiffLevel);
        });
    });
    Step("WinStreakProxy.UpdateWinStreak",
         [&] { With<WinStreakProxy>([](auto& a) { a.UpdateWinStreak(1); }); });
    Step("TempleGoldProxy.UpdateWinStreak",
         [&] { With<TempleGoldProxy>([](auto& a) { a.UpdateWinStreak(1); }); });
    Step("RiseUpProxy.Collect", [&] { With<RiseUpProxy>([&](auto& a) { a.Collect(scale); }); });
    Step("BalloonRaceActivityProxy.CompletedLevel",
         [&] { With<BalloonRaceActivityProxy>([](auto& a) { a.CompletedLevel(); }); });
    Step("TrophyRushActivityProxy.CompletedLevel",
         [&] { With<TrophyRushActivityProxy>([&](auto& a) { a.CompletedLevel(1, scale); }); });
    Step("SuperMoverActivityProxy.CompletedLevel", [&] {
        With<SuperMoverActivityProxy>([&](auto& a) { a.CompletedLevel(1, scale, p.TotalPeopleCount); });
    });
    Step("LevelRaceActivityProxy.CompletedLevel",
         [&] { With<LevelRaceActivityProxy>([](auto& a) { a.CompletedLevel(); }); });
    Step("SpaceTreasureProxy.UpdateWinStreak",
         [&] { With<SpaceTreasureProxy>([](auto& a) { a.UpdateWinStreak(1); }); });
    Step("WinningStreakProxy.CompletedLevel",
         [&] { With<WinningStreakProxy>([](auto& a) { a.CompletedLevel(); }); });
    Step("JungleAdventureProxy.CompletedLevel",
         [&] { With<JungleAdventureProxy>([](auto& a) { a.CompletedLevel(); }); });
    Step("CollectionCardProxy.UpdateUnlockTime",
         [&] { With<CollectionCardProxy>([](auto& a) { a.UpdateUnlockTime(); }); });
    Step("LeaderboardProxy.SubmitScores", [&] {
        // CurLevel is already the new level here, so this request is made on the win that reaches
        // the unlock level, while the scores are submitted on each win.
        if (user.CurLevel() == UnlockHelper::GetLeaderboardUnlockLevel()) {
            With<LeaderboardServerProxy>([](auto& a) { a.Tick(); });
            With<LeaderboardProxy>([](auto& a) { a.RequestLeaderboardInfo(); });
        }
        With<LeaderboardProxy>([&](auto& a) {
            a.SubmitWeeklyScore(1);
            a.SubmitTotalScore(user.CurLevelIndex());
        });
    });
    Step("PassProxy.Collect", [&] {
        const Tab_Globalconfig* global = TableHelper::GetKeyValueGlobalconfig();
        // Only a highDiffLevel of 1 picks the second entry; other values use the first. If the
        // table has just one entry, a highDiffLevel of 1 collects nothing. With scale 2 and an
        // entry of 3, Collect gets 6.
        const size_t index = highDiffLevel == 1 ? 1 : 0;
        if (!global || global->PassProgressNum.size() <= index) return;
        With<PassProxy>([&](auto& a) { a.Collect(scale * global->PassProgressNum[index]); });
    });
    Step("KeyChallengeProxy.Collect",
         [&] { With<KeyChallengeProxy>([&](auto& a) { a.Collect(scale * p.TotalVehicleCount); }); });
    Step("PassengerClubProxy.Collect", [&] {
        const int32_t points = GameManager::Instance().GetSingleUseData().CollectedPassengerClub();
        With<PassengerClubProxy>([&](auto& a) { a.Collect(scale * points); });
    });
    Step("DecorateProxy.CollectStar", [&] {
        With<DecorateProxy>([&](DecorateProxy& decorate) {
            decorate.CollectStar(1);
            // The sum is the level just reached, so the extra Tick happens on the win that unlocks
            // the feature, after the star is in.
            if (old + 1 == UnlockHelper::GetDecorateUnlockLevel()) decorate.Tick();
        });
    });
    Step("RewardMultiple", [&] {
        // A scale of 1 is stored too, which replaces a 2 left from an earlier level.
        const auto multiply = [scale](auto& proxy) { proxy.SetRewardMultiple(scale); };
        With<RiseUpProxy>(multiply);
        With<TrophyRushServerProxy>(multiply);
        With<SuperMoverServerProxy>(multiply);
        With<PassProxy>(multiply);
        With<KeyChallengeProxy>(multiply);
        With<PassengerClubProxy>(multiply);
    });
    Step("DifficultyProxy.CompleteOneLevel",
         [&] { With<DifficultyProxy>([&](auto& a) { a.CompleteOneLevel(user.CurLevel()); }); });
    Step("HiddenTreasureProxy.Collect",
         [&] { With<HiddenTreasureProxy>([&](auto& a) { a.Collect(scale); }); });
    Step("SpaceTreasureProxy.Collect", [&] { With<SpaceTreasureProxy>([&](auto& a) { a.Collect(scale); }); });
}

void LevelCompletedCommand::DoBonusLevelCompleted() {
    GamePlayParam& p = *mGamePlayParam;
    UserProxy& user = RegisteredProxy<UserProxy>();
    user.SetLastLevelType(LevelType::Bonus);
    // Pays out the coins picked up in play. With none, the item and the pool are left alone, but
    // the log entry is still sent.
    if (p.CollectedCoin > 0) {
        ItemManager::Instance().AddItem(COIN_ITEM_ID, static_cast<uint16_t>(p.CollectedCoin));
        user.AddCoinsToPool(p.CollectedCoin);
    }
    GameLogManager::Instance().SendGetCoinsLog(p.CollectedCoin, "coin_bonus_level");
    user.SetPlayingId(-1);
    user.SetCurBonusLevel(user.CurBonusLevel() + 1);
}

void LevelCompletedCommand::DoDailyChallengeLevelCompleted() {
    UserProxy& user = RegisteredProxy<UserProxy>();
    user.SetLastLevelType(LevelType::Challenge);
    // No item is added here and neither level counter moves; what the win brings is left to
    // DailyChallengeProxy.
    With<DailyChallengeProxy>([](auto& a) { a.OnLevelCompleted(); });
    user.SetPlayingId(-1);
    GameLogManager::Instance().SendLevelWinLog();
}

} // namespace merrowin
