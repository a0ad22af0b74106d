// The home screen headless on the manual clock: the tab bar and its tabs, the home page's level button
// and start buttons, its opening (welcome back, notices, the column slide, the post-win wait), and the
// background's mask and reward flights, with what closing mid-way gives back.
#include "../shell/PlayerFixture.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/daily/DailyChallengeProxy.h"
#include "features/daily/LuckySpinProxy.h"
#include "features/daily/PassProxy.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/SpaceTreasureProxy.h"
#include "features/events/UICollectionCardRewardViews.h"
#include "features/events/WinningStreakBonus.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "framework/CommonUtils.h"
#include "framework/SkeletonAnimHelper.h"
#include "framework/TimeTool.h"
#include "gameplay/GamePlayVehicle.h"
#include "platform/AdService.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/Commands.h"
#include "shell/ConstDefine.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shop/CommonPurchasedView.h"
#include "shop/LimitGiftActivityProxy.h"
#include "shop/LimitGiftView.h"
#include "shop/PiggyBankProxy.h"
#include "shop/PowerInfoView.h"
#include "shop/ShopView.h"
#include "support/HomeIconSupport.h"
#include "support/RecordingPlatform.h"
#include "support/SharedLayouts.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UISystemEvent.h"
#include "services/ABTestManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"
#include "ui/home/DecorateProxy.h"
#include "ui/home/ExitGameView.h"
#include "ui/home/FlyGold.h"
#include "ui/home/MainChromeTab.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/icons/GameBonanzaGiftIcon.h"
#include "ui/home/icons/GameDecorateIcon.h"
#include "ui/home/icons/GameDoubleRewardsIcon.h"
#include "ui/home/icons/GameEveryRvIcon.h"
#include "ui/home/icons/GameIceBreakNoGiftIcon.h"
#include "ui/home/icons/GameLevelRaceIcon.h"
#include "ui/home/icons/GamePassengerClubIcon.h"
#include "ui/home/icons/GameRemoveAdsGiftIcon.h"
#include "ui/home/icons/GameWinBalloonRaceIcon.h"
#include "ui/home/icons/GameWinDailyOfferIcon.h"
#include "ui/home/icons/GameWinEndlessSaleIcon.h"
#include "ui/home/icons/GameWinFestivalSaleIcon.h"
#include "ui/home/icons/GameWinFlowerCrazeIcon.h"
#include "ui/home/icons/GameWinHiddenTreasureIcon.h"
#include "ui/home/icons/GameWinJungleAdventureIcon.h"
#include "ui/home/icons/GameWinKeyChallengeIcon.h"
#include "ui/home/icons/GameWinOnePlusOneIcon.h"
#include "ui/home/icons/GameWinPassNewIcon.h"
#include "ui/home/icons/GameWinPickOneIcon.h"
#include "ui/home/icons/GameWinRiseUpIcon.h"
#include "ui/home/icons/GameWinSpaceTreasureIcon.h"
#include "ui/home/icons/GameWinStreakIcon.h"
#include "ui/home/icons/GameWinSuperMoverIcon.h"
#include "ui/home/icons/GameWinTempleGoldIcon.h"
#include "ui/home/icons/GameWinTrophyRushIcon.h"
#include "ui/home/icons/GameWinWheelIcon.h"
#include "ui/home/icons/HomePageWinningStreakProgress.h"
#include "ui/home/page/HomePageUI.h"
#include "ui/home/page/HomePageUIMediator.h"
#include "ui/home/page/HomeShowControler.h"
#include "ui/home/page/MainBgView.h"
#include "ui/home/widgets/CoinAndTicketBarUI.h"
#include "ui/home/widgets/PowerBarUI.h"
#include "ui/home/widgets/RvTicketBarUI.h"
#include "ui/home/widgets/StarBarUI.h"
#include "ui/level/GameWinPiggyBankIcon.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// The tests hand this name over as the window the background stands behind or as the one that has
// just closed. That window itself is not opened here.
constexpr const char* WIN = "Vantorel.UI.GameWinPorvantaUI";

// A key challenge whose icon the page does not show.
class HiddenKeyChallenge final : public KeyChallengeProxy {
public:
    // Nothing but visibility is replaced: the challenge still runs and collects, so a test can
    // show that the page looks at the icon before it counts what was collected.
    bool IsShowIcon() override { return false; }
};

// A space treasure whose icon shows.
class ShownSpaceTreasure final : public SpaceTreasureProxy {
public:
    // Shows the icon whatever the activity's state, so the page has to deal with it after a win.
    bool IsShowIcon() override { return true; }
};

// The limited gift with a red point the test sets.
class RedPointLimitGift final : public LimitGiftActivityProxy {
public:
    bool ShowRedPoint() override { return red; }
    // Lit at first, so a test can watch it go out at the next second's notification.
    bool red = true;
};

// The layouts of every icon the home page places.
constexpr const char* ICON_LAYOUTS[] = {
    GameWinPickOneIcon::PREFAB_PATH,       GameWinStreakIcon::PREFAB_PATH,
    GameWinRiseUpIcon::PREFAB_PATH,        GameWinPiggyBankIcon::PREFAB_PATH,
    GameWinBalloonRaceIcon::PREFAB_PATH,   GameLevelRaceIcon::PREFAB_PATH,
    GameWinTrophyRushIcon::PREFAB_PATH,    GameWinOnePlusOneIcon::PREFAB_PATH,
    GameWinFlowerCrazeIcon::PREFAB_PATH,   GameWinPassNewIcon::PREFAB_PATH,
    GameEveryRvIcon::PREFAB_PATH,          GameWinWheelIcon::PREFAB_PATH,
    GameWinKeyChallengeIcon::PREFAB_PATH,  GamePassengerClubIcon::PREFAB_PATH,
    GameWinTempleGoldIcon::PREFAB_PATH,    GameWinDailyOfferIcon::PREFAB_PATH,
    GameBonanzaGiftIcon::PREFAB_PATH,      GameRemoveAdsGiftIcon::PREFAB_PATH,
    GameDecorateIcon::PREFAB_PATH,         GameDoubleRewardsIcon::PREFAB_PATH,
    GameWinEndlessSaleIcon::PREFAB_PATH,   GameWinHiddenTreasureIcon::PREFAB_PATH,
    GameWinSpaceTreasureIcon::PREFAB_PATH, GameIceBreakNoGiftIcon::PREFAB_PATH,
    GameWinSuperMoverIcon::PREFAB_PATH,    GameWinJungleAdventureIcon::PREFAB_PATH,
    GameWinFestivalSaleIcon::PREFAB_PATH,  HomePageWinningStreakProgress::PREFAB_PATH,
};

// Ground for the home screen's tests: tables, a started user, the proxies and layouts the page
// needs to open, and a UI manager on which the real windows are opened and closed. The manager,
// facade and similar services are singletons, so what a test changes on them has to be put back.
class HomeScreenTest : public PlayerFixture {
protected:
    HomeScreenTest() {
        tables = BaseTables();
        // A level's row has a hundred times its number as Id: level 4 reads row 400, which is
        // hard, and level 5 reads row 500, which is hard and timed. Levels with no row here, such
        // as 6 or 9, are used to see the defaults.
        tables["levelconfig"] = nlohmann::json::array({
            {{"Id", 100}, {"HighDiffLevel", 0}, {"TimerLeveltime", 0}},
            {{"Id", 300}, {"HighDiffLevel", 0}, {"TimerLeveltime", 0}},
            {{"Id", 400}, {"HighDiffLevel", 1}, {"TimerLeveltime", 0}},
            {{"Id", 500}, {"HighDiffLevel", 1}, {"TimerLeveltime", 120}},
        });
        // The %n% in the level text is where the number goes, so level 3 reads "Level 3".
        tables["i18n"] = {{{"Id", "UI_LEVEL_NUMBER"}, {"En", "Level %n%"}},
                          {{"Id", "UI_ENDLESS_LEVEL"}, {"En", "Endless Level"}}};
        LoadTables(tables);
        StartUser();
        GameFacade& facade = GameFacade::Instance();
        // Registered for the whole suite: the page shows a heart counter and the bar reads the
        // daily challenge. Other features are registered by the tests that need them, which leaves
        // their icons hidden elsewhere.
        facade.RegisterProxy(std::make_unique<PowerProxy>());
        facade.RegisterProxy(std::make_unique<DailyChallengeProxy>());
        RegisterShippedLayout(engine.GetPrefabs(), CommonPurchasedTimeOutView::PREFAB_PATH);
        RegisterShippedLayout(engine.GetPrefabs(), PowerInfoView::PREFAB_PATH);
        RegisterShippedLayout(engine.GetPrefabs(), MainBgView::GOLD_PATH);
        RegisterShippedLayout(engine.GetPrefabs(), HomePageUI::FLY_COIN_PATH);
        // These layouts have to be in place before a test opens the page, which puts the icons
        // into their slots.
        for (const char* icon : ICON_LAYOUTS)
            RegisterShippedLayout(engine.GetPrefabs(), icon);
        // The level itself is the level commands' business: here only what is asked for.
        for (const char* command : {Commands::START_MAIN_LEVEL, Commands::START_BONUS_LEVEL})
            facade.RemoveCommand(command);
        UIManager::Instance().Init();
    }
    // A test that ends early through an assertion may leave windows open and touch locked. Both
    // belong to the shared UI manager, so they are cleared before the next test; the unlock comes
    // last to cover a lock that a closing did not give back.
    ~HomeScreenTest() override {
        UIManager& ui = UIManager::Instance();
        for (const char* name : {HomePageUI::CLASS_NAME, MainChromeView::CLASS_NAME, MainBgView::CLASS_NAME,
                                 CommonPurchasedTimeOutView::CLASS_NAME, "Vantorel.UI.PowerInfoView", WIN})
            ui.CloseUIWindow(std::string_view(name), false);
        ui.ForceUnlockTouch();
    }

    // The way back home: the bar opened on Home, as every opener does.
    MainChromeView& Home() {
        // The bar is opened first and told its tab by Refresh. Home is a request and not a
        // promise: after a challenge level the bar selects the daily tab instead.
        MainChromeView* bar = UIManager::Instance().OpenUIWindow<MainChromeView>({}, false);
        EXPECT_NE(bar, nullptr);
        bar->Refresh({ChromeType::Home});
        return *bar;
    }
    // Null when the page is not open, which the tests use to tell that a tab change or a start
    // closed it. The page has to be fetched again after each reopening.
    static HomePageUI* Page() { return UIManager::Instance().GetUI<HomePageUI>(); }
    static MainBgView* Background() { return UIManager::Instance().GetUI<MainBgView>(); }
    static bool Open(const char* name) { return UIManager::Instance().GetUI(name) != nullptr; }
    // Asks the whole hierarchy, so an active part under a hidden parent counts as hidden, and so
    // does null.
    static bool Shown(engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    template <class C> static bool Shown(const engine::WeakRef<C>& component) {
        return component.Get() && component->GetGameObject().ActiveInHierarchy();
    }
    // Overload resolution prefers this plain function to the template above for a reference to a
    // game object, so the object is asked directly.
    static bool Shown(const engine::WeakRef<engine::GameObject>& object) { return Shown(object.Get()); }
    // Touch locks are counted and not merely on or off. Each slide, flight or animation that takes
    // one has to give it back, and 0 means the player can press again.
    int Locks() const { return UIManager::Instance().TouchLockCount(); }
    UserProxy& User() { return *UserProxy::Instance(); }
    // Requires that the click was taken, so pressing a button that does not accept clicks fails
    // the test here and not at some later expectation.
    void Tap(engine::Component* button) { ASSERT_TRUE(engine::SendPointerClick(button->GetGameObject())); }

    // Kept as a member so a test can add or replace a table and load the set again without
    // building the base tables anew.
    nlohmann::json tables;
};

// ---- the tab bar ----

TEST_F(HomeScreenTest, ComingHomeOpensTheBarOnHomeOverTheBackgroundWithHomeSelected) {
    // The window asked for is the bar; the page and the background are opened as a consequence of
    // its selecting Home.
    MainChromeView& bar = Home();
    ASSERT_NE(Page(), nullptr);
    EXPECT_NE(Background(), nullptr) << "the home page opens its background first";
    EXPECT_EQ(bar.mCurrentType, ChromeType::Home);
    // The background remembers the window it stands behind, and this name decides its mask and
    // logo.
    EXPECT_EQ(Background()->LinedUI(), HomePageUI::CLASS_NAME);
    // Only the selected tab is wide and named; the only red point due is today's unplayed challenge.
    const DailyChallengeProxy* daily = DailyChallengeProxy::Instance();
    ASSERT_NE(daily, nullptr);
    for (ChromeType type : {ChromeType::Shop, ChromeType::Home, ChromeType::Leaderboard,
                            ChromeType::DailyChallenge, ChromeType::CollectionCard}) {
        const MainChromeTab* tab = bar.TabOf(type);
        ASSERT_NE(tab, nullptr);
        // Home is the selected tab, so it alone should be 480 wide with an opaque name; the other
        // four are 300 wide with a name at alpha 0.
        const bool selected = type == ChromeType::Home;
        EXPECT_EQ(tab->mLayoutElement->PreferredSize().x, selected ? 480.0f : 300.0f);
        EXPECT_EQ(tab->txtName->GetColor().a, selected ? 1.0f : 0.0f);
        // Expected from the proxy and not written as true, so the check stays right whether or not
        // a free challenge is left.
        EXPECT_EQ(Shown(tab->redPoint), type == ChromeType::DailyChallenge && daily->IsHaveFreeLevel())
            << static_cast<int>(type);
    }
}

// The background is opened first and then backs the page, whatever stood open when it came: on the way
// home from the tab bar, or made for a player's first win while the level's screen (on its own layer,
// at its layout's order) stood. A background lifted over the page hid the level button, the counters
// and the icons, which still took presses through it.
TEST_F(HomeScreenTest, TheHomePageIsDrawnOverItsBackgroundHoweverTheBackgroundCame) {
    // No picture is needed: the recorded commands stand in drawing order, and a later one paints
    // over an earlier one.
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
    // The drawer sorts by these layers, so it must be given the order the UI uses or the
    // comparison below would mean nothing.
    drawer.SetSortingLayers(UILayerManager::DrawingOrder());
    UIManager& ui = UIManager::Instance();
    // Gives the index of the last matching command of the latest frame, or nothing when none
    // matched. The last one is taken because that is the one left visible.
    const auto drawnIndex = [&](const auto& matches) {
        const auto commands = backend.LastFrame().Commands();
        std::optional<std::size_t> last;
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (matches(commands[i])) last = i;
        return last;
    };
    for (const bool firstWin : {true, false}) {
        SCOPED_TRACE(firstWin ? "after a first win" : "from the bar");
        if (firstWin) {
            // A window standing at order 0, as the level's screen does at its layout's order.
            UIWindowBase* level = ui.OpenUIWindow("Vantorel.UI.PowerInfoView", false, false);
            ASSERT_NE(level, nullptr);
            // Set by hand because the order the manager gave on opening would not reproduce the
            // case.
            level->GetGameObject().GetComponent<engine::Canvas>()->sortingOrder = 0;
            // Opens the background alone, linked to the win window, before there is any bar or
            // home page.
            ui.OpenUIWindow(std::string(MainBgView::CLASS_NAME), false, false)->Refresh({std::string(WIN)});
            ui.CloseUIWindow(level, false);
            // The background waits for this name: on it the mask fades and then the bar opens on
            // Home, which opens the page.
            GameFacade::Instance().SendNotification(NotiName::CLOSED_UI, std::string(WIN));
            // Long enough for the fade and the delay after it, so the page exists by the time the
            // two ways meet again below.
            engine.Seconds(3.0f);
        } else {
            Home();
        }
        engine.Seconds(1.0f);
        ASSERT_NE(Page(), nullptr);
        ASSERT_NE(Background(), nullptr);
        // Both draw their texts: the background its logo's title, the page its level button's.
        const auto* logo = Background()->logoTrans->GetComponentInChildren<engine::TextGraphic>();
        ASSERT_NE(logo, nullptr);
        const auto drawnText = [&](const std::string& wanted) {
            return drawnIndex([&](const engine::DrawCommand& command) {
                const auto* text = std::get_if<engine::draw::Text>(&command);
                return text && text->text == wanted;
            });
        };
        const auto background = drawnText(logo->GetText());
        const auto button = drawnText(Page()->levelText->GetText());
        // Both texts must have been drawn at all, otherwise comparing their places would say
        // nothing.
        ASSERT_TRUE(background && button);
        EXPECT_GT(*button, *background) << "the level button is drawn after the background";
        // The second round has to start with none of these open, as the first did.
        for (const char* name : {HomePageUI::CLASS_NAME, MainChromeView::CLASS_NAME, MainBgView::CLASS_NAME})
            ui.CloseUIWindow(std::string_view(name), false);
    }
}

TEST_F(HomeScreenTest, TheHomePageOpensItsBackgroundFirstAndLeavesAnOpenOneAlone) {
    std::vector<std::string> opened;
    // The id is kept because the listener writes to a local vector and has to be removed before
    // the test returns.
    const auto id = UISystemEvent::RegisterAllUIEvent(
        UIEvent::OnOpen, [&](UIWindowBase* ui, const UIArgs&) { opened.push_back(ui->UIClassName); });
    UIManager::Instance().OpenUIWindow<HomePageUI>({}, false);
    // The background's opening is reported before the page's, so it stands below when the page is
    // placed.
    EXPECT_EQ(opened, (std::vector<std::string>{MainBgView::CLASS_NAME, HomePageUI::CLASS_NAME}));
    // Closing the page leaves the background open, which is the situation the second half needs.
    UIManager::Instance().CloseUIWindow<HomePageUI>(false);
    opened.clear();
    UIManager::Instance().OpenUIWindow<HomePageUI>({}, false);
    EXPECT_EQ(opened, (std::vector<std::string>{HomePageUI::CLASS_NAME}));
    UISystemEvent::RemoveAllUIEvent(UIEvent::OnOpen, id);
}

TEST_F(HomeScreenTest, BackFromAChallengeLevelTheBarOpensOnTheDailyTabAndClearsTheFlag) {
    // The flag outweighs the requested tab: Home asks for ChromeType::Home and the bar still
    // selects the daily challenge.
    DailyChallengeProxy::Instance()->startLevel = true;
    MainChromeView& bar = Home();
    EXPECT_EQ(bar.mCurrentType, ChromeType::DailyChallenge);
    // Cleared once used, so the next return home is not sent to the daily tab again.
    EXPECT_FALSE(DailyChallengeProxy::Instance()->startLevel);
    EXPECT_EQ(Page(), nullptr) << "the home page stays closed";
    EXPECT_EQ(bar.dailyChallengeTab->mLayoutElement->PreferredSize().x, 480.0f);
    EXPECT_EQ(bar.homeTab->mLayoutElement->PreferredSize().x, 300.0f);
}

TEST_F(HomeScreenTest, SelectingTheCurrentTabReopensNothingAndAnotherTabSwapsThePages) {
    MainChromeView& bar = Home();
    HomePageUI* page = Page();
    // Drops what the opening itself sent, so the empty lists below speak of the tap alone.
    sent.clear();
    Tap(bar.homeTab->button.Get());
    EXPECT_TRUE(Sent(NotiName::OPEN_UI).empty());
    EXPECT_TRUE(Sent(NotiName::CLOSED_UI).empty());
    // The same object as before: the page was not closed and opened again within the tap.
    EXPECT_EQ(Page(), page);

    bar.OnSelect(ChromeType::Leaderboard);
    EXPECT_EQ(Page(), nullptr) << "leaving Home closes the home page";
    EXPECT_EQ(bar.mCurrentType, ChromeType::Leaderboard);
    // The tabs move to their new looks over time, so widths, scales and heights are read after the
    // movement.
    engine.Seconds(0.3f);
    EXPECT_EQ(bar.leaderboardTab->mLayoutElement->PreferredSize().x, 480.0f);
    EXPECT_EQ(bar.homeTab->mLayoutElement->PreferredSize().x, 300.0f);
    EXPECT_FLOAT_EQ(bar.homeTab->iconRectTransform->GetTransform().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(bar.leaderboardTab->iconRectTransform->GetTransform().LocalScale().x, 1.0f);
    const auto* lifted = engine::RectTransform::Of(bar.leaderboardTab->iconRectTransform->GetTransform());
    // The selected tab's icon is lifted by 50 along with growing back to full scale.
    EXPECT_FLOAT_EQ(lifted->AnchoredPosition().y, 50.0f);

    GameFacade::Instance().SendNotification(NotiName::CHANGE_CHROME_VIEW, ChromeType::Home);
    EXPECT_NE(Page(), nullptr);
    // The bar object is switched off and not closed, so it could still receive the notification
    // that follows.
    bar.GetGameObject().SetActive(false);
    GameFacade::Instance().SendNotification(NotiName::CHANGE_CHROME_VIEW, ChromeType::Shop);
    EXPECT_EQ(bar.mCurrentType, ChromeType::Home) << "a hidden bar ignores the request";
}

TEST_F(HomeScreenTest, TheCoinCountersAddButtonSwitchesTheBarToTheShopTab) {
    MainChromeView& bar = Home();
    ASSERT_NE(Page(), nullptr);
    CoinAndTicketBarUI* coins = Page()->barUI.Get();
    ASSERT_NE(coins, nullptr);
    // Called directly on the counter. The bar is open, so the request becomes a change of tab and
    // no separate shop window is opened.
    coins->ToAddCoin();
    EXPECT_EQ(bar.mCurrentType, ChromeType::Shop);
    EXPECT_EQ(Page(), nullptr);
}

TEST_F(HomeScreenTest, TheTicketCountersAddButtonSwitchesTheBarToTheShopAndScrollsItToTheEnd) {
    MainChromeView& bar = Home();
    ASSERT_NE(Page(), nullptr);
    RvTicketBarUI* tickets = Page()->rvTicketBarUI.Get();
    ASSERT_NE(tickets, nullptr);
    // Cleared before the tap, so exactly one scroll request is expected from it.
    sent.clear();
    Tap(tickets->addBtn.Get());
    EXPECT_EQ(bar.mCurrentType, ChromeType::Shop);
    EXPECT_EQ(Page(), nullptr) << "the shop tab took the home page's place";
    const auto scrolls = Sent(NotiName::UPDATE_SHOP_POS);
    ASSERT_EQ(scrolls.size(), 1u);
    // The position travels as a float inside a std::any. The cast throws on another type, so the
    // type sent is part of what is checked.
    EXPECT_FLOAT_EQ(std::any_cast<float>(scrolls[0]), 0.0f);
}

TEST_F(HomeScreenTest, WithoutTheBarTheAddButtonsOpenTheShopWindow) {
    // In this test the shop has to open as a window of its own, so its layout is needed.
    RegisterShippedLayout(engine.GetPrefabs(), ShopView::PREFAB_PATH);
    for (const bool tickets : {false, true}) {
        SCOPED_TRACE(tickets ? "tickets" : "coins");
        Home();
        HomePageUI& page = *Page();
        // Closing the bar leaves the home page standing, and with no bar to switch, the same two
        // buttons have to open the shop themselves.
        UIManager::Instance().CloseUIWindow<MainChromeView>(false);
        ASSERT_FALSE(Open(MainChromeView::CLASS_NAME));
        ASSERT_TRUE(Open(HomePageUI::CLASS_NAME));
        if (tickets)
            Tap(page.rvTicketBarUI->addBtn.Get());
        else
            page.barUI->ToAddCoin();
        EXPECT_TRUE(Open(ShopView::CLASS_NAME));
        // Shop and page are closed so the second round opens afresh and cannot pass on the first
        // one's window.
        UIManager::Instance().CloseUIWindow<ShopView>(false);
        UIManager::Instance().CloseUIWindow<HomePageUI>(false);
    }
}

TEST_F(HomeScreenTest, TabLooksFollowTheSelection) {
    // The shop tab is not the selected one when the bar opens on Home, so the first row really
    // changes its look.
    MainChromeTab& tab = *Home().shopTab.Get();
    // The normal look shrinks the icon to 0.8 and enlarges the red point to 1.25, and 0.8 * 1.25
    // is 1.
    const struct {
        bool selected;
        float width, iconScale, pointScale, iconY, nameAlpha, highlight;
    } cases[] = {{true, 480, 1, 1, 50, 1, 1}, {false, 300, 0.8f, 1.25f, 0, 0, 0}};
    for (const auto& c : cases) {
        if (c.selected)
            tab.SetToSelect(true);
        else
            tab.SetToNormal(true);
        EXPECT_EQ(tab.mLayoutElement->PreferredSize().x, c.width) << c.selected;
        EXPECT_FLOAT_EQ(tab.iconRectTransform->GetTransform().LocalScale().x, c.iconScale) << c.selected;
        EXPECT_FLOAT_EQ(tab.redPoint->GetTransform().LocalScale().x, c.pointScale) << c.selected;
        EXPECT_FLOAT_EQ(
            engine::RectTransform::Of(tab.iconRectTransform->GetTransform())->AnchoredPosition().y, c.iconY)
            << c.selected;
        EXPECT_EQ(tab.txtName->GetColor().a, c.nameAlpha) << c.selected;
        EXPECT_EQ(tab.selectBg->GetColor().a, c.highlight) << c.selected;
        EXPECT_FALSE(Shown(tab.lockedObj));
    }
    // The argument says unlocked, not locked: false brings out the lock and turns the icon fully
    // transparent.
    tab.UpdateLockedState(false);
    EXPECT_TRUE(Shown(tab.lockedObj));
    EXPECT_EQ(tab.icon->GetColor().a, 0.0f);
}

// ---- the home page ----

TEST_F(HomeScreenTest, TheLevelButtonFollowsTheNextLevelsRow) {
    // The level is the one to be played next. Exactly one of the three start buttons should show
    // for it: 3 reads row 300 and is easy, 4 is hard, 5 has a time of 120 and counts as timed
    // although its row is also hard, and 9 falls back to easy.
    const struct {
        int32_t level;
        bool easy, hard, timer;
    } cases[] = {
        {3, true, false, false},
        {4, false, true, false},
        {5, false, false, true}, // timed: whatever its hardness
        {9, true, false, false}, // no row: a normal untimed level
    };
    // The page is opened once; for each row the text and buttons are brought up to date by
    // UpdateLevelText, so every case also has to undo the previous one's button and flag.
    Home();
    for (const auto& c : cases) {
        User().SetCurLevel(c.level);
        HomePageUI& page = *Page();
        page.UpdateLevelText();
        EXPECT_EQ(Shown(page.startGameButtonEasy), c.easy) << c.level;
        EXPECT_EQ(Shown(page.startGameButtonHard), c.hard) << c.level;
        EXPECT_EQ(Shown(page.levelHardFlag), c.hard) << c.level;
        EXPECT_EQ(Shown(page.startGameButtonTimer), c.timer) << c.level;
        EXPECT_EQ(Shown(page.levelTimerFlag), c.timer) << c.level;
        EXPECT_FALSE(Shown(page.btnBonusLevel)) << c.level;
        EXPECT_EQ(page.levelText->GetText(), "Level " + std::to_string(c.level));
    }
    // With the last level at 4, level 5 lies beyond it and the number gives way to the endless
    // wording.
    ConstDefine::CUR_MAX_LEVEL = 4;
    User().SetCurLevel(5);
    Page()->UpdateLevelText();
    EXPECT_EQ(Page()->levelText->GetText(), "Endless Level");
    // The limit is a shared static, so it is set back for the tests that follow.
    ConstDefine::CUR_MAX_LEVEL = 150;

    // UpdateLevelText requires the buttons' root to be active and reports a breach of that by
    // throwing.
    Page()->normalButtonsRoot->SetActive(false);
    EXPECT_THROW(Page()->UpdateLevelText(), std::logic_error);
}

TEST_F(HomeScreenTest, TheBackKeyOnTheBareHomePageAsksToQuitAndOverAnotherWindowDoesNothing) {
    RegisterShippedLayout(engine.GetPrefabs(), ExitGameView::PREFAB_PATH);
    Home();
    // Back is called as the key would reach the page. With no other window over the page it opens
    // the quit question.
    Page()->Back();
    EXPECT_TRUE(Open("Vantorel.UI.ExitGameView"));
    UIManager::Instance().CloseUIWindow(std::string_view("Vantorel.UI.ExitGameView"), false);
    // Any window over the page will do. The quit question was closed above, so finding it open
    // afterwards could only come from this second press.
    UIManager::Instance().OpenUIWindow("Vantorel.UI.PowerInfoView", false, false);
    Page()->Back();
    EXPECT_FALSE(Open("Vantorel.UI.ExitGameView"));
    UIManager::Instance().CloseUIWindow(std::string_view("Vantorel.UI.PowerInfoView"), false);
}

TEST_F(HomeScreenTest, TheBonusLevelButtonLeavesHomeAndStartsTheBonusLevel) {
    Home();
    // The next level is never a bonus one yet, so the button stays hidden; pressed, it leaves home.
    Page()->btnBonusLevel->GetGameObject().SetActive(true);
    sent.clear();
    // The tap goes through the real button, so its binding is tested along with what the press
    // does.
    Tap(Page()->btnBonusLevel.Get());
    // The command's handler was removed in the constructor. The notification is still recorded, so
    // asking for the level is seen without starting one.
    EXPECT_EQ(Sent(Commands::START_BONUS_LEVEL).size(), 1u);
    EXPECT_TRUE(Sent(Commands::START_MAIN_LEVEL).empty());
    // The page, the bar and the background have to go together, or one of them would remain over
    // the level.
    EXPECT_FALSE(Open(HomePageUI::CLASS_NAME));
    EXPECT_FALSE(Open(MainChromeView::CLASS_NAME));
    EXPECT_FALSE(Open(MainBgView::CLASS_NAME));
}

TEST_F(HomeScreenTest, StartButtonsStartTheLevelOnlyWithAHeartOrFreeHearts) {
    // No heart and no free hearts refuses the start; either one of the two is enough.
    const struct {
        int32_t hearts;
        bool free, starts;
    } cases[] = {{0, false, false}, {0, true, true}, {2, false, true}};
    for (const auto& c : cases) {
        // Sets the number of hearts outright, so the first two rows really begin at 0 whatever a
        // new user has.
        User().UpdateItemCount(PowerProxy::POWER_ITEM_ID, c.hearts);
        // Free hearts come as a limited item that lasts for a time, apart from the heart count,
        // which stays at 0 in that row.
        if (c.free) User().AddLimitedItem(9, 1);
        Home();
        sent.clear();
        Tap(Page()->startGameButtonEasy.Get());
        EXPECT_EQ(Sent(Commands::START_MAIN_LEVEL).size(), c.starts ? 1u : 0u) << c.hearts << c.free;
        // A refused start opens the hearts window and leaves the home screen as it was; an
        // accepted one closes the three home windows and opens none.
        EXPECT_EQ(Open("Vantorel.UI.PowerInfoView"), !c.starts) << c.hearts << c.free;
        EXPECT_EQ(Open(HomePageUI::CLASS_NAME), !c.starts);
        EXPECT_EQ(Open(MainChromeView::CLASS_NAME), !c.starts);
        EXPECT_EQ(Open(MainBgView::CLASS_NAME), !c.starts);
        if (c.starts) {
            const std::vector<std::any> starts = Sent(Commands::START_MAIN_LEVEL);
            // The pointer form of any_cast gives null on another type, so a wrong body fails the
            // assertion and does not throw.
            const auto* channel = std::any_cast<GameStartChannel>(&starts.front());
            ASSERT_NE(channel, nullptr);
            EXPECT_EQ(*channel, GameStartChannel::HomePage);
        }
        // Closed so the next row's check of this window is about its own tap.
        UIManager::Instance().CloseUIWindow(std::string_view("Vantorel.UI.PowerInfoView"), false);
    }
}

TEST_F(HomeScreenTest, TheLimitedGiftButtonFollowsItsOfferWithCountdownAndRedPointAndOpensTheGift) {
    // One looping activity of two hours, so the offer has a running countdown to show.
    tables["activity"] = {{{"Id", LimitGiftActivityProxy::ACTIVITY_ID}, {"Period", 7200}, {"Gap", 60},
                           {"Loop", 1}, {"Group", 0}}};
    tables["unlock"] = {{{"Id", "limit_gift"}, {"UnlockType", 1}, {"UnlockValue", 1}, {"ShowValue", 1}}};
    // The tables are loaded again before the proxies are made and initialised, since the offer's
    // period and unlock level are taken from them.
    LoadTables(tables);
    RegisterShippedLayout(engine.GetPrefabs(), LimitGiftView::PREFAB_PATH);
    GameFacade::Instance().RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
    GameFacade::Instance().RegisterProxy(std::make_unique<RedPointLimitGift>());
    // The cast holds because this very type was registered one line earlier under the offer's
    // name.
    auto& gift = static_cast<RedPointLimitGift&>(*LimitGiftActivityProxy::Instance());
    gift.Init();
    ASSERT_TRUE(gift.IsShowIcon());
    Home();
    engine.Seconds(0.5f);
    HomePageUI& page = *Page();
    ASSERT_TRUE(Shown(page.btnLimitGift));
    // Built from the same remaining time at the same instant of the manual clock, so the texts
    // agree to the second without a number written here.
    EXPECT_EQ(page.txtLimitGiftTimer->GetText(), TimeTool::FormatDHorHMorMS(gift.GetRemainingSeconds()));
    EXPECT_TRUE(Shown(page.limitGiftRedPoint));
    gift.red = false;
    // The page refreshes the offer on this notification, so a change on the proxy shows with the
    // next second and not at once.
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    EXPECT_FALSE(Shown(page.limitGiftRedPoint)) << "the point follows the offer each second";

    Tap(page.btnLimitGift.Get());
    EXPECT_NE(UIManager::Instance().GetUI<LimitGiftView>(), nullptr);
    UIManager::Instance().CloseUIWindow<LimitGiftView>(false);

    gift.Finish(); // bought: the offer ends
    // Ending the offer does not hide the button by itself; it disappears with the following
    // second's refresh.
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    EXPECT_FALSE(Shown(page.btnLimitGift));
}

TEST_F(HomeScreenTest, TheWinningStreakWidgetOpensTheStreaksWindowAndItsContinueClosesIt) {
    // Registered before the page opens, since both the widget and the window behind its button
    // read the streak.
    GameFacade::Instance().RegisterProxy(std::make_unique<WinningStreakProxy>());
    Home();
    ASSERT_NE(Page(), nullptr);
    Tap(Page()->btnWinningStreak.Get());
    auto* bonus = UIManager::Instance().GetUI<WinningStreakBonus>();
    ASSERT_NE(bonus, nullptr) << "the streak's own window, not an empty one";
    ASSERT_TRUE(Shown(bonus->btnContinue));
    // Cleared here, so the last check covers what the continue button sends and nothing earlier.
    sent.clear();
    Tap(bonus->btnContinue.Get());
    // The window may play its closing, so frames are run until it is really gone.
    engine.Frames(120);
    EXPECT_EQ(UIManager::Instance().GetUI<WinningStreakBonus>(), nullptr);
    EXPECT_TRUE(Sent(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT).empty()) << "no level to give boosters in";
}

TEST_F(HomeScreenTest, AReturnAfterMoreThanThirtyDaysHoldsTheSlideUntilTheWelcomeBackCloses) {
    // Thirty days are 2592000 seconds. A gap of exactly that slides at once, one second more
    // waits, so the limit itself does not count as a long absence.
    const struct {
        int64_t gap;
        bool waits;
    } cases[] = {{30 * 86400, false}, {30 * 86400 + 1, true}};
    for (const auto& c : cases) {
        UserData& data = User().GetUserData();
        // The absence is measured from the last logout to the latest login, so both are set again
        // for each row.
        data.recentlyLoginTimeStamp = NOW;
        data.lastLogoutTimeStamp = NOW - c.gap;
        Home();
        HomePageUI& page = *Page();
        EXPECT_EQ(page.Sliding(), !c.waits) << c.gap;
        // While the slide is held the page has not yet entered; the flag turns with the slide's
        // start.
        EXPECT_EQ(page.firstEnter, !c.waits) << c.gap;
        if (c.waits) {
            // Sent in place of the welcome window's own closing; it is what releases the held
            // slide.
            GameFacade::Instance().SendNotification(NotiName::WELCOME_BACK_CLOSE);
            EXPECT_TRUE(page.Sliding());
        }
        engine.Seconds(0.5f);
        EXPECT_FALSE(page.Sliding());
        EXPECT_EQ(Locks(), 0);
        // Both are closed so that the next Home opens the page anew and judges the absence again.
        UIManager::Instance().CloseUIWindow<MainChromeView>(false);
        UIManager::Instance().CloseUIWindow<HomePageUI>(false);
    }
    // Once per page: the next opening slides at once.
    Home();
    // The long gap is still in the user's data here, yet the slide does not wait a second time.
    EXPECT_TRUE(Page()->Sliding());
}

TEST_F(HomeScreenTest, ExpiredNoticesAndTheAlbumsIntroductionClearTheirFlagFirstAndShowOnceInOrder) {
    GameFacade::Instance().RegisterProxy(std::make_unique<CollectionCardProxy>());
    RegisterShippedLayout(engine.GetPrefabs(), UICollectionCardIntroduceView::PREFAB_PATH);
    UserData& data = User().GetUserData();
    // Two expired privileges are flagged, and both flags have to be cleared even though the same
    // notice window serves them.
    data.privilegeVo.buyLimit = true;
    data.giftIceBreakNoAdsVo.buyLimit = true;
    data.collectionCardVo.unlockTime = NOW - 60; // the album runs
    ASSERT_TRUE(CollectionCardProxy::Instance()->IsUnlock());
    OpenedWindows opened;
    Home();
    EXPECT_FALSE(data.privilegeVo.buyLimit);
    EXPECT_FALSE(data.giftIceBreakNoAdsVo.buyLimit);
    EXPECT_TRUE(data.collectionCardVo.unlockPop);
    // Position of a window in the order of opening. A window that was not opened gives the length
    // of the list, but the two assertions below rule that out first.
    const auto at = [&opened](const char* name) {
        return std::find(opened.names.begin(), opened.names.end(), name) - opened.names.begin();
    };
    ASSERT_TRUE(Open(CommonPurchasedTimeOutView::CLASS_NAME));
    ASSERT_TRUE(Open(UICollectionCardIntroduceView::CLASS_NAME));
    // The notice of the expired purchases comes first and the album's introduction after it.
    EXPECT_LT(at(CommonPurchasedTimeOutView::CLASS_NAME), at(UICollectionCardIntroduceView::CLASS_NAME));
    {
        // A second proxy reads the user back from storage, so this proves the flags were written
        // out and not merely changed in memory.
        UserProxy saved;
        saved.Init();
        EXPECT_TRUE(saved.GetUserData().collectionCardVo.unlockPop) << "saved before the window opens";
        EXPECT_FALSE(saved.GetUserData().privilegeVo.buyLimit);
    }
    for (const char* name :
         {CommonPurchasedTimeOutView::CLASS_NAME, UICollectionCardIntroduceView::CLASS_NAME})
        UIManager::Instance().CloseUIWindow(std::string_view(name), false);
    UIManager::Instance().CloseUIWindow<HomePageUI>(false);
    // The flags are now cleared and the introduction marked as shown, so a second opening finds
    // nothing to announce.
    Home();
    EXPECT_FALSE(Open(CommonPurchasedTimeOutView::CLASS_NAME));
    EXPECT_FALSE(Open(UICollectionCardIntroduceView::CLASS_NAME));
}

// Each notification the page listens to reaches what it changes; while the page is hidden (another tab
// shows) every one is dropped.
TEST_F(HomeScreenTest, EachNotificationReachesWhatItChangesAndAHiddenPageDropsThemAll) {
    // Each row spoils one visible thing, sends its notification and asks whether the page put that
    // thing right. The same rows run on a hidden page, where nothing may change.
    GameFacade& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<PassProxy>());
    GuideManager& guide = GuideManager::Instance();
    guide.Init();
    platform::AdService& ads = platform::AdService::Instance();
    // A text that no refresh writes, so any rewriting is noticed without knowing the right value.
    const std::string SENTINEL = "?";
    const auto text = [](const engine::WeakRef<engine::TextGraphic>& t) { return t->GetText(); };
    const auto icon = [](auto& ref) -> engine::GameObject& { return ref->GetGameObject(); };
    // One notification with its body. prepare brings the page into a state the reaction must
    // change, and done tells whether it did. done must be false straight after prepare, or the
    // hidden round would fail.
    struct Row {
        std::string name;
        std::any body;
        std::function<void(HomePageUI&)> prepare;
        std::function<bool(HomePageUI&)> done; // the change the notification makes was made
        bool acts = true;                      // on a shown page
        float wait = 0.0f;                     // for the change to play out
    };
    const std::vector<Row> rows = {
        {NotiName::UPDATE_COIN_VIEW,
         {},
         [&](HomePageUI& p) { p.barUI->coinNum->SetText(SENTINEL); },
         [&](HomePageUI& p) { return text(p.barUI->coinNum) != SENTINEL; }},
        {NotiName::UPDATE_LEVEL_TEXT,
         {},
         [&](HomePageUI& p) { p.levelText->SetText(SENTINEL); },
         [&](HomePageUI& p) { return text(p.levelText) != SENTINEL; }},
        {NotiName::REFRESH_BANNER,
         {},
         [&](HomePageUI&) {
             // A banner has to exist and be showing, because the reaction looked for is that the
             // home page hides it.
             ads.CreateBanner("", "bottom");
             ads.ShowBanner("");
         },
         [&](HomePageUI&) { return !ads.IsBannerShown(); }},
        {NotiName::ONE_SECOND_INTERVAL,
         {},
         [&](HomePageUI& p) { p.powerBarUI->txtCount->SetText(SENTINEL); },
         [&](HomePageUI& p) { return text(p.powerBarUI->txtCount) != SENTINEL; }},
        {NotiName::UPDATE_PIGGY_BANK_COIN,
         {},
         [&](HomePageUI& p) {
             // The icon is switched on first so that its hiding, the second half of the reaction,
             // can be observed.
             icon(p.piggyBankIcon).SetActive(true);
             p.piggyBankIcon->txtCoinNum->SetText(SENTINEL);
         },
         // No bank runs: the count is rewritten, then the icon hides.
         [&](HomePageUI& p) {
             // Both halves are asked for: an icon that hid without rewriting its count would not
             // pass.
             return text(p.piggyBankIcon->txtCoinNum) != SENTINEL && !icon(p.piggyBankIcon).ActiveSelf();
         }},
        // Without its figure (whose fall the ranking icons' own tests play) the place changes at once.
        {NotiName::TROPHY_RUSH_RANKING_RISEDOWN,
         {},
         [&](HomePageUI& p) {
             // Without the figure there is no animation to wait for, so the rank is rewritten
             // within the notification itself.
             if (SkeletonAnimHelper* figure = p.trophyRushIcon->spineHelper.Get()) figure->DestroyImmediate();
             p.trophyRushIcon->txtRanking->SetText(SENTINEL);
         },
         [&](HomePageUI& p) { return text(p.trophyRushIcon->txtRanking).empty(); }},
        {NotiName::TROPHY_RUSH_RANKING_CHANGED,
         {},
         [&](HomePageUI& p) { p.trophyRushIcon->txtRanking->SetText(SENTINEL); },
         [&](HomePageUI& p) { return text(p.trophyRushIcon->txtRanking).empty(); }},
        {NotiName::SUPER_MOVER_RANKING_RISEDOWN,
         {},
         [&](HomePageUI& p) {
             // The mover's icon is switched on for the fall; its rank then reads empty because no
             // such event runs.
             icon(p.superMoverIcon).SetActive(true);
             p.superMoverIcon->txtRanking->SetText(SENTINEL);
         },
         [&](HomePageUI& p) { return text(p.superMoverIcon->txtRanking).empty(); }},
        {NotiName::SUPER_MOVER_RANKING_CHANGED,
         {},
         [&](HomePageUI& p) { p.superMoverIcon->txtRanking->SetText(SENTINEL); },
         [&](HomePageUI& p) { return text(p.superMoverIcon->txtRanking).empty(); }},
        {NotiName::GUIDE_START_BY_ID,
         int32_t{HomePageUI::DECORATE_BUILDING_HOME},
         {},
         [&](HomePageUI&) { return guide.IsGuideHandShown(); }},
        {NotiName::GUIDE_START_BY_ID,
         int32_t{3},
         {},
         [&](HomePageUI&) { return guide.IsGuideHandShown(); },
         false},
        {NotiName::UPDATE_STAR_BAR,
         {},
         [&](HomePageUI& p) { p.starBarUI->txtNum->SetText(SENTINEL); },
         [&](HomePageUI& p) { return text(p.starBarUI->txtNum) == "0"; }},
        {NotiName::CLOSED_UI, std::string("Vantorel.UI.DecorateEndView"),
         [&](HomePageUI& p) { icon(p.starBarUI).SetActive(true); },
         [&](HomePageUI& p) { return !icon(p.starBarUI).ActiveSelf(); }},
        {NotiName::CLOSED_UI, std::string("Vantorel.UI.SettingViewUI"),
         [&](HomePageUI& p) { icon(p.starBarUI).SetActive(true); },
         [&](HomePageUI& p) { return !icon(p.starBarUI).ActiveSelf(); }, false},
        {NotiName::OPEN_UI, std::string("Vantorel.UI.SettingViewUI"),
         [&](HomePageUI&) {
             // The hand is put up first, because the reaction to a window opening is to take it
             // away.
             guide.SetGuidingFlag();
             guide.ShowGuideHandOnUIAtPosition(glm::vec3(0.0f));
         },
         [&](HomePageUI&) { return !guide.IsGuideHandShown(); }},
        {NotiName::NEW_PASS_CLAIMED_ONCE,
         {},
         [&](HomePageUI& p) { p.passNewIcon->progress->SetFillAmount(0.77f); },
         [&](HomePageUI& p) { return p.passNewIcon->progress->GetFillAmount() != 0.77f; }},
        {NotiName::UPDATE_LUCKYSPIN_ICON,
         {},
         [&](HomePageUI& p) { p.luckyWheelIcon->txtProgress->SetText(SENTINEL); },
         [&](HomePageUI& p) { return text(p.luckyWheelIcon->txtProgress) != SENTINEL; }},
        {NotiName::SHOW_WHEEL_BUBBLE,
         {},
         [&](HomePageUI& p) {
             // The bubble is shown and hidden by its parent object, so that is the one switched
             // off here and looked at afterwards.
             p.luckyWheelIcon->bubbleTransform->GetTransform().Parent()->GetGameObject().SetActive(false);
         },
         [&](HomePageUI& p) {
             return p.luckyWheelIcon->bubbleTransform->GetTransform().Parent()->GetGameObject().ActiveSelf();
         }},
        {NotiName::WELCOME_BACK_CLOSE, {}, {}, [&](HomePageUI& p) { return p.Sliding(); }},
        {NotiName::COLLECTION_CARD_FINISH,
         {},
         [&](HomePageUI& p) {
             // Two icons listen for the finished album through the page, so both flags are set and
             // both have to be released.
             p.keyChallengeIcon->waitOpenPack = true;
             p.passengerClubIcon->waitOpenPack = true;
         },
         [&](HomePageUI& p) {
             return !p.keyChallengeIcon->waitOpenPack && !p.passengerClubIcon->waitOpenPack;
         }},
        {NotiName::STREAK_RESTORE,
         {},
         [&](HomePageUI& p) { p.WinningStreakProgress->unlockProgress->SetValueWithoutNotify(0.5f); },
         [&](HomePageUI& p) { return p.WinningStreakProgress->unlockProgress->Value() != 0.5f; }},
        // Last: it leaves the page for the decoration.
        {NotiName::CLOSE_HOME_TO_DECORATE,
         {},
         {},
         [&](HomePageUI&) { return !Sent(NotiName::DO_DECORATE_BIG_ANIMATION).empty() && Page() == nullptr; },
         true,
         1.0f},
    };
    // The hidden round expects false from each row, the shown round true except where acts is
    // false. The two rows with acts set to false are counterparts: a guide step or a closed window
    // that is none of the page's business.
    for (const bool shown : {false, true}) {
        Home();
        // Lets the opening slide end, so its own refreshes do not overwrite what a row prepares.
        engine.Seconds(0.5f);
        HomePageUI& page = *Page();
        // Switched off and not closed: the page keeps its listeners and has to drop the
        // notifications itself.
        if (!shown) page.GetGameObject().SetActive(false);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name + (shown ? " on the shown page" : " on a hidden page"));
            // A hand or mask left by the previous row would make this row's result true or false
            // for the wrong reason.
            guide.HideGuideHandleOnUI();
            UIManager::Instance().HideMask();
            // Rows with nothing to prepare hold an empty function, and calling one would throw.
            if (row.prepare) row.prepare(page);
            sent.clear();
            // Most reactions happen within this call, so done is asked straight afterwards; a row
            // with a wait gets its time first.
            facade.SendNotification(row.name, row.body);
            if (row.wait > 0.0f) engine.Seconds(row.wait);
            EXPECT_EQ(row.done(page), shown && row.acts);
            engine.Seconds(0.5f);
            // A reaction may have started something that locks touch. The locks are dropped so
            // that they do not add up from row to row.
            UIManager::Instance().ForceUnlockTouch();
        }
        ads.HideBanner("");
        // The decoration's window is in the list because the last row leaves the home page for it.
        for (const char* name : {HomePageUI::CLASS_NAME, MainChromeView::CLASS_NAME, MainBgView::CLASS_NAME,
                                 "Vantorel.UI.DecorateUIView"})
            UIManager::Instance().CloseUIWindow(std::string_view(name), false);
    }
    // The ad service is shared too, so the banner made by a row is cleared for the tests that
    // follow.
    ads.Reset();
    UIManager::Instance().HideMask();
}

TEST_F(HomeScreenTest, TheIconsWaitForAFlightOfBonusCoinsButNotForCoinsNoFlightCarries) {
    // No flight under way: the pool is the balance's at once and the sequence goes on.
    User().AddCoinsToPool(50);
    Home();
    // Sent records from here on, so a coin refresh found below belongs to the sequence after the
    // opening.
    sent.clear();
    engine.Seconds(0.5f);
    EXPECT_EQ(User().CoinInPool(), 0);
    EXPECT_FALSE(Sent(NotiName::UPDATE_COIN_VIEW).empty());
    // FirstEnterHome is what the tests read to tell that the sequence has come to its end: it
    // turns true when the closing routines run.
    EXPECT_TRUE(User().FirstEnterHome) << "the icons and the closing routines ran";
    UIManager::Instance().CloseUIWindow<HomePageUI>(false);

    // A flight under way holds the icons until its last coin lands.
    User().FirstEnterHome = false;
    // The page comes first, then coins and flight, while the slide is still moving, so the flight
    // is under way when the icons' turn comes.
    Home();
    User().AddCoinsToPool(5);
    GameFacade::Instance().SendNotification(NotiName::START_BONUS_GOLD_FLY, glm::vec3(0.0f));
    ASSERT_GT(Background()->FlyingCoins(), 0);
    // Past the end of the slide at about 0.36 seconds, so what still holds the sequence is the
    // flight.
    engine.Seconds(0.4f);
    EXPECT_FALSE(User().FirstEnterHome) << "bonus coins still fly";
    // Runs until the last coin has landed. The limit of 300 frames turns a flight that does not
    // end into a failure and not an endless loop.
    for (int frame = 0; frame < 300 && User().CoinInPool() > 0; ++frame)
        engine.Frame();
    // The waiting sequence notices the empty pool in a later frame, so a little time is given
    // before reading.
    engine.Frames(2);
    EXPECT_EQ(User().CoinInPool(), 0);
    EXPECT_TRUE(User().FirstEnterHome);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(HomeScreenTest, AfterTheIconsWaitTheTasksAWinReachedOnAShownLadderArePaid) {
    // A looping activity of one day for the key challenge, open from level 1 by the unlock row
    // below, so it runs as soon as its proxy is initialised.
    tables["activity"] = {{{"Id", 11}, {"Group", 3}, {"Period", 86400}, {"Gap", 3600}, {"Loop", 1}}};
    tables["unlock"] = {{{"Id", "key_challenge"}, {"UnlockType", 1}, {"UnlockValue", 1}, {"ShowValue", 1}}};
    // A new player's rounds pay the second reward list.
    tables["key_challenge"] = {{{"Id", 201}, {"Need", 10}, {"RewardControl1", "[[1,40]]"}},
                               {{"Id", 202}, {"Need", 25}, {"RewardControl1", "[[1,60]]"}}};
    LoadTables(tables);
    GameFacade& facade = GameFacade::Instance();
    // The two helper proxies are registered before the challenge, whose Init sets up the round
    // with them in place.
    facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
    facade.RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
    facade.RegisterProxy(std::make_unique<KeyChallengeProxy>());
    KeyChallengeProxy& keys = *KeyChallengeProxy::Instance();
    keys.Init();
    ASSERT_TRUE(keys.IsRunning());
    // Twelve keys reach the first task at 10 but not the second at 25, so one reward of 40 is due
    // and the 60 is not.
    keys.Collect(12);
    // Taken before the page opens, because the payment happens as part of the opening sequence.
    const int32_t coins = User().Coins();
    Home();
    // Leaves room for the slide, the icon's key animation and the payment after it.
    engine.Seconds(6.0f);
    EXPECT_EQ(User().Coins(), coins + 40);
    EXPECT_TRUE(keys.IsTaskClaimedById(201));
    // The collected keys have been taken over as shown, so the next opening would not play or pay
    // them again.
    EXPECT_FALSE(keys.HasCollected());
    EXPECT_EQ(Locks(), 0);
}

TEST_F(HomeScreenTest, TheLevelPathShowIsHeldWhileThePageIsOpenAndGivenBackAfter) {
    // The show comes from a pool and its prefabs are registered just in the tests about it.
    // Elsewhere the page opens without one.
    HomeShowControler::RegisterPrefabs(engine.GetPrefabs());
    Home();
    engine::GameObject* show = Page()->homeShow.Get();
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(show->ActiveSelf()) << "the page leaves it inactive";
    ASSERT_NE(show->GetComponent<HomeShowControler>(), nullptr);
    EXPECT_EQ(show->GetComponent<HomeShowControler>()->stepIndex, 1) << "prepared for level 1";
    // The page object can still be read after closing, which lets the test see that it dropped its
    // hold on the show.
    HomePageUI* page = Page();
    UIManager::Instance().CloseUIWindow<HomePageUI>(false);
    EXPECT_EQ(page->homeShow.Get(), nullptr);
    Home();
    // The same address as before: the show went back to its pool on closing and was handed out
    // again, not made anew.
    EXPECT_EQ(Page()->homeShow.Get(), show) << "the one show of its pool comes back";
}

TEST_F(HomeScreenTest, AfterAWinTheLevelPathStepsBetweenItsTwoWaitsWithTouchLockedThenTheIconsFollow) {
    HomeShowControler::RegisterPrefabs(engine.GetPrefabs());
    User().SetCurLevel(6);
    // Marks that the player comes from a won level. With the current level at 6, the path is
    // prepared one level back and then steps forward.
    User().homeSceneLevelWin = true;
    Home();
    HomeShowControler* show = Page()->homeShow->GetComponent<HomeShowControler>();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->stepIndex, 1) << "prepared for level 5, the one before the win";
    // The step begins when the slide ends. The lock counted below is the step's own, as the
    // slide's has been given back by then.
    engine.Seconds(0.36f); // the slide's end
    EXPECT_FALSE(User().homeSceneLevelWin) << "the step is taken once";
    EXPECT_EQ(Locks(), 1);
    EXPECT_FALSE(show->vehicleSmoke->ActiveSelf());
    // First wait: the vehicle stands still, without smoke, until this time has passed.
    engine.Seconds(Page()->homeShowDelayTime);
    // The path has two sides, numbered 0 and 1, and one step changes 1 to 0.
    EXPECT_EQ(show->stepIndex, 0) << "the vehicle drove to the other side";
    EXPECT_TRUE(show->vehicleSmoke->ActiveSelf());
    EXPECT_FALSE(User().FirstEnterHome) << "the icons wait for the step's second wait";
    EXPECT_EQ(Locks(), 1);
    // Second wait: it gives the vehicle time to drive. Its end frees touch and lets the icons
    // start.
    engine.Seconds(Page()->homeShowCallBackTime);
    EXPECT_EQ(Locks(), 0);
    EXPECT_TRUE(User().FirstEnterHome) << "then the icons and the closing routines ran";
}

TEST_F(HomeScreenTest, ClosingThePageMidSlideGivesTheTouchLockBack) {
    Home();
    ASSERT_TRUE(Page()->Sliding());
    // The slide holds exactly one lock, and closing has to release it because the slide will not
    // reach its end.
    EXPECT_EQ(Locks(), 1);
    UIManager::Instance().CloseUIWindow<HomePageUI>(false);
    EXPECT_EQ(Locks(), 0);
    // Past the time the slide would have ended, the count is still 0: the abandoned slide neither
    // releases a second time nor locks again.
    engine.Seconds(0.5f);
    EXPECT_EQ(Locks(), 0);
}

// ---- the icons and the post-win sequence ----

TEST_F(HomeScreenTest, EveryIconStandsInItsSlotWithItsClassAndTheSlotShowsWhileTheIconDoes) {
    Home();
    HomePageUI& page = *Page();
    // Slot names paired with the page's fields. A wrong pairing shows up below as an icon whose
    // parent is another slot.
    const std::vector<std::pair<std::string, engine::Component*>> icons = {
        {"pickOneIcon", page.pickOneIcon.Get()},
        {"winStreakIcon", page.winStreakIcon.Get()},
        {"riseUpIcon", page.riseUpIcon.Get()},
        {"piggyBankIcon", page.piggyBankIcon.Get()},
        {"balloonRaceIcon", page.balloonRaceIcon.Get()},
        {"levelRaceIcon", page.levelRaceIcon.Get()},
        {"trophyRushIcon", page.trophyRushIcon.Get()},
        {"onePlusOneIcon", page.onePlusOneIcon.Get()},
        {"flowerCrazeIcon", page.flowerCrazeIcon.Get()},
        {"passNewIcon", page.passNewIcon.Get()},
        {"everyRvIcon", page.everyRvIcon.Get()},
        {"luckyWheelIcon", page.luckyWheelIcon.Get()},
        {"keyChallengeIcon", page.keyChallengeIcon.Get()},
        {"passengerClubIcon", page.passengerClubIcon.Get()},
        {"templeGoldIcon", page.templeGoldIcon.Get()},
        {"dailyOfferIcon", page.dailyOfferIcon.Get()},
        {"bonanzaGiftIcon", page.bonanzaGiftIcon.Get()},
        {"removeAdsGiftIcon", page.removeAdsGiftIcon.Get()},
        {"decorateIcon", page.decorateIcon.Get()},
        {"doubleRewardIcon", page.doubleRewardIcon.Get()},
        {"gameWinEndlessSaleIcon", page.gameWinEndlessSaleIcon.Get()},
        {"gameWinHiddenTreasureIcon", page.gameWinHiddenTreasureIcon.Get()},
        {"gameWinSpaceTreasureIcon", page.gameWinSpaceTreasureIcon.Get()},
        {"iceBreakNoAdsGiftIcon", page.iceBreakNoAdsGiftIcon.Get()},
        {"superMoverIcon", page.superMoverIcon.Get()},
        {"jungleAdventureIcon", page.jungleAdventureIcon.Get()},
        {"gameWinFestivalSaleIcon", page.gameWinFestivalSaleIcon.Get()},
    };
    // A slot added to the page without a line in this list fails here, before the loop could pass
    // it over.
    ASSERT_EQ(icons.size(), HomePageUI::IconSlotNames().size());
    for (const auto& entry : icons) {
        SCOPED_TRACE(entry.first);
        // Slots are looked up by name and can be missing, so both slot and icon are asserted
        // before the parent is compared.
        engine::GameObject* slot = page.IconSlot(entry.first);
        ASSERT_NE(entry.second, nullptr);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(entry.second->GetTransform().Parent(), &slot->GetTransform());
        // The wheel stands from its unlock level on, whatever runs.
        if (entry.first != "luckyWheelIcon")
            EXPECT_FALSE(Shown(slot)) << "nothing runs: every icon hides itself, and so its slot";
        else
            EXPECT_EQ(Shown(slot), Shown(page.luckyWheelIcon));
    }
    // The streak's progress is not one of the named slots, so its place is checked separately by
    // the name of its parent.
    ASSERT_NE(page.WinningStreakProgress.Get(), nullptr);
    EXPECT_EQ(page.WinningStreakProgress->GetTransform().Parent()->GetGameObject().Name(),
              "WinningStreakProgress");

    // One icon stands for the rest: it is switched by hand, as a feature starting and ending would
    // do.
    engine::GameObject& icon = page.pickOneIcon->GetGameObject();
    icon.SetActive(true);
    // The slot follows its icon once per frame and not at the moment of the switch, hence a frame
    // before each look.
    engine.Frame();
    EXPECT_TRUE(Shown(page.IconSlot("pickOneIcon")));
    icon.SetActive(false);
    engine.Frame();
    EXPECT_FALSE(Shown(page.IconSlot("pickOneIcon")));
}

TEST_F(HomeScreenTest, WithNothingCollectedThePopupsAndClosingRoutinesStartRightAfterTheSlide) {
    // A new user starts with the flag down; without this the later check would prove nothing.
    ASSERT_FALSE(User().FirstEnterHome);
    Home();
    // Two frames are far less than the slide takes, so nothing after it may have begun.
    engine.Frames(2);
    EXPECT_FALSE(User().FirstEnterHome) << "the slide is still under way";
    engine.Seconds(0.5f);
    EXPECT_TRUE(User().FirstEnterHome);
    // No feature collected anything, so nothing was counted and the end of the slide leads
    // straight to the closing routines.
    EXPECT_EQ(Page()->PendingIconAnimations(), 0);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(HomeScreenTest, ACollectedFeatureIsCountedAndItsCompletionMovesItsBaseline) {
    GameFacade& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<PassProxy>());
    facade.RegisterProxy(std::make_unique<BalloonRaceActivityProxy>());
    PassProxy& pass = *PassProxy::Instance();
    // The pass holds 7 and last showed 4, the balloon race 3 against 1. A difference between the
    // two numbers is what makes the page play an icon's animation.
    pass.GetActivityVo()->collectedCount = 7;
    pass.CollectedLast = 4;
    BalloonRaceActivityVo& balloon = User().GetUserData().balloonRaceVo;
    balloon.progress = 3;
    balloon.lasProgress = 1;
    Home();
    engine.Seconds(0.5f);
    EXPECT_EQ(pass.CollectedLast, 4) << "the baselines wait for their icons' animations";
    // One lock for each of the two animations; the slide's own is already gone.
    EXPECT_EQ(Locks(), 2);
    // When an animation completes, its feature's last shown number moves up to the current one,
    // and the last of them lets the closing routines run.
    engine.Seconds(4.0f);
    EXPECT_EQ(pass.CollectedLast, 7);
    EXPECT_EQ(balloon.lasProgress, 3);
    EXPECT_TRUE(User().FirstEnterHome);
    EXPECT_EQ(Locks(), 0);
}

// A wheel ticket granted while the page shows (the VIP daily reward's, say) shows on the wheel's icon at
// once, and is the count the next opening shows and a later win's flight starts from.
TEST_F(HomeScreenTest, AWheelTicketGrantedOnTheShownPageShowsOnTheWheelsIconAtOnce) {
    // The ticket has to be in the item table before it can be granted, and the wheel's need is set
    // so that one ticket fills it, which the 0/1 below shows.
    tables["item"].push_back({{"Id", ConstDefine::ItemId::Spin}, {"ItemType", 16}});
    tables["globalconfig"][0]["LuckyspinFreeItemNeed"] = "[[1,101]]";
    LoadTables(tables);
    GameFacade::Instance().RegisterProxy(std::make_unique<LuckySpinProxy>());
    LuckySpinProxy& wheel = *LuckySpinProxy::Instance();
    // Initialised before the page opens, so the icon finds the wheel's count and need.
    wheel.Init();
    Home();
    engine.Seconds(0.5f);
    GameWinWheelIcon* icon = Page()->luckyWheelIcon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->txtProgress->GetText(), "0/1");
    // Granted through the item manager, the way rewards arrive, and read without running a frame,
    // so the icon is refreshed within the call.
    ItemManager::Instance().AddItem(ConstDefine::ItemId::Spin, 1);
    EXPECT_EQ(icon->txtProgress->GetText(), "1/1");
    EXPECT_FALSE(wheel.HasCollected()) << "no flight brings it again";
    ItemManager::Instance().AddItem(1, 50); // coins leave the wheel alone
    // The last shown count has moved to 1 along with the grant, which is why nothing remains to be
    // flown.
    EXPECT_EQ(wheel.LastSpinCount(), 1);
}

TEST_F(HomeScreenTest, AHiddenKeyChallengeIsNotCountedAndASpaceTreasureWithNothingToFlyIsReleasedAtOnce) {
    tables["activity"] = {{{"Id", 11}, {"Group", 3}, {"Period", 86400}, {"Gap", 3600}, {"Loop", 1}},
                          {{"Id", SpaceTreasureProxy::ACTIVITY_ID}, {"Group", 0}, {"Period", 86400},
                           {"Gap", 3600}, {"Loop", 1}}};
    tables["unlock"] = {{{"Id", "key_challenge"}, {"UnlockType", 1}, {"UnlockValue", 1}, {"ShowValue", 1}}};
    tables["key_challenge"] = {{{"Id", 201}, {"Need", 10}, {"RewardControl1", "[[1,40]]"}}};
    LoadTables(tables);
    GameFacade& facade = GameFacade::Instance();
    // Two features that usually bring something to animate are set up so that neither does: one is
    // hidden, the other has no wins to carry.
    facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
    facade.RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
    facade.RegisterProxy(std::make_unique<HiddenKeyChallenge>());
    facade.RegisterProxy(std::make_unique<ShownSpaceTreasure>());
    KeyChallengeProxy& keys = *KeyChallengeProxy::Instance();
    keys.Init();
    ASSERT_TRUE(keys.IsRunning());
    // Twelve keys pass the 10 of the only task, so there would be 40 coins to pay if the icon were
    // shown.
    keys.Collect(12);
    ASSERT_TRUE(keys.HasCollected());
    SpaceTreasureProxy& space = *SpaceTreasureProxy::Instance();
    space.Init();
    space.SetCurrentCachedWinStreak(-1); // due, but no win was counted to fly
    ASSERT_EQ(space.GetCurrentCachedWinStreak(), -1);
    ASSERT_FALSE(space.bCollected);
    const int32_t coins = User().Coins();
    Home();
    engine.Seconds(0.5f);
    // Neither feature may leave a count or a lock behind; a count that nothing takes down would
    // hold back the pop-ups for good.
    EXPECT_EQ(Page()->PendingIconAnimations(), 0);
    EXPECT_EQ(Locks(), 0);
    EXPECT_TRUE(User().FirstEnterHome) << "the pop-ups and closing routines started with the slide's end";
    // Long enough for a late animation or payment to appear, so the unchanged coins are more than
    // a matter of timing.
    engine.Seconds(4.0f);
    // The keys stay marked as collected, so they are still there for a time when the icon shows.
    EXPECT_TRUE(keys.HasCollected()) << "a hidden ladder pays nothing here";
    EXPECT_EQ(User().Coins(), coins);
}

// The closing routines' two hand tips, each after a change of screen that brings the player home.
TEST_F(HomeScreenTest, AfterAWinOnLevelFourTheHandPointsAtTheStartButton) {
    UIOrderedPopupHelper::Instance().Init(); // it follows the windows' closings and openings
    // Opened and left to finish its sequence first, so the tips are asked for by the test and not
    // by the opening.
    Home();
    engine.Seconds(0.5f);
    HomePageUI& page = *Page();
    GuideManager& guide = GuideManager::Instance();
    UIOrderedPopupHelper& popups = UIOrderedPopupHelper::Instance();
    // Closing the win window and then opening the home page is what the helper turns into
    // Win2Home. The tips depend on this change of screen.
    popups.OnWindowClosing(UIOrderedPopupHelper::WIN, UIType::Normal);
    popups.OnUIOpened(UIOrderedPopupHelper::HOME_PAGE);
    ASSERT_EQ(popups.GetTranslation(), UITranslation::Win2Home);
    const auto corners = engine::RectTransform::Of(page.startGameButtonEasy->GetTransform())->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the button, where
    // the hand should point.
    const glm::vec3 start = (corners[0] + corners[2]) * 0.5f;
    // Level 5 comes first and must show no hand; level 4, one row later, must. In the other order
    // a hand left over could be mistaken for a new one.
    for (const int32_t level : {5, 4}) {
        SCOPED_TRACE(level);
        guide.HideGuideHandleOnUI();
        User().SetCurLevel(level);
        page.CheckShowHandleTipForGuide();
        // The tip is not placed within the call, so a couple of frames are run before looking.
        engine.Frames(2);
        EXPECT_EQ(guide.IsGuideHandShown(), level == HomePageUI::HAND_TIP_LEVEL);
    }
    EXPECT_NEAR(glm::distance(guide.GuideHandPosition(), start), 0.0f, 1e-3f);
    // Longer than the three seconds after which the decoration's tip goes away, to show that this
    // one has no such limit.
    engine.Seconds(5.0f);
    EXPECT_TRUE(guide.IsGuideHandShown()) << "it stays until something hides it";
    guide.HideGuideHandleOnUI();
}

TEST_F(HomeScreenTest, TheDecorationHandTipPointsAtItsIconForThreeSecondsOnce) {
    // The decoration belongs to a test group, and the user is put into it before the proxy is
    // initialised.
    SetAbGroups({{DecorateProxy::ABTEST_NAME, 1}});
    tables["activity"] = {{{"Id", 7}, {"Period", 30 * 86400}, {"Gap", 60}, {"Loop", 0}, {"Group", 0}}};
    tables["unlock"] = {{{"Id", "decorate"}, {"UnlockType", 1}, {"UnlockValue", 2}, {"ShowValue", 2}}};
    tables["decorate_build_item"] = {{{"Id", 1001}, {"BuildId", 1}, {"StarNum", 2}, {"Icon", "scene1_fountain"}}};
    tables["decorate_reward"] = {{{"Id", 1001}, {"BuildDes", 1}, {"Reward", "[[1,200]]"}}};
    LoadTables(tables);
    // Level 3 is over the unlock value of 2, so the decoration is open when Init reads the level.
    User().SetCurLevel(3);
    GameFacade::Instance().RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
    GameFacade::Instance().RegisterProxy(std::make_unique<DecorateProxy>());
    DecorateProxy& decorate = *DecorateProxy::Instance();
    decorate.Init();
    // The guide step is completed and the stars are set to the tip's amount, so the conditions for
    // the tip are met; the assertion below confirms it before the page is involved.
    decorate.GuideStepCompleted(2);
    User().GetUserData().decorateVo.collectedStar = DecorateProxy::HAND_TIP_STARS;
    ASSERT_TRUE(decorate.IsNeedShowHandleTips());
    UIOrderedPopupHelper::Instance().Init();
    Home();
    engine.Seconds(0.5f);
    HomePageUI& page = *Page();
    GuideManager& guide = GuideManager::Instance();
    // Removes a hand that the opening sequence may have put up, so the one seen later comes from
    // the call below.
    guide.HideGuideHandleOnUI();
    UIOrderedPopupHelper& popups = UIOrderedPopupHelper::Instance();
    popups.OnWindowClosing(UIOrderedPopupHelper::WIN, UIType::Normal);
    popups.OnUIOpened(UIOrderedPopupHelper::HOME_PAGE);
    page.CheckShowDecorateHandleTip();
    engine.Frames(2);
    ASSERT_TRUE(guide.IsGuideHandShown());
    const auto corners = engine::RectTransform::Of(page.decorateIcon->GetTransform())->WorldCorners();
    EXPECT_NEAR(glm::distance(guide.GuideHandPosition(), (corners[0] + corners[2]) * 0.5f), 0.0f, 1e-3f);
    // Showing the tip also records it, which is what keeps the second call at the end without
    // effect.
    EXPECT_FALSE(decorate.IsNeedShowHandleTips()) << "recorded: the next tip waits ten minutes";
    // At 2.5 seconds the hand is still there, and 0.6 more make 3.1, just past its three seconds.
    engine.Seconds(2.5f);
    EXPECT_TRUE(guide.IsGuideHandShown());
    engine.Seconds(0.6f);
    EXPECT_FALSE(guide.IsGuideHandShown()) << "three seconds, then the hand goes";
    page.CheckShowDecorateHandleTip();
    engine.Frames(2);
    EXPECT_FALSE(guide.IsGuideHandShown());
}

TEST_F(HomeScreenTest, IconsHittingTogetherVibrateOnceForTheWholeSequence) {
    // Stands in for the device while in scope and notes the vibrations asked for.
    ScopedRecordingPlatform platform;
    platform.device.apiLevel = 25; // plain vibrations, named by their duration
    // Two kinds of vibration with different lengths, 15 and 80, so the record tells them apart by
    // duration.
    tables["vibration"] =
        nlohmann::json::array({{{"Id", 5}, {"Effect", 0}, {"IntensityAndroid", 0}, {"Time", 15}},
                               {{"Id", 8}, {"Effect", 0}, {"IntensityAndroid", 0}, {"Time", 80}}});
    LoadTables(tables);
    User().SetVibrateOpened(true);
    GameFacade& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<PassProxy>());
    facade.RegisterProxy(std::make_unique<BalloonRaceActivityProxy>());
    // The same two differences as for the counted features: 7 against 4 and 3 against 1 make two
    // icons play in one sequence.
    PassProxy::Instance()->GetActivityVo()->collectedCount = 7;
    PassProxy::Instance()->CollectedLast = 4;
    BalloonRaceActivityVo& balloon = User().GetUserData().balloonRaceVo;
    balloon.progress = 3;
    balloon.lasProgress = 1;
    Home();
    engine.Seconds(4.5f);
    ASSERT_EQ(Locks(), 0) << "both animations are over";
    // Two animations and still one entry of 80: the first hit vibrates for the whole sequence and
    // the second finds that already done.
    EXPECT_EQ(std::count(platform.vibration.calls.begin(), platform.vibration.calls.end(), "plain 80"), 1);
}

TEST_F(HomeScreenTest, ThePopupsWaitForTheLastAnimationAndClosingMidWayGivesEverythingBack) {
    GameFacade::Instance().RegisterProxy(std::make_unique<WinningStreakProxy>());
    WinningStreakVo& streak = User().GetUserData().winningStreakVo;
    // Cut short first, then played to the end, so the second round also shows that the first left
    // nothing behind that would block it.
    for (bool closeMidWay : {true, false}) {
        SCOPED_TRACE(closeMidWay);
        // The first round must not have set the flag, but it is put down anyway so that each round
        // starts alike.
        User().FirstEnterHome = false;
        streak.lastWinningStreakNumber = 4; // a win reached the first goal of 5
        streak.winningStreakNumber = 5;
        Home();
        engine.Seconds(0.5f);
        HomePageUI& page = *Page();
        EXPECT_EQ(page.PendingIconAnimations(), 1);
        EXPECT_EQ(Locks(), 1) << "one lock per animation";
        EXPECT_FALSE(User().FirstEnterHome);
        if (closeMidWay) {
            // Closing while the bar is filling has to stop the animation and return its lock at
            // once.
            UIManager::Instance().CloseUIWindow<HomePageUI>(false);
            EXPECT_EQ(Locks(), 0);
            // The animation would have ended within this time, so a completion that still ran
            // after the closing would move the baseline or raise the flag.
            engine.Seconds(3.0f);
            EXPECT_EQ(streak.lastWinningStreakNumber, 4) << "the baseline stays where it was";
            EXPECT_FALSE(User().FirstEnterHome);
            EXPECT_EQ(Locks(), 0);
            continue;
        }
        // The animation starts at the slide's end, about 0.36 seconds in. At 2.0 seconds it has
        // run some 1.6 and is still counted; 0.6 more take it past its two seconds.
        engine.Seconds(1.5f);
        EXPECT_EQ(page.PendingIconAnimations(), 1) << "the bar's animation lasts two seconds";
        engine.Seconds(0.6f);
        EXPECT_EQ(page.PendingIconAnimations(), 0);
        EXPECT_EQ(streak.lastWinningStreakNumber, 5);
        EXPECT_TRUE(User().FirstEnterHome);
        EXPECT_EQ(Locks(), 0);
    }
}

TEST_F(HomeScreenTest, TheWinBoxCoinsFlySixCoinsWithTheirAmountThenTheIconsFollow) {
    // A pending box flight. The page finds the list filled when it opens and plays the flight
    // before the icons.
    User().winFlyCoins = {3, 1, 0};
    const int32_t coins = User().Coins();
    Home();
    engine.Seconds(0.36f); // the slide's end: the flight starts
    HomePageUI& page = *Page();
    // Counts the active coins among the page's children, found by the start of their name because
    // instances may carry an addition to it. Coins given back or switched off do not count.
    const auto flying = [&page] {
        int count = 0;
        const engine::Transform& transform = page.GetGameObject().GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            count += transform.GetChild(i)->GetGameObject().Name().starts_with("prefab_fly_coin") &&
                     transform.GetChild(i)->GetGameObject().ActiveSelf();
        return count;
    };
    EXPECT_EQ(flying(), HomePageUI::FLY_COIN_COUNT);
    // Each coin flies in front of the windows, its trail and sparks just behind it.
    const engine::Transform& children = page.GetGameObject().GetTransform();
    for (std::size_t i = 0; i < children.ChildCount(); ++i) {
        const FlyGold* gold = children.GetChild(i)->GetGameObject().GetComponent<FlyGold>();
        // Children without the coin component are the page's own parts and have no order to check.
        if (!gold) continue;
        const engine::Canvas* coin = gold->canvas.Get();
        const engine::Canvas* trail = gold->tr->GetComponent<engine::Canvas>();
        const engine::Canvas* sparks = gold->par1->GetComponent<engine::Canvas>();
        ASSERT_TRUE(coin && trail && sparks);
        // Without the override a canvas would be sorted with the page around it, and its layer and
        // order would have no effect.
        EXPECT_TRUE(coin->overrideSorting && trail->overrideSorting);
        // The last of the sorting layers lies in front of the others, so the coins pass over
        // windows on any of them.
        EXPECT_EQ(coin->sortingLayerName, UILayerManager::SORTING_LAYERS.back());
        EXPECT_EQ(trail->sortingLayerName, coin->sortingLayerName);
        EXPECT_EQ(coin->sortingOrder, 800);
        // One less than the coin's 800, so trail and sparks stay behind their own coin but in
        // front of the windows.
        EXPECT_EQ(trail->sortingOrder, 799);
        EXPECT_EQ(sparks->sortingOrder, 799);
    }
    EXPECT_TRUE(Shown(page.coinFlyNumText));
    EXPECT_EQ(page.coinFlyNumText->GetText(), "0");
    EXPECT_EQ(Locks(), 1);
    // The list is still full while the coins are on their way; it is emptied by the callback and
    // not at the start.
    EXPECT_EQ(User().winFlyCoins.size(), 3u);
    // The flight began at about 0.36 seconds, so this passes the 0.6 after which the callback
    // runs, with the last coins still to come in.
    engine.Seconds(0.65f);
    EXPECT_TRUE(User().winFlyCoins.empty()) << "the callback at 0.6 s empties the pending list";
    EXPECT_EQ(User().Coins(), coins) << "the box's coins were paid when it opened";
    engine.Seconds(1.5f);
    EXPECT_EQ(flying(), 0);
    // The icons and closing routines had to wait for the coins, as they do for a flight of bonus
    // coins.
    EXPECT_TRUE(User().FirstEnterHome);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(HomeScreenTest, ClosingThePageMidFlightTakesTheCoinsBackAndKeepsTheBoxPending) {
    User().winFlyCoins = {3, 1, 40};
    Home();
    // After the slide's end and well before the callback 0.6 seconds later, so the box is still
    // pending when the page closes.
    engine.Seconds(0.45f);
    ASSERT_EQ(Locks(), 1);
    HomePageUI* page = Page();
    UIManager::Instance().CloseUIWindow<HomePageUI>(false);
    EXPECT_EQ(Locks(), 0);
    engine.Frame(); // coins the full pool does not keep are gone at the frame's end
    // The closed page can still be read, and none of its children may be a coin: the ones in
    // flight went to the pool or were destroyed.
    const engine::Transform& transform = page->GetGameObject().GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        EXPECT_FALSE(transform.GetChild(i)->GetGameObject().Name().starts_with("prefab_fly_coin"));
    engine.Seconds(2.0f);
    // The callback did not run, so the three entries remain and a later opening finds them.
    EXPECT_EQ(User().winFlyCoins.size(), 3u) << "its flight comes again at the next opening";
    EXPECT_FALSE(User().FirstEnterHome);
}

// ---- the background ----

TEST_F(HomeScreenTest, TheBackgroundsLookFollowsTheWindowItStandsBehind) {
    Home();
    MainBgView& bg = *Background();
    // The mask for each linked window, straight after the change and half a second later. The two
    // win windows start clear and darken to 0.8, the decoration's is dark from the start, and the
    // home page is clear at once.
    const struct {
        const char* linked;
        float maskAtOnce, maskLater;
        bool logo, normalBg;
    } cases[] = {
        {WIN, 0.0f, 0.8f, false, false},
        {"Vantorel.UI.GameWinBonusUI", 0.0f, 0.8f, false, false},
        {"Vantorel.UI.GameWinDecorateUI", 0.8f, 0.8f, false, true},
        {HomePageUI::CLASS_NAME, 0.0f, 0.0f, true, true},
    };
    for (const auto& c : cases) {
        // The same background is told its new window without being closed, so each row also has to
        // undo the previous look, such as the 0.8 before the home page's 0.
        bg.Refresh({std::string(c.linked)});
        EXPECT_FLOAT_EQ(bg.MaskAlpha(), c.maskAtOnce) << c.linked;
        engine.Seconds(0.5f);
        EXPECT_NEAR(bg.MaskAlpha(), c.maskLater, 1e-4) << c.linked;
        EXPECT_EQ(Shown(bg.logoTrans), c.logo) << c.linked;
        // The normal background is hidden behind the two win windows alone; the logo shows just
        // behind the home page.
        EXPECT_EQ(Shown(bg.normalBgRoot), c.normalBg) << c.linked;
    }
}

TEST_F(HomeScreenTest, ClosingTheWinWindowFadesTheMaskThenOpensTheBarOnHome) {
    // Once with the timing after a main level and once with the one after a challenge; finishLevel
    // decides between them.
    for (bool challenge : {false, true}) {
        UIManager::Instance()
            .OpenUIWindow(std::string(MainBgView::CLASS_NAME), false, false)
            ->Refresh({std::string(WIN)});
        MainBgView& bg = *Background();
        // The times are set here so that the waits below are known: 0.2 + 0.3 is 0.5 seconds for a
        // main level, 0.4 + 0.6 is 1.0 for a challenge.
        bg.maskFadeParam.Duration = 0.2f;
        bg.delayToShowHomePage = 0.3f;
        bg.challengeMaskFadeParam.Duration = 0.4f;
        bg.challengeDelayToShowHomePage = 0.6f;
        DailyChallengeProxy::Instance()->finishLevel = challenge;
        // Lets the mask finish darkening, so the later fade starts from its full 0.8.
        engine.Seconds(0.5f);
        GameFacade::Instance().SendNotification(NotiName::CLOSED_UI, std::string("Vantorel.UI.ShopView"));
        engine.Seconds(1.5f);
        EXPECT_FALSE(Open(MainChromeView::CLASS_NAME)) << "another window's closing changes nothing";
        GameFacade::Instance().SendNotification(NotiName::CLOSED_UI, std::string(WIN));
        // Just short of the full time: 0.9 of 1.0 after a challenge, 0.4 of 0.5 otherwise. The
        // quarter second added below takes both past it, to 1.15 and 0.65.
        engine.Seconds(challenge ? 0.9f : 0.4f);
        EXPECT_FALSE(Open(MainChromeView::CLASS_NAME)) << challenge;
        engine.Seconds(0.25f);
        EXPECT_TRUE(Open(MainChromeView::CLASS_NAME)) << challenge;
        EXPECT_TRUE(Open(HomePageUI::CLASS_NAME)) << challenge;
        EXPECT_NEAR(bg.MaskAlpha(), 0.0f, 1e-4);
        // Closed so that the second round's bar is opened by its own fade.
        for (const char* name : {HomePageUI::CLASS_NAME, MainChromeView::CLASS_NAME, MainBgView::CLASS_NAME})
            UIManager::Instance().CloseUIWindow(std::string_view(name), false);
    }
}

TEST_F(HomeScreenTest, BonusCoinsFlyInEvenSharesEachLandingLoweringThePool) {
    Home();
    // The opening sequence is over, so the one lock counted below is the flight's.
    engine.Seconds(0.5f);
    ASSERT_EQ(BonusCoinFlyParam{}.maxGoldCount, 5);
    // Seven coins over five flying ones: each carries at least 1 and the remainder of 2 goes to
    // the last two.
    EXPECT_EQ(CommonUtils::DistributeEvenly(7, 5), (std::vector<int>{1, 1, 1, 2, 2}));
    User().AddCoinsToPool(7);
    sent.clear();
    GameFacade::Instance().SendNotification(NotiName::START_BONUS_GOLD_FLY, glm::vec3(0.0f));
    EXPECT_EQ(Locks(), 1);
    // The pool is noted whenever it changes, starting with 7. The shares 1, 1, 1, 2, 2 give 6, 5,
    // 4, 2 and 0, so each coin takes off its own share as it lands.
    std::vector<int32_t> pools{User().CoinInPool()};
    // Looked at after every frame, so two landings in one frame would leave out a step. The limit
    // ends the loop if a coin does not arrive.
    for (int frame = 0; frame < 200 && User().CoinInPool() > 0; ++frame) {
        engine.Frame();
        if (User().CoinInPool() != pools.back()) pools.push_back(User().CoinInPool());
    }
    EXPECT_EQ(pools, (std::vector<int32_t>{7, 6, 5, 4, 2, 0}));
    // One refresh of the coin counter per landing, so the number climbs with the coins and not in
    // one jump.
    EXPECT_EQ(Sent(NotiName::UPDATE_COIN_VIEW).size(), 5u);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(HomeScreenTest, TheWinStarFliesToTheStarCounterThenTheCountIsShown) {
    // The star and its hit effect are needed in this test alone, so their layouts are registered
    // here.
    RegisterShippedLayout(engine.GetPrefabs(), MainBgView::STAR_PATH);
    RegisterShippedLayout(engine.GetPrefabs(), MainBgView::COLLECT_VFX_PATH);
    Home();
    engine.Seconds(0.5f);
    sent.clear();
    GameFacade::Instance().SendNotification(NotiName::START_FLY_WIN_STAR, glm::vec3(0.0f));
    // Two above the highest order among the open windows, taken while the star is in the air.
    const int above = UIManager::Instance().GetExistMaxOrder() + 2;
    // The shown object of that template on the windows' layer.
    const auto canvasOf = [](const char* name) -> const engine::Canvas* {
        const engine::Transform* layer =
            UIManager::Instance().GetUILayerManager().GetParentTransform(UIType::Normal);
        // The search gives null when the layer is missing or holds no active object of that name,
        // so instances resting in the layer are passed over.
        for (std::size_t i = 0; layer && i < layer->ChildCount(); ++i) {
            const engine::GameObject& object = layer->GetChild(i)->GetGameObject();
            if (object.Name().starts_with(name) && object.ActiveSelf())
                return object.GetComponent<engine::Canvas>();
        }
        return nullptr;
    };
    const engine::Canvas* star = canvasOf("prefab_decorate_star");
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->overrideSorting);
    EXPECT_EQ(star->sortingLayerName, "Normal");
    EXPECT_EQ(star->sortingOrder, above) << "the star flies above every open window";
    EXPECT_EQ(Locks(), 2) << "the flight's lock and the background's";
    // The count may not change before the star has arrived, or the counter would run ahead of the
    // picture.
    EXPECT_TRUE(Sent(NotiName::UPDATE_STAR_BAR).empty());
    // Long enough for the star to land: it sends the one refresh, gives both locks back and leaves
    // the hit effect playing.
    engine.Seconds(1.2f);
    EXPECT_EQ(Sent(NotiName::UPDATE_STAR_BAR).size(), 1u);
    EXPECT_EQ(Locks(), 0);
    const engine::Canvas* hit = canvasOf("prefab_decorate_collect_vfx");
    ASSERT_NE(hit, nullptr) << "the hit effect plays at the counter";
    EXPECT_EQ(hit->sortingLayerName, "Normal");
    EXPECT_EQ(hit->sortingOrder, above);
}

TEST_F(HomeScreenTest, FlightsWithoutAHomePageOrCutShortLeaveNothingPendingOrLocked) {
    // The background is opened by itself behind the win window, so there is no counter on a home
    // page that a flight could aim for.
    UIManager::Instance()
        .OpenUIWindow(std::string(MainBgView::CLASS_NAME), false, false)
        ->Refresh({std::string(WIN)});
    User().AddCoinsToPool(7);
    sent.clear();
    GameFacade::Instance().SendNotification(NotiName::START_BONUS_GOLD_FLY, glm::vec3(0.0f));
    GameFacade::Instance().SendNotification(NotiName::START_FLY_WIN_STAR, glm::vec3(0.0f));
    // With no target the coins are credited at once, within the notification, and do not stay in
    // the pool.
    EXPECT_EQ(User().CoinInPool(), 0) << "no home page was ever made: nothing to fly to";
    // The star's refresh is sent as if it had landed, so whoever waits for the new count still
    // gets it.
    EXPECT_EQ(Sent(NotiName::UPDATE_STAR_BAR).size(), 1u);
    EXPECT_EQ(Locks(), 0);

    // A flight the background's closing cuts short: its coins are the balance's, its lock given back.
    UIManager::Instance().CloseUIWindow<MainBgView>(false);
    Home();
    engine.Seconds(0.5f);
    User().AddCoinsToPool(7);
    // With the page open a real flight starts this time, and its lock shows that it is under way.
    GameFacade::Instance().SendNotification(NotiName::START_BONUS_GOLD_FLY, glm::vec3(0.0f));
    EXPECT_EQ(Locks(), 1);
    UIManager::Instance().CloseUIWindow<MainBgView>(false);
    // The cut flight's remaining time passes; a late landing would show here as a pool or lock
    // count other than 0.
    engine.Seconds(1.0f);
    EXPECT_EQ(User().CoinInPool(), 0);
    EXPECT_EQ(Locks(), 0);
}

} // namespace
