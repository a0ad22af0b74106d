/*
 * Brings the game up once and then drives its one-second clock. MainSceneLoad runs the managers'
 * and proxies' Init in a fixed sequence, chooses the first screen from the player record and
 * finally releases the save file's writes. Update adds up frame time and, once a full second is
 * reached, runs TickEveryOneSecond and then notifies listeners. UserProxy is ticked and read here
 * but is in neither Init list, so it has to be registered before MainSceneLoad runs.
 */
#include "shell/GameEntry.h"

#include "engine/save/SaveFile.h"
#include "engine/tween/Tweens.h"
#include "features/daily/DailyChallengeProxy.h"
#include "features/daily/EveryDayRvProxy.h"
#include "features/daily/LuckySpinProxy.h"
#include "features/daily/PassProxy.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/FlowerCrazeProxy.h"
#include "features/events/HiddenTreasureProxy.h"
#include "features/events/JungleAdventureProxy.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "features/events/RiseUpProxy.h"
#include "features/events/SpaceTreasureProxy.h"
#include "features/events/WinStreakProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/BalloonRaceServerProxy.h"
#include "features/races/LeaderboardProxy.h"
#include "features/races/LeaderboardServerProxy.h"
#include "features/races/LevelRaceActivityProxy.h"
#include "features/races/LevelRaceServerProxy.h"
#include "features/races/ServerProxy.h"
#include "features/races/SuperMoverActivityProxy.h"
#include "features/races/SuperMoverServerProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "features/races/TrophyRushServerProxy.h"
#include "gameplay/GameManager.h"
#include "services/ABTestManager.h"
#include "services/AttributionManager.h"
#include "services/GameLogManager.h"
#include "services/GameVibration.h"
#include "services/NativeManager.h"
#include "services/RateController.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/Commands.h"
#include "shell/CustomParam.h"
#include "shell/DiffcultyController.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameFacade.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/ProxySteps.h"
#include "shell/SaveGameProxy.h"
#include "shell/ThemeUnlocker.h"
#include "shell/UserProxy.h"
#include "shop/BonanzaGiftProxy.h"
#include "shop/DailyOfferProxy.h"
#include "shop/EndlessSaleProxy.h"
#include "shop/FestivalSaleActivityProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/GiftIceBreakNoAdsProxy.h"
#include "shop/GiftRemoveAdsProxy.h"
#include "shop/LimitGiftActivityProxy.h"
#include "shop/NoAdsHandler.h"
#include "shop/OnePlusOneActivityProxy.h"
#include "shop/PickOneActivityProxy.h"
#include "shop/PiggyBankProxy.h"
#include "shop/ShopManager.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"
#include "ui/home/ChromeType.h"
#include "ui/home/DecorateProxy.h"
#include "ui/home/MainChromeView.h"
#include "ui/level/GuideManager.h"

#include <any>
#include <vector>

namespace merrowin {
namespace {

constexpr int TWEEN_CAPACITY = 500;
constexpr int SEQUENCE_CAPACITY = 50;

// A step that is neither a manager's nor a proxy's Init.
template <class Run> void Step(std::string_view name, Run run) {
    // The name goes out before the step runs, so a step that throws has already been reported.
    StepTrace::Report(name);
    run();
}

} // namespace

// The order of the calls is the contract: a later Init may use what an earlier one set up, so a
// new entry belongs after everything it reads. An exception from any step leaves the rest undone,
// including the release of the save file's writes at the end.
void GameEntry::MainSceneLoad() {
    using namespace ProxySteps;
    InitManagers<AttributionManager, I18N>();
    Step("Tweens.SetTweensCapacity",
         [] { engine::Tweens::SetTweensCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY); });
    Step("NativeManager.Init", NativeManager::Init);
    Step("GameVibration.Init", GameVibration::Init);
    Step("GameAdsManager.InitAdsConfig", [] { GameAdsManager::Instance().InitAdsConfig(); });
    InitManagers<GuideManager>();
    // These three proxies come up ahead of GameManager, ItemManager and the other managers of the
    // next call; the remaining proxies follow those managers.
    InitProxies<DifficultyProxy, PowerProxy, DecorateProxy>();
    InitManagers<GameManager, ItemManager, DiffcultyController, RateController, NoAdsHandler, ThemeUnlocker,
                 GameLogManager, UIManager, UIOrderedPopupHelper>();
    // A server proxy always comes right before the activity it simulates opponents for.
    InitProxies<PickOneActivityProxy, LimitGiftActivityProxy, PiggyBankProxy, OnePlusOneActivityProxy,
                ActivityGroupDiffControllerProxy, WinStreakProxy, WinningStreakProxy, RiseUpProxy,
                FlowerCrazeProxy, PassProxy, EveryDayRvProxy, LuckySpinProxy, KeyChallengeProxy,
                PassengerClubProxy, TempleGoldProxy, DailyOfferProxy, GiftRemoveAdsProxy, BonanzaGiftProxy,
                JungleAdventureProxy, ServerProxy, BalloonRaceServerProxy, BalloonRaceActivityProxy,
                LevelRaceServerProxy, LevelRaceActivityProxy, TrophyRushServerProxy, TrophyRushActivityProxy,
                SuperMoverServerProxy, SuperMoverActivityProxy, LeaderboardServerProxy, LeaderboardProxy,
                SaveGameProxy, EndlessSaleProxy, HiddenTreasureProxy, SpaceTreasureProxy,
                GiftIceBreakNoAdsProxy, DailyChallengeProxy, CollectionCardProxy,
                FestivalSaleActivityProxy>();
    Step("GameAnimationParam.Init", GameAnimationParam::Init);

    // An unset hook is skipped, since calling an empty std::function throws. The hook runs before
    // FirstEnterGame is read, so a change it makes to the player record can still decide which
    // screen opens.
    if (sBeforeFirstScreen) sBeforeFirstScreen();
    // Throws std::logic_error when the player proxy is not registered, as neither branch below can
    // do without it.
    UserProxy& user = RegisteredProxy<UserProxy>();
    if (user.FirstEnterGame()) {
        // A first-time player goes straight into level 1.
        GameManager::Instance().SetGameType(GameType::Normal);
        // Cleared before the level command is sent, so code the command runs no longer finds the
        // first-entry mark set.
        user.SetFirstEnterGame(false);
        GameFacade::Instance().SendNotification(Commands::START_MAIN_LEVEL);
        GameLogManager::Instance().SendFirstGameSceneOpen();
    } else {
        UIManager::Instance().OpenUIWindow<MainChromeView>()->Refresh({std::any(ChromeType::Home)});
    }
    // ShopManager's Init comes after the first screen has been opened or level 1 started, so
    // nothing on those paths may rely on it having run.
    InitManagers<ShopManager>();
    // With notifications disabled, or without a CustomParam, the launch check is not made and the
    // flag keeps its earlier value.
    if (NativeManager::AreNotificationsEnabled())
        if (CustomParam* param = CustomParam::Instance())
            param->fromNotificationClickLaunch = NativeManager::CheckAppLaunchFromNotification();
    // The start-up chain ends here: what it changed is written once, at the end of this frame.
    engine::SaveFile::ReleaseWrites();
}

// A proxy needs its own entry here to be ticked; being in MainSceneLoad's list is not enough.
// PiggyBankProxy and LuckySpinProxy, for example, are initialised there but not ticked here.
void GameEntry::TickEveryOneSecond() {
    using namespace ProxySteps;
    // Each race's server proxy stands directly before its activity, so the activity's tick runs
    // after the simulated opponents have had theirs for the same second. Keep such pairs together
    // when adding a race.
    TickProxies<UserProxy, PowerProxy, PickOneActivityProxy, OnePlusOneActivityProxy, LimitGiftActivityProxy,
                WinStreakProxy, WinningStreakProxy, RiseUpProxy, BalloonRaceServerProxy,
                BalloonRaceActivityProxy, LevelRaceServerProxy, LevelRaceActivityProxy, TrophyRushServerProxy,
                TrophyRushActivityProxy, SuperMoverServerProxy, SuperMoverActivityProxy>();
    Step("ABTestManager.CheckOutofDataABTests", [] { ABTestManager::Instance().CheckOutofDataABTests(); });
    TickProxies<DecorateProxy, FlowerCrazeProxy, PassProxy, EveryDayRvProxy, KeyChallengeProxy,
                PassengerClubProxy, TempleGoldProxy, DailyOfferProxy, GiftRemoveAdsProxy, BonanzaGiftProxy,
                LeaderboardServerProxy, LeaderboardProxy, EndlessSaleProxy, HiddenTreasureProxy,
                SpaceTreasureProxy, GiftIceBreakNoAdsProxy, DailyChallengeProxy, CollectionCardProxy,
                JungleAdventureProxy, FestivalSaleActivityProxy>();
}

// Frames of 0.4 s add up to 0.4, 0.8 and 1.2: the third one ticks and leaves 0.2. A single 3.5 s
// frame ticks once and leaves 2.5, so the next two short frames tick as well.
void GameEntry::Update() {
    mDeltaTime += engine::Engine::Current().GetTime().DeltaTime();
    if (mDeltaTime < TimeInterval) return;
    // Subtracting the interval instead of resetting to zero keeps the remainder, so the ticks
    // don't drift behind real time. It happens before the tick, so AccumulatedTime() read during a
    // tick gives what is left over.
    mDeltaTime -= TimeInterval;
    TickEveryOneSecond();
    // Sent after the tick, so listeners that redraw timers read state already advanced for this
    // second.
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
}

} // namespace merrowin
