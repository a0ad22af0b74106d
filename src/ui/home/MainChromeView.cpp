/*
 * Runs the home tab bar: it keeps the current tab type, animates the tabs when it changes and
 * swaps the page window that belongs to it. A refresh resets the tabs and opens a first page;
 * after that each tap reaches OnSelect through the callback handed to the tabs. PageOf names the
 * page to open for a type, and PagesClosedOnLeaving names the ones to close when it is left.
 * Badges are computed from the feature proxies at the end of a refresh.
 */
#include "ui/home/MainChromeView.h"

#include "features/daily/DailyChallengeProxy.h"
#include "features/events/CollectionCardProxy.h"
#include "features/races/LeaderboardProxy.h"
#include "shell/UnlockHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/home/MainChromeTab.h"
#include "ui/home/page/HomeWindows.h"

namespace merrowin {
namespace {

constexpr const char* HOME_PAGE = "Vantorel.UI.HomePageUI";
constexpr const char* SHOP_PAGE = "Vantorel.UI.ShopView";
constexpr const char* LEADERBOARD_PAGE = "Vantorel.UI.UILeaderboardView";
constexpr const char* LEADERBOARD_LOCK_PAGE = "Vantorel.UI.UILeaderboardLockView";
constexpr const char* DAILY_PAGE = "Vantorel.UI.UIDailyChallengeView";
constexpr const char* DAILY_LOCK_PAGE = "Vantorel.UI.UIDailyChallengeLockView";
constexpr const char* COLLECTION_PAGE = "Vantorel.UI.UICollectionCardView";

} // namespace

void MainChromeView::OnBind() {
    uiRoot = &Child("uiRoot");
    // Adds the tab component to an existing child and binds it under the view's prefab path plus
    // "#" and the child path, which tells the five tabs apart.
    const auto tab = [this](const char* path) {
        MainChromeTab& view = Child(path).AddComponent<MainChromeTab>();
        view.Bind(PrefabPath() + "#" + path);
        return &view;
    };
    shopTab = tab("uiRoot/bar/tabs/shopTab");
    homeTab = tab("uiRoot/bar/tabs/homeTab");
    leaderboardTab = tab("uiRoot/bar/tabs/leaderboardTab");
    dailyChallengeTab = tab("uiRoot/bar/tabs/dailyChallengeTab");
    collectionCardTab = tab("uiRoot/bar/tabs/collectionCardTab");
}

MainChromeTab* MainChromeView::TabOf(ChromeType type) const {
    switch (type) {
    case ChromeType::Shop:
        return shopTab.Get();
    case ChromeType::Home:
        return homeTab.Get();
    case ChromeType::Leaderboard:
        return leaderboardTab.Get();
    case ChromeType::DailyChallenge:
        return dailyChallengeTab.Get();
    case ChromeType::CollectionCard:
        return collectionCardTab.Get();
    }
    return nullptr;
}

void MainChromeView::OnRefresh(const std::vector<std::any>& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null on another type instead of throwing, so a refresh
    // with a wrong first argument changes nothing.
    const auto* asked = std::any_cast<ChromeType>(&args.front());
    if (!asked) return;
    const ChromeType t = *asked;
    mShownTab = t;
    // The old tab has to be fetched before mCurrentType is overwritten on the next line.
    if (MainChromeTab* old = GetCurrentTab(); old && t != mCurrentType) old->DoNormalAnimation();
    mCurrentType = t;
    // Captures this raw; the tabs that store the callback sit under this view's own object.
    const auto select = [this](ChromeType chrome) { OnSelect(chrome); };
    for (ChromeType type : {ChromeType::Shop, ChromeType::Leaderboard, ChromeType::DailyChallenge,
                            ChromeType::CollectionCard, ChromeType::Home})
        if (MainChromeTab* each = TabOf(type))
            each->Init(type, type == ChromeType::Home, IsUnlocked(type), select);
    DailyChallengeProxy* daily = DailyChallengeProxy::Instance();
    if (daily && daily->startLevel) {
        // Back from a challenge level: to its calendar.
        if (MainChromeTab* home = homeTab.Get()) home->SetToNormal(true);
        if (MainChromeTab* challenge = dailyChallengeTab.Get()) challenge->SetToSelect(true);
        // The flag works once: cleared here, it lets the next refresh open the home page.
        daily->startLevel = false;
        OnSelect(ChromeType::DailyChallenge);
    } else {
        OpenHomeChromePage(HOME_PAGE);
    }
    ShowRedPoint();
}

// A tap on the current tab returns at once, so its page is not closed and reopened. From Home to
// Shop, the home tab narrows and the home page closes, then mCurrentType becomes Shop, its tab
// widens and the shop page opens. The closing half must run before the assignment, because it
// looks up the pages by the old type.
void MainChromeView::OnSelect(ChromeType chromeType) {
    if (chromeType == mCurrentType) return;
    if (MainChromeTab* current = GetCurrentTab()) {
        current->DoNormalAnimation();
        UIManager& ui = UIManager::Instance();
        for (const std::string& page : PagesClosedOnLeaving(mCurrentType))
            ui.CloseUIWindow(page, false);
    }
    mCurrentType = chromeType;
    if (MainChromeTab* next = GetCurrentTab()) next->DoSelectAnimation();
    OpenChromeUI();
}

std::string MainChromeView::PageOf(ChromeType type) {
    switch (type) {
    case ChromeType::Shop:
        return SHOP_PAGE;
    case ChromeType::Home:
        return HOME_PAGE;
    case ChromeType::Leaderboard:
        return LEADERBOARD_PAGE;
    case ChromeType::DailyChallenge:
        // The unlock state is read on each call, so the choice between the calendar and the lock
        // page is made when the tab is opened.
        return UnlockHelper::IsDailyChallengeUnlocked() ? DAILY_PAGE : DAILY_LOCK_PAGE;
    case ChromeType::CollectionCard:
        return COLLECTION_PAGE;
    }
    return {};
}

// Daily challenge lists both of its pages because the unlock state may change while one is open;
// asking PageOf again could then name the other one.
std::vector<std::string> MainChromeView::PagesClosedOnLeaving(ChromeType type) {
    switch (type) {
    case ChromeType::Shop:
        return {SHOP_PAGE};
    case ChromeType::Home:
        return {HOME_PAGE};
    case ChromeType::Leaderboard:
        return {LEADERBOARD_PAGE, LEADERBOARD_LOCK_PAGE};
    case ChromeType::DailyChallenge:
        return {DAILY_PAGE, DAILY_LOCK_PAGE};
    case ChromeType::CollectionCard:
        return {COLLECTION_PAGE};
    }
    return {};
}

void MainChromeView::OpenChromeUI() {
    const std::string page = PageOf(mCurrentType);
    // PageOf gives an empty name for a type outside its cases, and then nothing is opened.
    if (!page.empty()) OpenHomeChromePage(page);
}

// Shop and home never get a badge here. For the other three a missing proxy counts as nothing to
// show, so the badge is hidden. OnSelect does not call this, so switching tabs leaves the badges
// as they were.
void MainChromeView::ShowRedPoint() {
    if (MainChromeTab* shop = shopTab.Get()) shop->ShowRedPoint(false);
    if (MainChromeTab* home = homeTab.Get()) home->ShowRedPoint(false);
    const LeaderboardProxy* leaderboard = LeaderboardProxy::Instance();
    if (MainChromeTab* tab = leaderboardTab.Get())
        tab->ShowRedPoint(leaderboard && leaderboard->IsNeedSettlement());
    const DailyChallengeProxy* daily = DailyChallengeProxy::Instance();
    if (MainChromeTab* tab = dailyChallengeTab.Get()) tab->ShowRedPoint(daily && daily->IsHaveFreeLevel());
    const CollectionCardProxy* collection = CollectionCardProxy::Instance();
    if (MainChromeTab* tab = collectionCardTab.Get())
        tab->ShowRedPoint(collection && collection->IsHaveNewCard());
}

} // namespace merrowin
