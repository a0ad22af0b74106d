// The lose screens' race standing pages over joined races, on the shipped layouts.
#include "LevelRaceFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "features/events/WinStreakProxy.h"
#include "features/races/UIBalloonRaceSignupView.h"
#include "features/races/UILevelRaceView.h"
#include "framework/PoolManager.h"
#include "gameplay/LevelLoseParam.h"
#include "shell/PowerProxy.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/UIManager.h"
#include "ui/home/MainChromeView.h"
#include "ui/level/GameLose2View.h"
#include "ui/level/GameLoseCarouselPages.h"
#include "ui/level/GameLoseUI.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Both bases are built in the order they are named, so the shipped assets are in place before the
// level race fixture is constructed, and they go away after it.
class LoseRaceWarningTest : public ShippedAssets, public LevelRaceFixture {};

TEST_F(LoseRaceWarningTest, TheStandingGoesFromFirstPlaceDownAsFarAsThePageHasLines) {
    StartLevelRace();
    JoinRace();
    levelRace->Tick();
    // A reference into the race's own record, not a copy: the edits to places, names and list
    // length below are what the page reads when its Init runs.
    std::vector<LevelRacePlayer>& cars = RaceRecord().GetRacePlayers(RaceRecord().version);
    ASSERT_EQ(cars.size(), 5u);
    // Places given out of list order, and a sixth car the page has no line for.
    for (size_t k = 0; k < cars.size(); ++k) {
        // Index 0 gets place 5 and the name car5, index 4 gets place 1 and the name car1. The list
        // is thus the reverse of the standing, and a page that took the cars in list order would
        // fail.
        cars[k].position = static_cast<int32_t>(5 - k);
        cars[k].userName = "car" + std::to_string(5 - k);
    }
    // A copy, so the first car keeps place 5 while the new one takes place 6 at the end of the
    // list.
    LevelRacePlayer extra = cars[0];
    extra.position = 6;
    extra.userName = "car6";
    cars.push_back(extra);

    engine::GameObject* made = PoolManager::Instance()->TakeUIWindow(GameLoseLevelRaceWarning::PREFAB_PATH);
    ASSERT_NE(made, nullptr);
    auto& page =
        engine::UIView::AttachTo<GameLoseLevelRaceWarning>(*made, GameLoseLevelRaceWarning::PREFAB_PATH);
    page.Init();
    for (int line = 0; line < GameLoseLevelRaceWarning::LINES; ++line) {
        const UILevelRaceAvatar* avatar = page.playerInfoList[static_cast<size_t>(line)].Get();
        ASSERT_NE(avatar, nullptr);
        EXPECT_TRUE(avatar->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(avatar->txtName->GetText(), "car" + std::to_string(line + 1));
    }
    // With fewer cars than lines, the rest stay hidden.
    cars.resize(2);
    cars[0].position = 2;
    cars[1].position = 1;
    // The second Init works on the page the first one filled, so it has to hide lines that are
    // already showing, not just leave them untouched.
    page.Init();
    EXPECT_EQ(page.playerInfoList[0]->txtName->GetText(), cars[1].userName);
    EXPECT_TRUE(page.playerInfoList[1]->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(page.playerInfoList[2]->GetGameObject().ActiveInHierarchy());
}

// A win streak whose warning the test turns on and off.
struct StreakWarning : WinStreakProxy {
    bool warns = false;
    bool NeedWarningWhenExitGame() const override { return warns; }
};

// Both races running on one store, as the lose screens find them after a loss.
class LoseScreensDuringRacesTest : public LoseRaceWarningTest {
protected:
    // Start comes first because the level race joins the store it sets up. The streak proxy is
    // registered here, before a test opens a lose window.
    LoseScreensDuringRacesTest() {
        Start(); // the store and the balloon race
        StartLevelRace(true);
        auto& facade = GameFacade::Instance();
        auto streak = std::make_unique<StreakWarning>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. From then
        // on the facade owns the proxy.
        winStreak = streak.get();
        facade.RegisterProxy(std::move(streak));
        facade.RegisterProxy(std::make_unique<PowerProxy>());
    }
    // A failed ASSERT leaves a test body at once, so windows are closed here instead, where it
    // happens however the test ended. The bases are still alive at this point.
    ~LoseScreensDuringRacesTest() override {
        UIManager& ui = UIManager::Instance();
        for (const char* name :
             {GameLoseUI::CLASS_NAME, GameLose2View::CLASS_NAME, MainChromeView::CLASS_NAME})
            ui.CloseUIWindow(std::string_view(name), false);
    }

    // Opens the lose window and hands it the loss through Refresh, as a normal loss on level 12 in
    // the given mode. Returns null when the window did not open, which callers must check.
    GameLoseUI* Lose(GamePlayMode mode) {
        auto param = std::make_shared<GamePlayParam>();
        param->LevelId = 12;
        param->Mode = mode;
        GameLoseUI* window = UIManager::Instance().OpenUIWindow<GameLoseUI>({}, false);
        if (window) window->Refresh({LevelLoseParam(LevelLoseType::Normal, param)});
        return window;
    }
    // A window the manager still returns but whose object is inactive counts as closed, so both
    // conditions are needed.
    static bool IsOpen(const char* name) {
        UIWindowBase* window = UIManager::Instance().GetUI(name);
        return window && window->GetGameObject().ActiveInHierarchy();
    }
    // The carousel's pages other than the bundles, in order.
    static std::vector<std::string> EventPages(const LoseCarousel& carousel) {
        std::vector<std::string> names;
        // Searching backwards from position 0 makes rfind a prefix test: it returns 0 for a name
        // that starts with bundle_, and npos for one that has it further on or not at all.
        for (const LoseCarousel::Page& page : carousel.Pages())
            if (page.templateName.rfind("bundle_", 0) != 0) names.push_back(page.templateName);
        return names;
    }
    // The balloon race's page in `carousel`, once the list has turned to it.
    GameLoseBalloonRaceWarning* BalloonPage(const LoseCarousel& carousel) {
        const auto& pages = carousel.Pages();
        const auto at = std::find_if(pages.begin(), pages.end(), [](const LoseCarousel::Page& page) {
            return page.templateName == GameLoseBalloonRaceWarning::TEMPLATE;
        });
        if (at == pages.end()) return nullptr;
        const int index = static_cast<int>(at - pages.begin());
        // The list gives out an item by index while that item is shown, so it is first moved to
        // the page and given a moment to settle. If the item is still not shown, the result is
        // null, as it is when the carousel has no such page.
        carousel.loopListView2->MovePanelToItemIndex(index);
        engine.Seconds(0.1f);
        engine::GameObject* item = carousel.loopListView2->GetShownItemByIndex(index);
        return item ? item->GetComponent<GameLoseBalloonRaceWarning>() : nullptr;
    }
    // Every column of the race on its line, with its progress.
    void ExpectBalloonLines(const GameLoseBalloonRaceWarning& page) {
        // The part of the progress text shared by all lines: with a goal of 3, a player at 1 must
        // read 1/3.
        const std::string goal = "/" + std::to_string(server->GetCurRaceMaxProgress());
        for (int line = 0; line < GameLoseBalloonRaceWarning::LINES; ++line) {
            SCOPED_TRACE(line);
            // Positions start at 1, lines at 0.
            const BalloonRacePlayer* player = Robot(line + 1);
            const UIBalloonRaceAvatar* avatar = page.playerInfoList[static_cast<size_t>(line)].Get();
            // ASSERT returns from this void helper alone. The calling test goes on with its next
            // statement, and the recorded failure still counts.
            ASSERT_NE(player, nullptr);
            ASSERT_NE(avatar, nullptr);
            EXPECT_TRUE(avatar->GetGameObject().ActiveInHierarchy());
            EXPECT_EQ(avatar->txtName->GetText(), player->userName);
            EXPECT_EQ(avatar->txtProgress->GetText(), std::to_string(player->progress) + goal);
        }
    }

    // Not owned: the proxy belongs to the facade. Set in the constructor.
    StreakWarning* winStreak = nullptr;
};

TEST_F(LoseScreensDuringRacesTest, ALossWhileBothRacesRunShowsTheirPagesOnBothLoseScreens) {
    SignUp();
    JoinRace();
    Tick();
    levelRace->Tick();
    client->CompletedLevel(); // the player one balloon up, the robots idle
    // Both races must have something to warn about before the screens are opened, otherwise a
    // missing page would say nothing about the carousel.
    ASSERT_TRUE(client->NeedWarningWhenExitGame());
    ASSERT_TRUE(levelRace->NeedWarningWhenExitGame());
    ASSERT_EQ(Robot(1)->userName, "Me");
    ASSERT_EQ(Robot(1)->progress, 1);
    user->UpdateItemCount(1, 5000); // declining opens no offer

    // One loss: the mode it happens in, whether the win streak warns, and the event pages expected
    // on the lose window, in order. An empty list means bundles at most.
    struct Case {
        const char* what;
        GamePlayMode mode;
        bool winStreak;
        std::vector<std::string> lose;
    };
    const Case cases[] = {
        {"a main level",
         GamePlayMode::MainLevel,
         false,
         {GameLoseBalloonRaceWarning::TEMPLATE, GameLoseLevelRaceWarning::TEMPLATE}},
        // The win streak's page stands in for the balloon race's on the lose window only.
        {"beside the win streak's page",
         GamePlayMode::MainLevel,
         true,
         {GameLoseWinStreakWarning::TEMPLATE, GameLoseLevelRaceWarning::TEMPLATE}},
        {"a daily challenge", GamePlayMode::DailyChallengeLevel, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the window opens, because the carousel's pages are checked right after Lose
        // has refreshed it.
        winStreak->warns = c.winStreak;
        GameLoseUI* window = Lose(c.mode);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(EventPages(window->Carousel()), c.lose);
        // The expected list decides whether there are balloon lines to check. In the win streak
        // case the page is absent here, yet it is still checked on the level-failed screen below.
        if (std::find(c.lose.begin(), c.lose.end(), GameLoseBalloonRaceWarning::TEMPLATE) != c.lose.end()) {
            GameLoseBalloonRaceWarning* page = BalloonPage(window->Carousel());
            ASSERT_NE(page, nullptr);
            ExpectBalloonLines(*page);
        }
        // Declining every page ends the lose flow.
        for (int press = 0; press < 8 && IsOpen(GameLoseUI::CLASS_NAME); ++press) {
            window->OnCloseButton();
            // Gives the window time to turn the page or close before the next look at it. The
            // limit of 8 presses turns a window that won't close into a failure at the following
            // ASSERT, not an endless loop.
            engine.Seconds(1.0f);
        }
        ASSERT_FALSE(IsOpen(GameLoseUI::CLASS_NAME));
        if (c.mode == GamePlayMode::DailyChallengeLevel) {
            EXPECT_FALSE(IsOpen(GameLose2View::CLASS_NAME)) << "a daily challenge goes home";
            continue;
        }
        // The level-failed screen shows the balloon race whatever the win streak does.
        auto* failed = UIManager::Instance().GetUI<GameLose2View>();
        ASSERT_TRUE(failed && IsOpen(GameLose2View::CLASS_NAME));
        EXPECT_EQ(EventPages(failed->Carousel()),
                  std::vector<std::string>{GameLoseBalloonRaceWarning::TEMPLATE});
        GameLoseBalloonRaceWarning* page = BalloonPage(failed->Carousel());
        ASSERT_NE(page, nullptr);
        ExpectBalloonLines(*page);
        // The cases share one UI manager. Left open, this screen would still be found in the daily
        // challenge case, which expects it closed.
        UIManager::Instance().CloseUIWindow<GameLose2View>(false);
    }
}

} // namespace
