// One second of the home page with every offer and event icon shown (each feature running with days
// left, the double rewards on, the video meter on): the page's per-second refresh
// (HomePageUI::OnSecond, which drives the icons its host has placed) and the twelve offer and event
// icons' own per-second operations on their shipped layouts. The figure is the median of the
// repetitions; `allocs` counts the heap allocations and `assetRequests` the asset requests of one
// tick. Sprites are set when an icon is laid out or shown, never by a tick, so a steady second should
// ask the asset layer for nothing.
#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/save/SaveFile.h"
#include "features/daily/EveryDayRvProxy.h"
#include "features/events/FlowerCrazeProxy.h"
#include "features/events/JungleAdventureProxy.h"
#include "framework/DeviceClock.h"
#include "framework/TimeTool.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/GameFacade.h"
#include "shell/ItemType.h"
#include "shell/PathDefine.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "shop/BonanzaGiftProxy.h"
#include "shop/DailyOfferProxy.h"
#include "shop/EndlessSaleProxy.h"
#include "shop/FestivalSaleActivityProxy.h"
#include "shop/GiftIceBreakNoAdsProxy.h"
#include "shop/GiftRemoveAdsProxy.h"
#include "shop/OnePlusOneActivityProxy.h"
#include "shop/PickOneActivityProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"
#include "ui/home/icons/GameBonanzaGiftIcon.h"
#include "ui/home/icons/GameDoubleRewardsIcon.h"
#include "ui/home/icons/GameEveryRvIcon.h"
#include "ui/home/icons/GameIceBreakNoGiftIcon.h"
#include "ui/home/icons/GameRemoveAdsGiftIcon.h"
#include "ui/home/icons/GameWinDailyOfferIcon.h"
#include "ui/home/icons/GameWinEndlessSaleIcon.h"
#include "ui/home/icons/GameWinFestivalSaleIcon.h"
#include "ui/home/icons/GameWinFlowerCrazeIcon.h"
#include "ui/home/icons/GameWinJungleAdventureIcon.h"
#include "ui/home/icons/GameWinOnePlusOneIcon.h"
#include "ui/home/icons/GameWinPickOneIcon.h"
#include "ui/home/page/HomePageUI.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace merrowin;

constexpr int64_t START = 1782302400; // a Wednesday, noon UTC
// In seconds, so 259,200. MeasureSeconds moves the clock on by one second per iteration, so an end
// time of START + DAYS_LEFT lies that many iterations ahead of the first one.
constexpr int64_t DAYS_LEFT = 3 * 86400;

// An activity held running with days left: no schedule runs during the measurement.
template <class P> class Running final : public P {
public:
    // Replaces P's own Init, which is not called: the state is set directly, not worked out from a
    // schedule. The end time is taken from TimeTool, so the manual clock has to be in place before
    // this runs; with it at START, endAt becomes START + 259,200.
    void Init() override {
        this->mVo = this->GetActivityVo();
        this->mState = ActivityState::Running;
        this->mVo->endAt = TimeTool::GetCurTimeStamp() + DAYS_LEFT;
    }
    void Tick() override {}
    bool IsUnlock() override { return true; }
};

// Registration comes first, because Instance() has to find the new object. Init is virtual, so the
// call through P reaches the override in Running<P>.
template <class P> void RegisterRunning() {
    GameFacade::Instance().RegisterProxy(std::make_unique<Running<P>>());
    P::Instance()->Init();
}

// The shipped tables and layouts, a player at level 60 with every offer and event running.
struct HomeWorld {
    // Declared first, so it is built before the constructor's body uses it and destroyed after
    // every other member.
    engine::TestEngine engine;
    std::filesystem::path folder;
    // Not owned: TimeTool holds the clock from the constructor until the destructor puts the
    // previous one back. MeasureSeconds moves time on through this pointer.
    ManualDeviceClock* clock = nullptr;
    std::unique_ptr<DeviceClock> previousClock;
    // One closure per placed icon, in placement order. Each refers to an icon in the scene and is
    // valid only as long as that icon exists.
    std::vector<std::function<void()>> iconSeconds;

    // The order matters: folders and asset root first, then the clock, the tables and the user,
    // and after these the features, whose Init reads the time.
    HomeWorld() {
        std::string pattern = (std::filesystem::temp_directory_path() / "merrowin-bench-XXXXXX").string();
        // mkdtemp replaces the X's in the string's own buffer with a unique name and creates that
        // folder, so `folder` can only be set from `pattern` afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        // Saves and asset data both go to the new, empty folder, so no state from an earlier run
        // is read and nothing outside it is mixed in.
        engine::SaveFile::SetDataFolder(folder);
        engine::AssetBundleManager& assets = engine::AssetBundleManager::Instance();
        assets.SetAssetRoot(MERROWIN_ASSET_DIR);
        assets.SetDataFolder(folder);
        // The clock takes milliseconds while START is in seconds, hence the factor of 1000.
        auto manual = std::make_unique<ManualDeviceClock>(START * 1000, 7200);
        // Taken before the move below, which leaves `manual` empty.
        clock = manual.get();
        previousClock = TimeTool::SetDeviceClock(std::move(manual));
        TableManager::LoadTableInEditor(std::filesystem::path(MERROWIN_ASSET_DIR) /
                                        PathDefine::TABLE_PATH_PRE / "MerrowinTable.bytes");
        GameFacade& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<UserProxy>());
        UserProxy& user = *UserProxy::Instance();
        user.Init();
        user.SetCurLevel(60);
        facade.RegisterProxy(std::make_unique<PowerProxy>());
        facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
        facade.RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
        RegisterRunning<PickOneActivityProxy>();
        RegisterRunning<OnePlusOneActivityProxy>();
        RegisterRunning<FlowerCrazeProxy>();
        RegisterRunning<DailyOfferProxy>();
        RegisterRunning<BonanzaGiftProxy>();
        RegisterRunning<GiftRemoveAdsProxy>();
        RegisterRunning<EndlessSaleProxy>();
        RegisterRunning<GiftIceBreakNoAdsProxy>();
        RegisterRunning<JungleAdventureProxy>();
        RegisterRunning<FestivalSaleActivityProxy>();
        // Running::Init sets only the state and the end time, so the sale's id has to be given
        // separately.
        user.GetUserData().festivalSaleActivityVo.festivalSaleID = 1;
        facade.RegisterProxy(std::make_unique<EveryDayRvProxy>());
        // This proxy is not held by Running; its offer is started through its own call, with the
        // same end as the others. The day string is the UTC day of START, so the two have to be
        // changed together.
        EveryDayRvProxy::Instance()->StartOffer("2026-06-24", START + DAYS_LEFT);
        // The entry holds an end time in seconds, not a duration or a count.
        user.GetUserData().limitedItemAttr[ItemType::DoubleX2] = START + DAYS_LEFT;
        UIManager::Instance().Init();
    }
    ~HomeWorld() {
        TableManager::Unload();
        // Hands back the clock found at set-up. The manual clock is returned as a temporary and
        // destroyed at the end of this statement, so `clock` must not be used after it.
        TimeTool::SetDeviceClock(std::move(previousClock));
        std::filesystem::remove_all(folder);
    }

    // The icon on its shipped layout, refreshed as the page opens it, and its per-second operation.
    template <class Icon> Icon& Place(void (Icon::*open)(), void (Icon::*second)()) {
        engine::AssetBundleManager& assets = engine::AssetBundleManager::Instance();
        engine::AssetRequest* request =
            assets.LoadAsset(Icon::PREFAB_PATH, engine::AssetType::Of<engine::PrefabAsset>());
        const auto* prefab = request->GetAsset<engine::PrefabAsset>();
        if (!prefab) throw std::runtime_error(std::string("no layout at ") + Icon::PREFAB_PATH);
        engine::GameObject& root = prefab->Instantiate(nullptr);
        // Released only after Instantiate, since `prefab` was obtained through this request.
        assets.Release(request);
        Icon& icon = engine::UIView::AttachTo<Icon>(root, Icon::PREFAB_PATH);
        (icon.*open)();
        // `open` may have hidden the icon. Its tick would then be measured in a state other than
        // the one intended, so placement stops with an error.
        if (!root.ActiveSelf()) throw std::runtime_error(std::string("hidden: ") + Icon::PREFAB_PATH);
        iconSeconds.push_back([&icon, second] { (icon.*second)(); });
        return icon;
    }

    // The twelve in the order the page's second refreshes them.
    void PlaceIcons() {
        // The first function runs once, on placement, and the second on every measured tick. Six
        // icons use the same refresh for both; the other six are opened with Init.
        Place<GameWinPickOneIcon>(&GameWinPickOneIcon::UpdatePickOneActivity,
                                  &GameWinPickOneIcon::UpdatePickOneActivity);
        Place<GameWinOnePlusOneIcon>(&GameWinOnePlusOneIcon::UpdateShow, &GameWinOnePlusOneIcon::UpdateShow);
        Place<GameWinFlowerCrazeIcon>(&GameWinFlowerCrazeIcon::UpdateShow,
                                      &GameWinFlowerCrazeIcon::UpdateShow);
        Place<GameEveryRvIcon>(&GameEveryRvIcon::Init, &GameEveryRvIcon::UpdateShow);
        Place<GameWinDailyOfferIcon>(&GameWinDailyOfferIcon::Init, &GameWinDailyOfferIcon::UpdateShow);
        Place<GameBonanzaGiftIcon>(&GameBonanzaGiftIcon::UpdateShow, &GameBonanzaGiftIcon::UpdateShow);
        Place<GameRemoveAdsGiftIcon>(&GameRemoveAdsGiftIcon::UpdateShow, &GameRemoveAdsGiftIcon::UpdateShow);
        Place<GameDoubleRewardsIcon>(&GameDoubleRewardsIcon::Init, &GameDoubleRewardsIcon::Tick);
        Place<GameWinEndlessSaleIcon>(&GameWinEndlessSaleIcon::Init, &GameWinEndlessSaleIcon::UpdateShow);
        Place<GameIceBreakNoGiftIcon>(&GameIceBreakNoGiftIcon::UpdateShow,
                                      &GameIceBreakNoGiftIcon::UpdateShow);
        Place<GameWinJungleAdventureIcon>(&GameWinJungleAdventureIcon::Init,
                                          &GameWinJungleAdventureIcon::UpdateShow);
        Place<GameWinFestivalSaleIcon>(&GameWinFestivalSaleIcon::Init, &GameWinFestivalSaleIcon::UpdateShow);
    }
};

// Runs `tick` once per iteration a second apart and reports its allocations and asset requests.
template <class Tick> void MeasureSeconds(benchmark::State& state, HomeWorld& world, Tick&& tick) {
    engine::AssetBundleManager& assets = engine::AssetBundleManager::Instance();
    int64_t allocations = 0;
    int64_t requests = 0;
    int64_t now = START;
    for (auto _ : state) {
        // Moving the clock and reading the counters stay out of the timing.
        state.PauseTiming();
        now += 1;
        world.clock->SetUtcNowMilliseconds(now * 1000);
        const std::size_t liveBefore = assets.LiveRequestCount();
        // Read last before the tick and first after it, so that the query for live requests is
        // never counted among the tick's allocations.
        const int64_t before = gAllocations.load(std::memory_order_relaxed);
        state.ResumeTiming();
        tick();
        state.PauseTiming();
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        // The net change in live requests. The subtraction is unsigned, and the cast restores the
        // sign: 5 before and 3 after wraps around and comes out as -2.
        requests += static_cast<int64_t>(assets.LiveRequestCount() - liveBefore);
        // The timer has to be running again here, because the next iteration begins by pausing it.
        state.ResumeTiming();
    }
    // kAvgIterations divides the total by the iterations: 12 allocations over 4 ticks are reported
    // as 3.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["assetRequests"] =
        benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kAvgIterations);
}

void BM_OfferIconsSecond(benchmark::State& state) {
    // Silenced before the world is built, so set-up logs nothing either. `quiet` keeps the
    // previous sink for restoring.
    const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    HomeWorld world;
    world.PlaceIcons();
    MeasureSeconds(state, world, [&world] {
        for (const auto& second : world.iconSeconds)
            second();
    });
    engine::Log::SetSink(quiet);
}
// With nine repetitions the median is the fifth value in order, so a few disturbed runs hardly
// move it.
BENCHMARK(BM_OfferIconsSecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_HomePageSecond(benchmark::State& state) {
    const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    HomeWorld world;
    HomePageUI* page = UIManager::Instance().OpenUIWindow<HomePageUI>({}, false);
    if (!page) {
        // This path leaves early, so it has to restore the sink itself; SkipWithError only marks
        // the run and does not return.
        engine::Log::SetSink(quiet);
        state.SkipWithError("the home page did not open");
        return;
    }
    // Run before measuring, so the allocations and asset requests of opening the page stay out of
    // the counters.
    world.engine.Frames(60); // the opening slide and what follows it
    // OnSecond is called directly and no engine frame is stepped in the loop, so the figure holds
    // the refresh alone.
    MeasureSeconds(state, world, [page] { page->OnSecond(); });
    engine::Log::SetSink(quiet);
}
BENCHMARK(BM_HomePageSecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
