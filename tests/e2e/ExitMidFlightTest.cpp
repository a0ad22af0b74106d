// The game ends cleanly whatever is under way: a player quitting mid-level, with a key flying to its
// lock, coins flying to the counter, a reward bubble and floating items up and windows opening and
// closing, gets an exit status of 0 and finds what they had at the next start.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/save/SaveFile.h"
#include "framework/DeviceClock.h"
#include "framework/TimeTool.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/VehicleEntity.h"
#include "level/VehicleMap.h"
#include "shell/Commands.h"
#include "shell/GameEntry.h"
#include "shell/GameFacade.h"
#include "shell/LoadingPage.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/ShopView.h"
#include "support/TempDir.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonFloatItems.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/page/HomePageUI.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GuideManager.h"
#include "ui/level/HudFlights.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <string>

using namespace merrowin;

namespace {

constexpr int64_t NOW = 1782302400; // 2026-06-24 12:00:00 UTC
// A main level with a key car and its lock car.
constexpr int32_t KEY_LEVEL = 31;
constexpr int32_t COINS_AT_QUIT = 4321;

// In a child process: a failed check ends it with status 1 and says why.
void Require(bool holds, const std::string& what) {
    if (holds) return;
    std::cerr << "not so: " << what << std::endl;
    std::_Exit(1);
}

// A run of the game on `data` as the executable boots it: the loading page on a fresh engine, the built
// asset tree, the pinned clock. The player is one that has played to the key level, with no guide or
// popup left to stand over it.
class GameRun {
public:
    explicit GameRun(const std::filesystem::path& data) {
        TimeTool::SetDeviceClock(std::make_unique<ManualDeviceClock>(NOW * 1000, 0));
        engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
        engine::AssetBundleManager::Instance().SetDataFolder(data);
        engine::SaveFile::SetDataFolder(data);
        GameEntry::sBeforeFirstScreen = [] {
            UserProxy* user = UserProxy::Instance();
            if (!user || !user->FirstEnterGame()) return;
            user->SetFirstEnterGame(false);
            user->SetCurLevel(KEY_LEVEL);
            user->GetUserData().winningStreakVo.firstUnlock = false;
            for (int32_t id = GuideManager::GUIDE_BREAD; id <= GuideManager::GUIDE_DOUBLE_PASSENGER_QUEUE;
                 ++id)
                user->CompletedGuide(id);
        };
        UIOrderedPopupHelper::Instance().SetHeld(true);
        mEngine = std::make_unique<engine::TestEngine>();
        auto& loading = engine::GameObject::Create("LoadingPage");
        auto& page = loading.AddComponent<LoadingPage>();
        page.SetCanvas(&loading);
        const engine::WeakRef<LoadingPage> booting(page);
        Require(RunUntil([&] { return !booting; }, 20), "the game booted");
    }

    void Frames(int count) { mEngine->Frames(count); }

    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
            if (done()) return true;
            mEngine->Frame();
        }
        return done();
    }

    // As the player's quit does: the quit, then the engine goes.
    void Quit() {
        mEngine->Quit();
        mEngine.reset();
    }

private:
    std::unique_ptr<engine::TestEngine> mEngine;
};

// Everything a player may have under way at once, then the quit.
void QuitWithEveryFlightUnderWay(const std::filesystem::path& data) {
    GameRun run(data);
    UIManager& ui = UIManager::Instance();
    HomePageUI* home = ui.GetUI<HomePageUI>();
    Require(home != nullptr, "the home page is open");

    // Into the level from the home page, as its start button does.
    GameFacade::Instance().SendNotification(Commands::START_MAIN_LEVEL, GameStartChannel::HomePage);
    GamePlayVehicle* level = nullptr;
    Require(run.RunUntil(
                [&] {
                    level = GameManager::Instance().CurrentGamePlay();
                    return level && level->GamePlayObj() && ui.TouchLockCount() == 0;
                },
                10),
            "level " + std::to_string(KEY_LEVEL) + " runs and takes touches");

    // The key car's key flies to its lock.
    VehicleEntity* key = nullptr;
    for (const auto& vehicle : level->GetVehicleMap().VehicleEntities())
        if (vehicle->KeyCar && vehicle->Active) key = vehicle.get();
    Require(key != nullptr, "the level has a key car");
    key->PlayUnlockAnim(level->GetLockVehicle(key->KeyCarIndex));
    Require(ui.TouchLockCount() > 0, "the key flight holds the touch");

    // A booster flies into its slot.
    auto* hud = ui.GetUI<GameViewPorvantaUI>();
    Require(hud != nullptr, "the level screen is open");
    hud->Flights().FlyGuideItem(2);

    // Coins fly to the home page's counter.
    UserProxy& user = *UserProxy::Instance();
    user.winFlyCoins = {0, 0, 50};
    home->PlayCoinFly();

    // A reward bubble and floating items.
    GameFacade::Instance().SendNotification(
        NotiName::SHOW_ITEM_BUBBLES_UP,
        CommonBubbleItemsVo(CommonBubbleItemsVo::Items{{1, 100}}, glm::vec2(270.0f, 480.0f), false, 0.0f));
    GameFacade::Instance().SendNotification(NotiName::SHOW_ITEM_FLOAT_UP,
                                            CommonFloatItemsVo{{{1, 10}, {2, 1}}, glm::vec2(270.0f, 300.0f)});

    // A window opening and one closing, both animated.
    Require(ui.OpenUIWindow<ShopView>() != nullptr, "the shop opens");
    ui.CloseUIWindow<MainChromeView>(true);

    run.Frames(3);
    Require(hud->Flights().FlightsOut() > 0, "the booster is still in flight");
    Require(ui.TouchLockCount() > 0, "the flights still hold the touch");

    user.AddItem(1, COINS_AT_QUIT - user.Coins());
    const engine::ScopedLogCapture log;
    run.Quit();
    for (const auto& line : log.Lines())
        Require(line.level != engine::LogLevel::Error, "the quit logs no error: " + line.text);
    std::exit(0);
}

// The next start reads what the quit left.
void CheckTheNextStart(const std::filesystem::path& data) {
    GameRun run(data);
    const UserProxy* user = UserProxy::Instance();
    Require(user != nullptr, "the player's record loads");
    Require(user->CurLevel() == KEY_LEVEL, "the player is on level " + std::to_string(KEY_LEVEL) + ", not " +
                                               std::to_string(user->CurLevel()));
    Require(user->Coins() == COINS_AT_QUIT, "the player has " + std::to_string(COINS_AT_QUIT) +
                                                " coins, not " + std::to_string(user->Coins()));
    run.Quit();
    std::exit(0);
}

TEST(ExitMidFlight, AQuitWithEveryKindOfFlightUnderWayExitsWithZeroAndTheNextStartHasTheSave) {
    // Each run in a process of its own (forked, so on the same folder): the game's managers are the
    // process's.
    GTEST_FLAG_SET(death_test_style, "fast");
    const test::TempDir folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    EXPECT_EXIT(QuitWithEveryFlightUnderWay(data), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(CheckTheNextStart(data), ::testing::ExitedWithCode(0), "");
}

} // namespace
