/*
 * Starts the player's next main level and brings the activities around it into step. The level's
 * parameters are settled first, then StartGuarded runs the callback that takes the heart, counts
 * the start and opens the window. Only after a successful start are the running streaks
 * interrupted, a new playing id saved and, when the recovery count calls for it, a refund snapshot
 * written. The heart count in the shared parameter links these stages: the callback may lower it,
 * and the snapshot reads it afterwards.
 */
#include "gameplay/StartMainLevelCommand.h"

#include "features/events/JungleAdventureProxy.h"
#include "features/events/SpaceTreasureProxy.h"
#include "features/events/WinStreakProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "framework/CommonUtilsRandom.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameProxy.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/SaveGameProxy.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/PiggyBankProxy.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GuideManager.h"
#include "features/events/WinningStreakBonus.h"

#include <utility>

namespace merrowin {

namespace {

constexpr int32_t HEART_ITEM_ID = 7;

// (id, streak) of a running activity, (-1, -1) otherwise.
template <class Proxy, class Streak> std::pair<int32_t, int32_t> RunningPair(Proxy* proxy, Streak streak) {
    // A missing proxy and an activity that isn't running give the same marker, so the snapshot can
    // tell "no activity" from a real streak of 0.
    if (!proxy || !proxy->IsRunning()) return {-1, -1};
    return {proxy->GetId(), streak(*proxy)};
}

// Gathers the id and streak of each activity, with -1 for those not taking part, and saves them
// together with the playing id and the hearts taken.
void WriteRefundSnapshot(int32_t playingId, int32_t consumedHearts) {
    const auto winStreak =
        RunningPair(WinStreakProxy::Instance(), [](WinStreakProxy& p) { return p.mCurrentCachedWinStreak; });
    std::pair<int32_t, int32_t> trophy{-1, -1};
    // Written out rather than passed to RunningPair because this activity is identified by
    // GetVersion, not GetId.
    if (TrophyRushActivityProxy* trophyRush = TrophyRushActivityProxy::Instance();
        trophyRush && trophyRush->IsRunning())
        trophy = {trophyRush->GetVersion(), trophyRush->mWinStreakRecord};
    const auto templeGold =
        RunningPair(TempleGoldProxy::Instance(), [](TempleGoldProxy& p) { return p.LastWinStreak(); });
    const auto spaceTreasure = RunningPair(SpaceTreasureProxy::Instance(),
                                           [](SpaceTreasureProxy& p) { return p.GetLastWinStreak(); });
    // Stays -1 while the feature is locked; an unlocked feature with no wins can then be told
    // apart by its own number.
    int32_t winningStreak = -1;
    if (const WinningStreakProxy* proxy = WinningStreakProxy::Instance(); proxy && proxy->IsUnlock())
        winningStreak = RegisteredProxy<UserProxy>().GetUserData().winningStreakVo.winningStreakNumber;

    SaveGameProxy& save = RegisteredProxy<SaveGameProxy>();
    save.SetSnapData(playingId, consumedHearts, winStreak.first, winStreak.second, trophy.first,
                     trophy.second, templeGold.first, templeGold.second, spaceTreasure.first,
                     spaceTreasure.second, winningStreak);
    save.Save();
}

} // namespace

void StartMainLevelCommand::Execute(const engine::INotification& notification) {
    const GameStartChannel* channel = notification.BodyAs<GameStartChannel>();
    const bool hasBody = notification.GetBody().has_value();
    UserProxy& user = RegisteredProxy<UserProxy>();
    DifficultyProxy& difficulty = RegisteredProxy<DifficultyProxy>();

    std::unique_ptr<GamePlayVehicle> controller = BuildController();
    const int32_t levelId = user.NextLevel();
    // Id and difficulty are read once, so the config row, the difficulty proxy and the parameter
    // all describe the same level.
    const int32_t diffLevel = difficulty.GetDifficultyLevel(levelId);
    difficulty.StartMainLevel(diffLevel);

    auto param = std::make_shared<GamePlayParam>();
    const Tab_Levelconfig* row = GamePlayVehicle::GetLevelConfigByID(LevelType::Main, levelId, diffLevel);
    // A level counts as timed from a TimerLeveltime of 1 upwards; 0 or a missing config row gives
    // an ordinary main level.
    param->Mode = row && row->TimerLeveltime >= 1 ? GamePlayMode::TimerLevel : GamePlayMode::MainLevel;
    param->LevelType = static_cast<int32_t>(LevelType::Main);
    param->LevelId = levelId;
    param->DifficultyLevel = diffLevel;
    const PowerProxy* power = PowerProxy::Instance();
    param->ConsumeHeartCount = power && power->IsPowerFree() ? 0 : 1;

    const bool started = StartGuarded(std::move(controller), param, [&](GamePlayVehicle&) {
        if (PiggyBankProxy* piggyBank = PiggyBankProxy::Instance()) piggyBank->ResetCoinNumRecord();
        // Only a heart really taken is given back on a win or refunded by the snapshot.
        if (param->ConsumeHeartCount > 0 &&
            !ItemManager::Instance().ConsumeItem(HEART_ITEM_ID,
                                                 static_cast<uint16_t>(param->ConsumeHeartCount)))
            param->ConsumeHeartCount = 0;
        CountLevelStart(user);
        if (WinningStreakProxy* winningStreak = WinningStreakProxy::Instance())
            winningStreak->StartMainLevel();
        if (JungleAdventureProxy* jungle = JungleAdventureProxy::Instance()) jungle->StartMainLevel();
        UIManager::Instance().OpenUIWindow<GameViewPorvantaUI>();
        if (!channel || *channel != GameStartChannel::HomePage)
            GameAdsManager::Instance().ShowInterAds("gamestart");
    });
    // Without a started level, no streak is interrupted and no playing id is issued; the
    // dereference of the current game below also relies on this return.
    if (!started) return;
    GamePlayVehicle& gamePlay = *GameManager::Instance().CurrentGamePlay();

    if (TrophyRushActivityProxy* trophyRush = TrophyRushActivityProxy::Instance())
        trophyRush->Interrupt(false);
    if (WinStreakProxy* winStreak = WinStreakProxy::Instance()) winStreak->Interrupt(false);

    if (WinningStreakProxy* winningStreak = WinningStreakProxy::Instance();
        winningStreak && winningStreak->IsUnlock()) {
        WinningStreakVo& record = user.GetUserData().winningStreakVo;
        // The introduction window and the free-reward effect exclude each other. Clearing and
        // saving firstUnlock keeps the window from opening again at the next start; from then on
        // the effect needs a streak of at least WinningStreakStep1, no running guide and an
        // untimed level.
        if (record.firstUnlock) {
            UIManager::Instance().OpenUIWindow<WinningStreakBonus>();
            record.firstUnlock = false;
            winningStreak->FirstEffect = true;
            user.SaveUserData2Local();
        } else if (record.winningStreakNumber >= winningStreak->WinningStreakStep1 &&
                   !GuideManager::Instance().mGuiding && param->Mode != GamePlayMode::TimerLevel) {
            SendNotification(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT);
        }
    }

    SpaceTreasureProxy* spaceTreasure = SpaceTreasureProxy::Instance();
    if (spaceTreasure) spaceTreasure->Interrupt(true);

    const int32_t playingId = CommonUtils::NewGuidHashCode();
    // Saved before the snapshot is written, so the user data and the snapshot carry the same id
    // for this play.
    user.SetPlayingId(playingId);
    user.SaveUserData2Local();

    if (TempleGoldProxy* templeGold = TempleGoldProxy::Instance()) {
        // A start without a channel counts as coming from the home page here, whereas the ad check
        // above treats it as coming from elsewhere.
        if (!channel || *channel == GameStartChannel::HomePage) templeGold->OnHomeOpen();
        templeGold->Interrupt(false);
        // The run counts as failed until the level is won: on disk too, or a level killed mid-play
        // would leave the run standing.
        user.SaveUserData2Local();
    }

    if (user.SnapDataTodayRecovered() >= 1) {
        // By now the callback has run, so the heart count is 0 if power was free or the heart
        // could not be taken, and 1 otherwise.
        WriteRefundSnapshot(playingId, param->ConsumeHeartCount);
        return;
    }
    if (!hasBody) return;
    // A body is present but holds no GameStartChannel: the home page is assumed. With no body at
    // all, the return above leaves gameStartChannel untouched.
    if (!channel) {
        gamePlay.gameStartChannel = GameStartChannel::HomePage;
        return;
    }
    gamePlay.gameStartChannel = *channel;
    // A replay ends a running space treasure streak; starts through other channels leave it to the
    // Interrupt call above.
    if (*channel == GameStartChannel::Replay && spaceTreasure && spaceTreasure->IsRunning())
        spaceTreasure->ResetWinStreak();
}

} // namespace merrowin
