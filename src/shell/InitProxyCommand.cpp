/*
 * Turns one list of types into a run of facade registrations. Execute names the types, and the
 * Register template expands them into a report through ProxySteps, then construction, then the
 * hand-over to the facade, finishing one proxy before it starts the next. The facade receives the
 * objects as unique_ptr, so ownership leaves this code at once and no state stays behind. The
 * headers are needed in full because make_unique must see a complete type.
 */
#include "shell/InitProxyCommand.h"

#include "engine/Facade.h"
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
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/DifficultyProxy.h"
#include "shell/PowerProxy.h"
#include "shell/ProxySteps.h"
#include "shell/SaveGameProxy.h"
#include "shell/UserProxy.h"
#include "shop/BonanzaGiftProxy.h"
#include "shop/DailyOfferProxy.h"
#include "shop/EndlessSaleProxy.h"
#include "shop/FestivalSaleActivityProxy.h"
#include "shop/GiftIceBreakNoAdsProxy.h"
#include "shop/GiftRemoveAdsProxy.h"
#include "shop/LimitGiftActivityProxy.h"
#include "shop/OnePlusOneActivityProxy.h"
#include "shop/PickOneActivityProxy.h"
#include "shop/PiggyBankProxy.h"
#include "ui/home/DecorateProxy.h"

#include <memory>

namespace merrowin {
namespace {

// The fold over the comma operator runs strictly left to right, so the order of the type list is
// the order of registration. Register<UserProxy, PowerProxy> reports UserProxy, builds and
// registers it, and only then reports PowerProxy. Since the report comes before make_unique, a
// constructor that throws leaves its own type as the last one reported, and the types after it are
// not built. A type in the list needs a default constructor.
template <class... Proxies> void Register(engine::Facade& facade) {
    ((ProxySteps::Report<Proxies>("Register"), facade.RegisterProxy(std::make_unique<Proxies>())), ...);
}

} // namespace

// The notification's content is not used.
void InitProxyCommand::Execute(const engine::INotification&) {
    // A constructor can count only on proxies named earlier in this list having been handed over:
    // BalloonRaceServerProxy precedes its activity proxy, but LevelRaceActivityProxy comes before
    // its server proxy.
    Register<UserProxy, PowerProxy, PickOneActivityProxy, OnePlusOneActivityProxy, LimitGiftActivityProxy,
             PiggyBankProxy, WinStreakProxy, WinningStreakProxy, RiseUpProxy, DifficultyProxy, ServerProxy,
             BalloonRaceServerProxy, BalloonRaceActivityProxy, LevelRaceActivityProxy, LevelRaceServerProxy,
             TrophyRushServerProxy, TrophyRushActivityProxy, ActivityGroupDiffControllerProxy,
             ActivityExclusiveProxy, DecorateProxy, FlowerCrazeProxy, SaveGameProxy, PassProxy,
             LuckySpinProxy, EveryDayRvProxy, KeyChallengeProxy, PassengerClubProxy, TempleGoldProxy,
             DailyOfferProxy, BonanzaGiftProxy, GiftRemoveAdsProxy, LeaderboardServerProxy, LeaderboardProxy,
             EndlessSaleProxy, HiddenTreasureProxy, SpaceTreasureProxy, SuperMoverServerProxy,
             SuperMoverActivityProxy, GiftIceBreakNoAdsProxy, DailyChallengeProxy, CollectionCardProxy,
             JungleAdventureProxy, FestivalSaleActivityProxy>(GetFacade());
}

} // namespace merrowin
