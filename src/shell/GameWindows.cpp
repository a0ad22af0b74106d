// The game's composition of windows: every window class with the asset path of its template, and every
// window mediator. A window joins the game here, in one place.
#include "engine/ui/Text.h"
#include "features/daily/DailyChallengeGallery.h"
#include "features/daily/DayLoginView.h"
#include "features/daily/EveryDayRvProxy.h"
#include "features/daily/EveryDayRvView.h"
#include "features/daily/PassGallery.h"
#include "features/daily/PassNewBuyView.h"
#include "features/daily/PassNewMainView.h"
#include "features/daily/UIDailyChallengeLevelInfoView.h"
#include "features/daily/UIDailyChallengeSideViews.h"
#include "features/daily/UIDailyChallengeView.h"
#include "features/daily/WatchRvView.h"
#include "features/daily/WelcomeBack.h"
#include "features/daily/WheelView.h"
#include "features/events/CollectionCardGallery.h"
#include "features/events/EventWindowsGallery.h"
#include "features/events/FlowerCrazeView.h"
#include "features/events/HiddenTreasureBuy.h"
#include "features/events/HiddenTreasureView.h"
#include "features/events/JungleAdventureView.h"
#include "features/events/SpaceTreasureView.h"
#include "features/events/TaskLadderWindows.h"
#include "features/events/UICollectionCardDetailView.h"
#include "features/events/UICollectionCardPackView.h"
#include "features/events/UICollectionCardRewardViews.h"
#include "features/events/UICollectionCardStarsView.h"
#include "features/events/UICollectionCardView.h"
#include "features/events/UIRiseUpView.h"
#include "features/events/WinStreakGallery.h"
#include "features/events/WinStreakView.h"
#include "features/events/WinningStreakBonus.h"
#include "features/events/WinningStreakRestore.h"
#include "features/races/BalloonRaceGallery.h"
#include "features/races/LevelRaceGallery.h"
#include "features/races/SuperMoverView.h"
#include "features/races/TempleGoldGallery.h"
#include "features/races/TrophyRushGallery.h"
#include "features/races/TrophyRushView.h"
#include "features/races/UIBalloonRaceSignupView.h"
#include "features/races/UIBalloonRaceView.h"
#include "features/races/UILeaderboardView.h"
#include "features/races/UILevelRaceView.h"
#include "features/races/UITempleGoldSideViews.h"
#include "framework/EventManager.h"
#include "framework/TimeTool.h"
#include "gameplay/FreeParkLimit.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "gameplay/LevelLoseParam.h"
#include "services/GDPRView.h"
#include "services/RateUsView.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/GameProxy.h"
#include "shell/ItemType.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/BonanazaGiftView.h"
#include "shop/CommonPurchasedView.h"
#include "shop/EndlessSaleView.h"
#include "shop/FestivalSaleView.h"
#include "shop/GiftPickOneView.h"
#include "shop/GiftRemoveAdsView.h"
#include "shop/LimitGiftView.h"
#include "shop/NoAdsViewUI.h"
#include "shop/OfferGallery.h"
#include "shop/OnePlusOneView.h"
#include "shop/PiggyBankView.h"
#include "shop/PowerInfoView.h"
#include "shop/ShopView.h"
#include "shop/StoreSandboxSheet.h"
#include "shop/UIDailyOfferView.h"
#include "shop/UIPrivilegeView.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonTipsDialog.h"
#include "ui/framework/I18N.h"
#include "ui/framework/LoadingCircleView.h"
#include "ui/framework/LockViews.h"
#include "ui/framework/ScreenTransitionCircle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowRegistry.h"
#include "ui/framework/WaitLoadingView.h"
#include "ui/home/DecorateGallery.h"
#include "ui/home/DecorateGetMoreStars.h"
#include "ui/home/DecoratePopups.h"
#include "ui/home/DecorateSuitListView.h"
#include "ui/home/DecorateUIView.h"
#include "ui/home/ExitGameView.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/MainChromeViewMediator.h"
#include "ui/home/MenuView.h"
#include "ui/home/ProfileView.h"
#include "ui/home/SettingViewUI.h"
#include "ui/home/page/HomePageUI.h"
#include "ui/home/page/HomePageUIMediator.h"
#include "ui/home/page/MainBgView.h"
#include "ui/home/page/MainBgViewMediator.h"
#include "ui/level/GameItemExpansionUseView.h"
#include "ui/level/GameLose2View.h"
#include "ui/level/GameLoseCarouselPages.h"
#include "ui/level/GameLoseUI.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GameViewPorvantaUIMediator.h"
#include "ui/level/GameWinBannerView.h"
#include "ui/level/GameWinBonusUI.h"
#include "ui/level/GameWinDecorateUI.h"
#include "ui/level/GameWinPorvantaUI.h"
#include "ui/level/GameWinPorvantaUIMediator.h"
#include "ui/level/GuideInfoView.h"
#include "ui/level/GuideItemView.h"
#include "ui/level/PauseViewUI.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace merrowin {
namespace {

// Where a window's template lives while its own layout is not written yet.
std::string WindowPath(const char* name) {
    return std::string("Assets/Game/GameRes/Prefabs/UI/Windows/") + name + ".prefab";
}

// The level after the player's: the next level of a win the gallery shows over the player's level.
int32_t NextLevel() {
    return RegisteredProxy<UserProxy>().CurLevel() + 1;
}

// The lose screens' carousel pages the gallery was asked for by template name. A race's page shows
// its race played first, to {"race": the race window's gallery args}.
std::vector<LoseCarousel::Page> GalleryCarousel(const nlohmann::json& args) {
    const nlohmann::json race = args.value("race", nlohmann::json::object());
    if (!race.is_object())
        throw std::invalid_argument("\"race\" must be an object: the race window's gallery args");
    std::vector<LoseCarousel::Page> pages;
    for (const auto& name : args.at("carousel")) {
        const std::string page = name.get<std::string>();
        if (page == GameLoseBalloonRaceWarning::TEMPLATE)
            BalloonRaceGallery::PlaySeason(race);
        else if (page == GameLoseLevelRaceWarning::TEMPLATE)
            LevelRaceGallery::PlayRace(race);
        pages.push_back(PageByName(page, args.value("revive", true)));
    }
    return pages;
}

// Free extra slots for the level behind the window up to the most it takes (one more would be
// refused with a toast).
void FillLevelSlots() {
    const GamePlayVehicle* level = GameManager::Instance().CurrentGamePlay();
    if (!level) return;
    const int32_t most = MaxFreeParkCount(level->IsVip());
    for (int32_t before = -1; level->FreeParkCount() < most && level->FreeParkCount() != before;) {
        before = level->FreeParkCount();
        EventManager::Send(GamePlayEvent::Expansion{false, false, true});
    }
}

} // namespace

void RegisterGameWindows(UIWindowRegistry& registry) {
    registry.Add<CommonTipsDialog>(
        CommonTipsDialog::CLASS_NAME, CommonTipsDialog::PREFAB_PATH,
        [](engine::UIView& view, const nlohmann::json& args) {
            static_cast<CommonTipsDialog&>(view).Refresh(
                {CommonTipsVo{args.value("title", std::string()), args.value("content", std::string()), {}}});
        });
    registry.AddMediator<CommonTipsDialogMediator, CommonTipsDialog>("Vantorel.UI.CommonTipsDialogMediator");

    // Home screen: the tab bar, the home page and the background behind it and the win windows.
    // Gallery: the bar on {"tab": 0..4} (default Home); the home page for {"level": N} with its bar.
    registry.Add<MainChromeView>(MainChromeView::CLASS_NAME, MainChromeView::PREFAB_PATH,
                                 [](engine::UIView& view, const nlohmann::json& args) {
                                     auto& bar = static_cast<MainChromeView&>(view);
                                     bar.Refresh({ChromeType::Home});
                                     bar.OnSelect(static_cast<ChromeType>(std::clamp(args.value("tab", 1), 0, 4)));
                                 });
    registry.AddMediator<MainChromeViewMediator, MainChromeView>("Vantorel.UI.MainChromeViewMediator");
    registry.Add<HomePageUI>(HomePageUI::CLASS_NAME, HomePageUI::PREFAB_PATH,
                             [](engine::UIView&, const nlohmann::json& args) {
                                 if (args.contains("level"))
                                     RegisteredProxy<UserProxy>().SetCurLevel(std::max(1, args.value("level", 1)));
                                 // {"boxCoins": n}: the win box's n coins fly in after the slide.
                                 if (args.contains("boxCoins"))
                                     RegisteredProxy<UserProxy>().winFlyCoins = {3, 1, args.value("boxCoins", 0)};
                                 if (MainChromeView* bar = UIManager::Instance().OpenUIWindow<MainChromeView>({}, false))
                                     bar->Refresh({ChromeType::Home});
                             });
    registry.AddMediator<HomePageUIMediator, HomePageUI>("Vantorel.UI.HomePageUIMediator");
    registry.Add<MainBgView>(MainBgView::CLASS_NAME, MainBgView::PREFAB_PATH);
    registry.AddMediator<MainBgViewMediator, MainBgView>("Vantorel.UI.MainBgViewMediator");
    // The level screen (HUD) and the windows it and its counters open.
    // Gallery: {"loseBanner": 0 or 1} plays a lose banner, {"counters": true} raises the counters,
    // {"level": N} shows main level N (the gallery's player has come that far).
    registry.Add<GameViewPorvantaUI>("Vantorel.UI.GameViewPorvantaUI", WindowPath("GameViewPorvantaUI"),
                                     [](engine::UIView&, const nlohmann::json& args) {
                                         GameFacade& facade = GameFacade::Instance();
                                         if (args.contains("loseBanner"))
                                             facade.SendNotification(
                                                 NotiName::SHOW_LOSE_BANNER,
                                                 static_cast<LevelLoseType>(args.value("loseBanner", 0)));
                                         if (args.value("counters", false))
                                             facade.SendNotification(NotiName::HIGH_RENDER_COIN_BAR);
                                     });
    registry.AddMediator<GameViewPorvantaUIMediator, GameViewPorvantaUI>(
        "Vantorel.UI.GameViewPorvantaUIMediator");
    // The challenge level's feature list; the gallery shows the chosen day {"date": yyyymmdd}.
    registry.Add<UIDailyChallengeLevelInfoView>(UIDailyChallengeLevelInfoView::CLASS_NAME,
                                                UIDailyChallengeLevelInfoView::PREFAB_PATH,
                                                DailyChallengeGallery::ShowLevelInfo);
    registry.AddMediator<UIDailyChallengeLevelInfoViewMediator, UIDailyChallengeLevelInfoView>(
        "Vantorel.UI.UIDailyChallengeLevelInfoViewMediator");
    // The hidden-treasure dig with its hoe and help windows. Gallery: the dig on {"map": id, "hoes": n,
    // "dug": [block ids]}.
    registry.Add<HiddenTreasureView>(HiddenTreasureView::CLASS_NAME, HiddenTreasureView::PREFAB_PATH,
                                     EventWindowsGallery::ShowDig);
    registry.AddMediator<HiddenTreasureViewMediator, HiddenTreasureView>("Vantorel.UI.HiddenTreasureViewMediator");
    registry.Add<HiddenTreasureBuy>(HiddenTreasureBuy::CLASS_NAME, HiddenTreasureBuy::PREFAB_PATH);
    registry.Add<HiddenTreasureHelp>(HiddenTreasureHelp::CLASS_NAME, HiddenTreasureHelp::PREFAB_PATH);
    // The flower-craze chain. Gallery: {"task": current task, "score": n, "take": true}.
    registry.Add<FlowerCrazeView>(FlowerCrazeView::CLASS_NAME, FlowerCrazeView::PREFAB_PATH,
                                  EventWindowsGallery::ShowFlowerCraze);
    registry.AddMediator<FlowerCrazeViewMediator, FlowerCrazeView>("Vantorel.UI.FlowerCrazeViewMediator");
    // The jungle adventure. Gallery: the lake on {"stage": 0..2, "wins": n, "shown": n, "lost": true},
    // the sign-up on {"stage": 0..2}.
    registry.Add<JungleAdventureSignUpView>(JungleAdventureSignUpView::CLASS_NAME,
                                            JungleAdventureSignUpView::PREFAB_PATH,
                                            EventWindowsGallery::ShowJungleSignUp);
    registry.AddMediator<JungleAdventureSignUpViewMediator, JungleAdventureSignUpView>(
        "Vantorel.UI.JungleAdventureSignUpViewMediator");
    registry.Add<JungleAdventureView>(JungleAdventureView::CLASS_NAME, JungleAdventureView::PREFAB_PATH,
                                      EventWindowsGallery::ShowJungle);
    registry.AddMediator<JungleAdventureViewMediator, JungleAdventureView>("Vantorel.UI.JungleAdventureViewMediator");
    registry.Add<JungleAdventureRewardView>(JungleAdventureRewardView::CLASS_NAME,
                                            JungleAdventureRewardView::PREFAB_PATH);
    registry.AddMediator<JungleAdventureRewardViewMediator, JungleAdventureRewardView>(
        "Vantorel.UI.JungleAdventureRewardViewMediator");
    registry.Add<JungleAdventureHelpView>(JungleAdventureHelpView::CLASS_NAME, JungleAdventureHelpView::PREFAB_PATH);
    registry.AddMediator<JungleAdventureHelpViewMediator, JungleAdventureHelpView>(
        "Vantorel.UI.JungleAdventureHelpViewMediator");

    // The win window. The gallery shows the content of a win whose next level is {"level": 5} (by
    // default the one after the player's, whose level stands behind it), the
    // box taking its step after {"boxSteps": 1} steps; {"logo": true} shows the logo instead, {"spin":
    // true} the coin spin of a hard level.
    registry.Add<GameWinPorvantaUI>(GameWinPorvantaUI::CLASS_NAME, GameWinPorvantaUI::PREFAB_PATH,
                                    [](engine::UIView& view, const nlohmann::json& args) {
                                        if (args.value("logo", false)) return;
                                        UserProxy& user = RegisteredProxy<UserProxy>();
                                        user.SetCurLevel(std::max(1, args.value("level", NextLevel())));
                                        user.GetUserData().levelWinReward =
                                            std::max(0, args.value("boxSteps", 1));
                                        auto& window = static_cast<GameWinPorvantaUI&>(view);
                                        window.OnDoubleTap();
                                        if (args.value("spin", false))
                                            window.ShowOffer(GameWinPorvantaUI::Offer::Spin);
                                    });
    registry.AddMediator<GameWinPorvantaUIMediator, GameWinPorvantaUI>(
        "Vantorel.UI.GameWinPorvantaUIMediator");
    // Pause window of a level, opened by the HUD's settings button and the back key.
    registry.Add<PauseViewUI>(PauseViewUI::CLASS_NAME, PauseViewUI::PREFAB_PATH);
    registry.AddMediator<PauseViewUIMediator, PauseViewUI>("Vantorel.UI.PauseViewUIMediator");
    // The win banner. The gallery shows it grown in, as it holds.
    registry.Add<GameWinBannerView>(GameWinBannerView::CLASS_NAME, GameWinBannerView::PREFAB_PATH,
                                    [](engine::UIView& view, const nlohmann::json&) {
                                        static_cast<GameWinBannerView&>(view).ShowHeld();
                                    });
    registry.AddMediator<GameWinBannerViewMediator, GameWinBannerView>(
        "Vantorel.UI.GameWinBannerViewMediator");
    // The bonus and decoration win windows. The gallery shows their content for a next level of
    // {"level": 5} (by default the one after the player's; the logo is skipped); the bonus window with
    // {"coins": 120} collected.
    registry.Add<GameWinBonusUI>(GameWinBonusUI::CLASS_NAME, GameWinBonusUI::PREFAB_PATH,
                                 [](engine::UIView& view, const nlohmann::json& args) {
                                     auto& window = static_cast<GameWinBonusUI&>(view);
                                     RegisteredProxy<UserProxy>().SetCurLevel(
                                         std::max(1, args.value("level", NextLevel())));
                                     window.mLogoObj->SetActive(false);
                                     window.fireWorksRoot->SetActive(false);
                                     window.HandleLogic();
                                     if (engine::TextGraphic* gold = window.txtBonusGold.Get())
                                         gold->SetText("x" + std::to_string(args.value("coins", 120)));
                                 });
    registry.AddMediator<GameWinBonusUIMediator, GameWinBonusUI>("Vantorel.UI.GameWinBonusUIMediator");
    registry.Add<GameWinDecorateUI>(GameWinDecorateUI::CLASS_NAME, GameWinDecorateUI::PREFAB_PATH,
                                    [](engine::UIView& view, const nlohmann::json& args) {
                                        RegisteredProxy<UserProxy>().SetCurLevel(
                                            std::max(1, args.value("level", NextLevel())));
                                        auto& window = static_cast<GameWinDecorateUI&>(view);
                                        window.mLogoObj->SetActive(false);
                                        window.fireWorksRoot->SetActive(false);
                                        window.HandleLogic();
                                    });
    registry.AddMediator<GameWinDecorateUIMediator, GameWinDecorateUI>(
        "Vantorel.UI.GameWinDecorateUIMediator");
    // Tutorial text panel. Gallery: {"id": guide id (default 9), "standard": bool (default false),
    // "key": text key (default the hidden-car guide's)}.
    registry.Add<GuideInfoView>(GuideInfoView::CLASS_NAME, GuideInfoView::PREFAB_PATH,
                                [](engine::UIView& view, const nlohmann::json& given) {
                                    const nlohmann::json args = given.is_object() ? given : nlohmann::json::object();
                                    const int32_t id = args.value("id", 9);
                                    const std::string key = args.value("key", std::string("UI_GUIDE_FEATURE_BLACKCAR"));
                                    static_cast<GuideInfoView&>(view).Refresh(
                                        {NewGuideInfo(id, args.value("standard", false), I18N::T(key))});
                                });
    registry.AddMediator<GuideInfoViewMediator, GuideInfoView>("Vantorel.UI.GuideInfoViewMediator");
    // Booster introduction pop-up. Gallery: {"id": 15..18} (default 15).
    registry.Add<GuideItemView>(GuideItemView::CLASS_NAME, GuideItemView::PREFAB_PATH,
                                [](engine::UIView& view, const nlohmann::json& args) {
                                    const int32_t id = args.is_object() ? args.value("id", 15) : 15;
                                    static_cast<GuideItemView&>(view).Refresh({id});
                                });
    registry.AddMediator<GuideItemViewMediator, GuideItemView>("Vantorel.UI.GuideItemViewMediator");
    // Extra-spot window of a locked platform slot; the gallery shows the player's layout.
    registry.Add<GameItemExpansionUseView>(GameItemExpansionUseView::CLASS_NAME,
                                           GameItemExpansionUseView::PREFAB_PATH);
    registry.AddMediator<GameItemExpansionUseViewMediator, GameItemExpansionUseView>(
        "Vantorel.UI.GameItemExpansionUseViewMediator");

    // Lose window and level-failed screen. Gallery: {"loseType": 0|1|2} a loss (default a normal one),
    // {"pause": "replay"|"leave"} the pause window's question, {"freeRevive": false} the paid offers
    // where a new player would see the free one, {"slotsFull": true} the level behind with all the
    // slots a revive could add, {"freeHearts": true}, {"page": 7..11} a warning page after it; both:
    // {"carousel": ["bundle_2", "winstreak_warning", ...], "carouselPage": n, "revive": false} those
    // carousel pages, turned to page n; a race's page with {"race": {"wins": n, "robots": [n, ...]}}.
    registry.Add<GameLoseUI>(GameLoseUI::CLASS_NAME, GameLoseUI::PREFAB_PATH,
                             [](engine::UIView& view, const nlohmann::json& args) {
                                 auto& window = static_cast<GameLoseUI&>(view);
                                 if (args.value("freeHearts", false))
                                     if (UserProxy* user = UserProxy::Instance())
                                         user->GetUserData().limitedItemAttr[ItemType::PowerLimit] =
                                             TimeTool::GetCurTimeStamp() + 1800;
                                 if (args.contains("pause") && args["pause"].is_string()) {
                                     window.Refresh({LevelPauseParam(args["pause"].get<std::string>())});
                                     return;
                                 }
                                 if (args.value("slotsFull", false)) FillLevelSlots();
                                 int loseType = args.value("loseType", 0);
                                 if (loseType < 0 || loseType > 2) loseType = 0;
                                 auto param = std::make_shared<GamePlayParam>();
                                 param->LevelId = args.value("level", 12);
                                 if (!args.value("freeRevive", true))
                                     if (UserProxy* user = UserProxy::Instance())
                                         user->GetUserData().firstFreeRevival = false;
                                 window.Refresh(
                                     {LevelLoseParam(static_cast<LevelLoseType>(loseType), param)});
                                 const int page = args.value("page", -1);
                                 if (page >= static_cast<int>(GameLosePage::ActivityTips) &&
                                     page <= static_cast<int>(GameLosePage::WinningStreakTips))
                                     window.ShowPageInPlace(static_cast<GameLosePage>(page));
                                 if (args.contains("carousel"))
                                     window.ShowCarousel(GalleryCarousel(args), args.value("carouselPage", 0));
                             });
    registry.AddMediator<GameLoseUIMediator, GameLoseUI>("Vantorel.UI.GameLoseUIMediator");
    registry.Add<GameLose2View>(GameLose2View::CLASS_NAME, GameLose2View::PREFAB_PATH,
                                [](engine::UIView& view, const nlohmann::json& args) {
                                    auto& window = static_cast<GameLose2View&>(view);
                                    window.Refresh({std::shared_ptr<GamePlayParam>()});
                                    if (args.contains("carousel"))
                                        window.ShowCarousel(GalleryCarousel(args),
                                                            args.value("carouselPage", 0));
                                });
    registry.AddMediator<GameLose2ViewMediator, GameLose2View>("Vantorel.UI.GameLose2ViewMediator");

    // Shared reward window: the gallery shows {"items": [[id, count], ...], "pos", "double", "extra",
    // "extraInfo", "vip"}, by default coins and two boosters.
    registry.Add<ChapRewardUI>(
        ChapRewardUI::CLASS_NAME, ChapRewardUI::PREFAB_PATH,
        [](engine::UIView& view, const nlohmann::json& args) {
            const ItemList sample{{1, 250}, {2, 3}, {4, 2}};
            ItemList items = sample;
            if (args.contains("items") && args["items"].is_array()) try {
                    items = args["items"].get<ItemList>();
                } catch (const nlohmann::json::exception&) {
                    items = sample;
                }
            RewardDataWrapper data(items, args.value("double", false));
            data.isHaveExtra = args.value("extra", false);
            data.extraInfo = args.value("extraInfo", std::string());
            data.showVipFlag = args.value("vip", false);
            static_cast<ChapRewardUI&>(view).Refresh({data, args.value("pos", std::string("gallery"))});
        });
    registry.AddMediator<ChapRewardUIMediator, ChapRewardUI>("Vantorel.UI.ChapRewardUIMediator");

    // Daily videos: the video meter, the free-coins offer and the welcome-back greeting. Gallery:
    // {"watched": n} videos already on the meter of a day's offer with {"hoursLeft": h} to go.
    registry.Add<EveryDayRvView>(EveryDayRvView::CLASS_NAME, EveryDayRvView::PREFAB_PATH,
                                 [](engine::UIView& view, const nlohmann::json& args) {
                                     EveryDayRvProxy* meter = EveryDayRvProxy::Instance();
                                     if (!meter) return;
                                     const int64_t hours = std::max(1, args.value("hoursLeft", 5));
                                     meter->StartOffer(TimeTool::GetTodayKey(),
                                                       TimeTool::GetCurTimeStamp() + hours * 3600 - 1);
                                     for (int i = std::max(0, args.value("watched", 0)); i > 0; --i)
                                         meter->RecordWatched();
                                     auto& window = static_cast<EveryDayRvView&>(view);
                                     window.UpdateTimer();
                                     window.UpdateProgress();
                                     window.UpdateRewardsShow();
                                     window.UpdateRvState();
                                 });
    registry.AddMediator<EveryDayRvViewMediator, EveryDayRvView>("Vantorel.UI.EveryDayRvViewMediator");
    registry.Add<WatchRvView>(WatchRvView::CLASS_NAME, WatchRvView::PREFAB_PATH);
    registry.AddMediator<WatchRvViewMediator, WatchRvView>("Vantorel.UI.WatchRvViewMediator");
    registry.Add<WelcomeBack>(WelcomeBack::CLASS_NAME, WelcomeBack::PREFAB_PATH);
    registry.AddMediator<WelcomeBackMediator, WelcomeBack>("Vantorel.UI.WelcomeBackMediator");

    // Loading, wait, lock and transition windows.
    // Opened by the pop-up queue at levels 5 and above 20.
    registry.Add<RateUsView>(RateUsView::CLASS_NAME, RateUsView::PREFAB_PATH);
    registry.AddMediator<RateUsViewMediator, RateUsView>("Vantorel.UI.RateUsViewMediator");
    // Nothing opens it at present; the gallery shows it.
    registry.Add<GDPRView>(GDPRView::CLASS_NAME, GDPRView::PREFAB_PATH);
    registry.AddMediator<GDPRViewMediator, GDPRView>("Vantorel.UI.GDPRViewMediator");

    registry.Add<WaitLoadingView>(WaitLoadingView::CLASS_NAME, WaitLoadingView::PREFAB_PATH);
    registry.AddMediator<WaitLoadingViewMediator, WaitLoadingView>("Vantorel.UI.WaitLoadingViewMediator");
    registry.Add<LoadingCircleView>(LoadingCircleView::CLASS_NAME, LoadingCircleView::PREFAB_PATH);
    registry.AddMediator<LoadingCircleViewMediator, LoadingCircleView>(
        "Vantorel.UI.LoadingCircleViewMediator");
    registry.Add<LockBalloonRiseView>(LockBalloonRiseView::CLASS_NAME, LockBalloonRiseView::PREFAB_PATH);
    registry.AddMediator<LockViewMediatorOf<LockBalloonRiseView>, LockBalloonRiseView>(
        "Vantorel.UI.LockBalloonRiseViewMediator");
    registry.Add<LockKeyChallengeView>(LockKeyChallengeView::CLASS_NAME, LockKeyChallengeView::PREFAB_PATH);
    registry.AddMediator<LockViewMediatorOf<LockKeyChallengeView>, LockKeyChallengeView>(
        "Vantorel.UI.LockKeyChallengeViewMediator");
    registry.Add<LockRiseUpView>(LockRiseUpView::CLASS_NAME, LockRiseUpView::PREFAB_PATH);
    registry.AddMediator<LockViewMediatorOf<LockRiseUpView>, LockRiseUpView>(
        "Vantorel.UI.LockRiseUpViewMediator");
    registry.Add<LockWinStreakView>(LockWinStreakView::CLASS_NAME, LockWinStreakView::PREFAB_PATH);
    registry.AddMediator<LockViewMediatorOf<LockWinStreakView>, LockWinStreakView>(
        "Vantorel.UI.LockWinStreakViewMediator");
    // The gallery shows the iris half closed: {"radius": 0.5}.
    registry.Add<ScreenTransitionCircle>(
        ScreenTransitionCircle::CLASS_NAME, ScreenTransitionCircle::PREFAB_PATH,
        [](engine::UIView& view, const nlohmann::json& args) {
            static_cast<ScreenTransitionCircle&>(view).SetInputRadius(args.value("radius", 0.5f));
        });
    registry.AddMediator<ScreenTransitionCircleMediator, ScreenTransitionCircle>(
        "Vantorel.UI.ScreenTransitionCircleMediator");
    registry.Add<ScreenTransitionUI>(ScreenTransitionUI::CLASS_NAME, ScreenTransitionUI::PREFAB_PATH);
    registry.AddMediator<ScreenTransitionUIMediator, ScreenTransitionUI>(
        "Vantorel.UI.ScreenTransitionUIMediator");

    // Shop: the shop window ({"scroll": 0..1}), the purchase notices ({"shopId": N}), and the windows the
    // purchase routing opens or pays into.
    registry.Add<ShopView>(ShopView::CLASS_NAME, ShopView::PREFAB_PATH,
                           [](engine::UIView& view, const nlohmann::json& args) {
                               // After the list's first layout, which gives it its height.
                               auto& shop = static_cast<ShopView&>(view);
                               float scroll = args.value("scroll", 1.0f);
                               shop.Delay(0.1f, [&shop, scroll] { shop.SetScrollPosition(scroll); });
                           });
    registry.AddMediator<ShopViewMediator, ShopView>("Vantorel.UI.ShopViewMediator");
    registry.Add<CommonPurchasedView>(
        CommonPurchasedView::CLASS_NAME, CommonPurchasedView::PREFAB_PATH,
        [](engine::UIView& view, const nlohmann::json& args) {
            static_cast<CommonPurchasedView&>(view).Refresh({args.value("shopId", int32_t{1})});
        });
    registry.AddMediator<CommonPurchasedViewMediator, CommonPurchasedView>("Vantorel.UI.CommonPurchasedViewMediator");
    registry.Add<CommonPurchasedTimeOutView>(
        CommonPurchasedTimeOutView::CLASS_NAME, CommonPurchasedTimeOutView::PREFAB_PATH,
        [](engine::UIView& view, const nlohmann::json& args) {
            static_cast<CommonPurchasedTimeOutView&>(view).Refresh({args.value("shopId", int32_t{20})});
        });
    registry.AddMediator<CommonPurchasedTimeOutViewMediator, CommonPurchasedTimeOutView>(
        "Vantorel.UI.CommonPurchasedTimeOutViewMediator");
    // The lucky wheel. Gallery: {"tickets": n} spin tickets owned, {"page": "super"} slides to the super
    // page, {"won": i} shows slot i of the normal disc as a spin's winner (its highlight and effect).
    registry.Add<WheelView>(
        WheelView::CLASS_NAME, WindowPath("WheelView"), [](engine::UIView& view, const nlohmann::json& args) {
            auto& wheel = static_cast<WheelView&>(view);
            if (UserProxy* user = UserProxy::Instance(); user && args.contains("tickets")) {
                const int32_t want = std::max(0, args.value("tickets", 0));
                const int32_t have = user->GetItemCount(ConstDefine::ItemId::Spin);
                if (want > have) user->AddItem(ConstDefine::ItemId::Spin, want - have);
                wheel.UpdateButtonState();
            }
            if (args.value("page", std::string()) == "super") wheel.SwitchSuperWheel();
            if (const int won = args.value("won", -1); won >= 0 && won < WheelView::SLOTS)
                if (WheelItem* slot = wheel.items[static_cast<std::size_t>(won)]) {
                    slot->SetRewardBgVisible(true);
                    slot->PlayRewardVfx();
                }
        });
    registry.AddMediator<WheelViewMediator, WheelView>("Vantorel.UI.WheelViewMediator");
    // Offers: the gift windows, the no-ads offer, the heart refill and the VIP privilege. The gallery runs
    // the offer's round for a player at {"level": 50}; the refill shows {"hearts": 2}.
    registry.Add<PowerInfoView>(PowerInfoView::CLASS_NAME, PowerInfoView::PREFAB_PATH, OfferGallery::ShowPowerInfo);
    registry.AddMediator<PowerInfoViewMediator, PowerInfoView>("Vantorel.UI.PowerInfoViewMediator");
    registry.Add<UIPrivilegeView>(UIPrivilegeView::CLASS_NAME, UIPrivilegeView::PREFAB_PATH);
    registry.AddMediator<UIPrivilegeViewMediator, UIPrivilegeView>("Vantorel.UI.UIPrivilegeViewMediator");
    registry.Add<NoAdsViewUI>(NoAdsViewUI::CLASS_NAME, NoAdsViewUI::PREFAB_PATH);
    registry.AddMediator<NoAdsViewUIMediator, NoAdsViewUI>("Vantorel.UI.NoAdsViewUIMediator");
    registry.Add<GiftRemoveAdsView>(GiftRemoveAdsView::CLASS_NAME, GiftRemoveAdsView::PREFAB_PATH,
                                    OfferGallery::ShowRemoveAdsGift);
    registry.AddMediator<GiftRemoveAdsViewMediator, GiftRemoveAdsView>("Vantorel.UI.GiftRemoveAdsViewMediator");
    registry.Add<GiftIceBreakNoAdsView>(GiftIceBreakNoAdsView::CLASS_NAME, GiftIceBreakNoAdsView::PREFAB_PATH,
                                        OfferGallery::ShowIceBreakGift);
    registry.AddMediator<GiftIceBreakNoAdsViewMediator, GiftIceBreakNoAdsView>(
        "Vantorel.UI.GiftIceBreakNoAdsViewMediator");
    registry.Add<BonanazaGiftView>(BonanazaGiftView::CLASS_NAME, BonanazaGiftView::PREFAB_PATH,
                                   OfferGallery::ShowBonanza);
    registry.AddMediator<BonanazaGiftViewMediator, BonanazaGiftView>("Vantorel.UI.BonanazaGiftViewMediator");
    registry.Add<OnePlusOneView>(OnePlusOneView::CLASS_NAME, OnePlusOneView::PREFAB_PATH, OfferGallery::ShowOnePlusOne);
    registry.AddMediator<OnePlusOneViewMediator, OnePlusOneView>("Vantorel.UI.OnePlusOneViewMediator");
    registry.Add<GiftPickOneView>(GiftPickOneView::CLASS_NAME, GiftPickOneView::PREFAB_PATH, OfferGallery::ShowPickOne);
    registry.AddMediator<GiftPickOneViewMediator, GiftPickOneView>("Vantorel.UI.GiftPickOneViewMediator");
    registry.Add<LimitGiftView>(LimitGiftView::CLASS_NAME, LimitGiftView::PREFAB_PATH, OfferGallery::ShowLimitGift);
    registry.AddMediator<LimitGiftViewMediator, LimitGiftView>("Vantorel.UI.LimitGiftViewMediator");
    // Offers: the piggy bank, the daily offer, the endless sale and the festival sale. With --args the
    // gallery shows the bank holding {"coins": 1800}, the daily offer with {"bought": [shop ids]}, the
    // festival window with row {"festival": 1} and the endless sale from step {"step": 1}.
    registry.Add<PiggyBankView>(PiggyBankView::CLASS_NAME, WindowPath("PiggyBankView"),
                                OfferGallery::ShowPiggyBank);
    registry.AddMediator<PiggyBankViewMediator, PiggyBankView>("Vantorel.UI.PiggyBankViewMediator");
    registry.Add<UIDailyOfferView>(UIDailyOfferView::CLASS_NAME, WindowPath("UIDailyOfferView"),
                                   OfferGallery::ShowDailyOffer);
    registry.AddMediator<UIDailyOfferViewMediator, UIDailyOfferView>("Vantorel.UI.UIDailyOfferViewMediator");
    registry.Add<EndlessSaleView>(EndlessSaleView::CLASS_NAME, WindowPath("EndlessSaleView"),
                                  OfferGallery::ShowEndlessSale);
    registry.AddMediator<EndlessSaleViewMediator, EndlessSaleView>("Vantorel.UI.EndlessSaleViewMediator");
    registry.Add<FestivalSaleView>(FestivalSaleView::CLASS_NAME, WindowPath("FestivalSaleView"),
                                   OfferGallery::ShowFestivalSale);
    registry.AddMediator<FestivalSaleViewMediator, FestivalSaleView>("Vantorel.UI.FestivalSaleViewMediator");
    // Sandbox store sheet and placeholder ad (the window game's stand-ins for the store and the ads).
    registry.Add<StoreSandboxSheet>(StoreSandboxSheet::CLASS_NAME, StoreSandboxSheet::PREFAB_PATH,
                                    [](engine::UIView& view, const nlohmann::json&) {
                                        static_cast<StoreSandboxSheet&>(view).Refresh(
                                            {platform::StoreProduct{"merrowin.coins_1", {"$1.99"}, {}}});
                                    });
    registry.AddMediator<StoreSandboxSheetMediator, StoreSandboxSheet>("Vantorel.UI.StoreSandboxSheetMediator");
    registry.Add<AdPlaceholderScreen>(AdPlaceholderScreen::CLASS_NAME, AdPlaceholderScreen::PREFAB_PATH,
                                      [](engine::UIView& view, const nlohmann::json&) {
                                          platform::AdInfo ad;
                                          ad.format = platform::AdFormat::Rewarded;
                                          static_cast<AdPlaceholderScreen&>(view).Refresh({ad});
                                      });
    registry.AddMediator<AdPlaceholderScreenMediator, AdPlaceholderScreen>(
        "Vantorel.UI.AdPlaceholderScreenMediator");

    // Balloon race: the race, sign-up, search and help windows. The gallery plays a season first:
    // {"wins": n, "robots": [n, ...], "stage": id, "won": true}.
    registry.Add<UIBalloonRaceView>(UIBalloonRaceView::CLASS_NAME, UIBalloonRaceView::PREFAB_PATH,
                                    BalloonRaceGallery::ShowRace);
    registry.AddMediator<UIBalloonRaceViewMediator, UIBalloonRaceView>("Vantorel.UI.UIBalloonRaceViewMediator");
    registry.Add<UIBalloonRaceSignupView>(UIBalloonRaceSignupView::CLASS_NAME, UIBalloonRaceSignupView::PREFAB_PATH,
                                          BalloonRaceGallery::ShowSignup);
    registry.AddMediator<UIBalloonRaceSignupViewMediator, UIBalloonRaceSignupView>(
        "Vantorel.UI.UIBalloonRaceSignupViewMediator");
    registry.Add<UIBalloonRaceLoading>(UIBalloonRaceLoading::CLASS_NAME, UIBalloonRaceLoading::PREFAB_PATH,
                                       RaceSearchGallery::Hold);
    registry.AddMediator<UIBalloonRaceLoadingMediator, UIBalloonRaceLoading>("Vantorel.UI.UIBalloonRaceLoadingMediator");
    registry.Add<UIBalloonRaceHelpView>(UIBalloonRaceHelpView::CLASS_NAME, UIBalloonRaceHelpView::PREFAB_PATH);
    registry.AddMediator<UIBalloonRaceHelpViewMediator, UIBalloonRaceHelpView>(
        "Vantorel.UI.UIBalloonRaceHelpViewMediator");

    // Level race: sign-up, search, race, well-done and help windows. The gallery plays the race first:
    // {"wins": n, "robots": [n, ...], "shown": true}; well-done: {"place": 1..3}.
    registry.Add<UILevelRaceSignUpView>(UILevelRaceSignUpView::CLASS_NAME, UILevelRaceSignUpView::PREFAB_PATH,
                                        LevelRaceGallery::ShowSignUp);
    registry.AddMediator<UILevelRaceSignUpViewMediator, UILevelRaceSignUpView>(
        "Vantorel.UI.UILevelRaceSignUpViewMediator");
    registry.Add<UILevelRaceLoadingView>(UILevelRaceLoadingView::CLASS_NAME, UILevelRaceLoadingView::PREFAB_PATH,
                                         RaceSearchGallery::Hold);
    registry.AddMediator<UILevelRaceLoadingViewMediator, UILevelRaceLoadingView>(
        "Vantorel.UI.UILevelRaceLoadingViewMediator");
    registry.Add<UILevelRaceView>(UILevelRaceView::CLASS_NAME, UILevelRaceView::PREFAB_PATH,
                                  LevelRaceGallery::ShowRace);
    registry.AddMediator<UILevelRaceViewMediator, UILevelRaceView>("Vantorel.UI.UILevelRaceViewMediator");
    registry.Add<UILevelRaceWellDoneView>(UILevelRaceWellDoneView::CLASS_NAME, UILevelRaceWellDoneView::PREFAB_PATH,
                                          LevelRaceGallery::ShowWellDone);
    registry.AddMediator<UILevelRaceWellDoneViewMediator, UILevelRaceWellDoneView>(
        "Vantorel.UI.UILevelRaceWellDoneViewMediator");
    registry.Add<UILevelRaceHelpView>(UILevelRaceHelpView::CLASS_NAME, UILevelRaceHelpView::PREFAB_PATH);
    registry.AddMediator<UILevelRaceHelpViewMediator, UILevelRaceHelpView>("Vantorel.UI.UILevelRaceHelpViewMediator");

    // Super mover: sign-up, search, ranking, end-of-round and help windows. The gallery joins a round
    // first: {"score": n, "robots": [n, n, n, n]}.
    registry.Add<SuperMoverSignUpView>(SuperMoverSignUpView::CLASS_NAME, SuperMoverSignUpView::PREFAB_PATH,
                                       SuperMoverGallery::ShowSignUp);
    registry.AddMediator<SuperMoverSignUpViewMediator, SuperMoverSignUpView>("Vantorel.UI.SuperMoverSignUpViewMediator");
    registry.Add<SuperMoverLoadingView>(SuperMoverLoadingView::CLASS_NAME, SuperMoverLoadingView::PREFAB_PATH,
                                        RaceSearchGallery::Hold);
    registry.AddMediator<SuperMoverLoadingViewMediator, SuperMoverLoadingView>(
        "Vantorel.UI.SuperMoverLoadingViewMediator");
    registry.Add<SuperMoverView>(SuperMoverView::CLASS_NAME, SuperMoverView::PREFAB_PATH, SuperMoverGallery::ShowRanking);
    registry.AddMediator<SuperMoverViewMediator, SuperMoverView>("Vantorel.UI.SuperMoverViewMediator");
    registry.Add<SuperMoverRewardView>(SuperMoverRewardView::CLASS_NAME, SuperMoverRewardView::PREFAB_PATH,
                                       SuperMoverGallery::ShowReward);
    registry.AddMediator<SuperMoverRewardViewMediator, SuperMoverRewardView>("Vantorel.UI.SuperMoverRewardViewMediator");
    registry.Add<SuperMoverHelpView>(SuperMoverHelpView::CLASS_NAME, SuperMoverHelpView::PREFAB_PATH);
    registry.AddMediator<SuperMoverHelpViewMediator, SuperMoverHelpView>("Vantorel.UI.SuperMoverHelpViewMediator");

    // Trophy rush: sign-up, help, ranking and reward windows. The gallery joins a round first:
    // {"wins": n, "place": p}.
    registry.Add<TrophyRushSignUpView>(TrophyRushSignUpView::CLASS_NAME, TrophyRushSignUpView::PREFAB_PATH);
    registry.AddMediator<TrophyRushSignUpViewMediator, TrophyRushSignUpView>(
        "Vantorel.UI.TrophyRushSignUpViewMediator");
    registry.Add<TrophyRushHelpView>(TrophyRushHelpView::CLASS_NAME, TrophyRushHelpView::PREFAB_PATH);
    registry.AddMediator<TrophyRushHelpViewMediator, TrophyRushHelpView>("Vantorel.UI.TrophyRushHelpViewMediator");
    registry.Add<TrophyRushView>(TrophyRushView::CLASS_NAME, TrophyRushView::PREFAB_PATH,
                                 TrophyRushGallery::ShowRanking);
    registry.AddMediator<TrophyRushViewMediator, TrophyRushView>("Vantorel.UI.TrophyRushViewMediator");
    registry.Add<TrophyRushRewardView>(TrophyRushRewardView::CLASS_NAME, TrophyRushRewardView::PREFAB_PATH,
                                       TrophyRushGallery::ShowReward);
    registry.AddMediator<TrophyRushRewardViewMediator, TrophyRushRewardView>(
        "Vantorel.UI.TrophyRushRewardViewMediator");

    // Temple gold: the stage window and its sign-up, search, start, victory, failure and help windows.
    // The gallery starts a round first: {"last": n, "streak": n, "failed": true, "guide": true,
    // "claimed": true, "play": true}.
    registry.Add<UITempleGoldView>(UITempleGoldView::CLASS_NAME, UITempleGoldView::PREFAB_PATH,
                                   TempleGoldGallery::ShowStage);
    registry.AddMediator<UITempleGoldViewMediator, UITempleGoldView>("Vantorel.UI.UITempleGoldViewMediator");
    registry.Add<UITempleGoldSignupView>(UITempleGoldSignupView::CLASS_NAME,
                                         UITempleGoldSignupView::PREFAB_PATH, TempleGoldGallery::ShowSide);
    registry.AddMediator<UITempleGoldSignupViewMediator, UITempleGoldSignupView>(
        "Vantorel.UI.UITempleGoldSignupViewMediator");
    registry.Add<UITempleGoldLoadingView>(UITempleGoldLoadingView::CLASS_NAME,
                                          UITempleGoldLoadingView::PREFAB_PATH, RaceSearchGallery::Hold);
    registry.AddMediator<UITempleGoldLoadingViewMediator, UITempleGoldLoadingView>(
        "Vantorel.UI.UITempleGoldLoadingViewMediator");
    registry.Add<UITempleGoldStartView>(UITempleGoldStartView::CLASS_NAME, UITempleGoldStartView::PREFAB_PATH,
                                        TempleGoldGallery::ShowSide);
    registry.AddMediator<UITempleGoldStartViewMediator, UITempleGoldStartView>(
        "Vantorel.UI.UITempleGoldStartViewMediator");
    registry.Add<UITempleGoldWinView>(UITempleGoldWinView::CLASS_NAME, UITempleGoldWinView::PREFAB_PATH,
                                      TempleGoldGallery::ShowSide);
    registry.AddMediator<UITempleGoldWinViewMediator, UITempleGoldWinView>(
        "Vantorel.UI.UITempleGoldWinViewMediator");
    registry.Add<UITempleGoldFailView>(UITempleGoldFailView::CLASS_NAME, UITempleGoldFailView::PREFAB_PATH,
                                       TempleGoldGallery::ShowSide);
    registry.AddMediator<UITempleGoldFailViewMediator, UITempleGoldFailView>(
        "Vantorel.UI.UITempleGoldFailViewMediator");
    registry.Add<UITempleGoldHelpView>(UITempleGoldHelpView::CLASS_NAME, UITempleGoldHelpView::PREFAB_PATH);
    registry.AddMediator<UITempleGoldHelpViewMediator, UITempleGoldHelpView>(
        "Vantorel.UI.UITempleGoldHelpViewMediator");

    // Leaderboards: the page of the tab bar, its well-done, help and (dormant) lock windows. Gallery:
    // {"score": weekly points, "tab": 1} for the page, {"place": 1..3} for the well-done window.
    registry.Add<UILeaderboardView>(UILeaderboardView::CLASS_NAME, UILeaderboardView::PREFAB_PATH,
                                    LeaderboardGallery::ShowPage);
    registry.AddMediator<UILeaderboardViewMediator, UILeaderboardView>("Vantorel.UI.UILeaderboardViewMediator");
    registry.Add<UILeaderboardWellDoneView>(UILeaderboardWellDoneView::CLASS_NAME,
                                            UILeaderboardWellDoneView::PREFAB_PATH, LeaderboardGallery::ShowWellDone);
    registry.AddMediator<UILeaderboardWellDoneViewMediator, UILeaderboardWellDoneView>(
        "Vantorel.UI.UILeaderboardWellDoneViewMediator");
    registry.Add<UILeaderboardHelpView>(UILeaderboardHelpView::CLASS_NAME, UILeaderboardHelpView::PREFAB_PATH);
    registry.AddMediator<UILeaderboardHelpViewMediator, UILeaderboardHelpView>(
        "Vantorel.UI.UILeaderboardHelpViewMediator");
    registry.Add<UILeaderboardLockView>(UILeaderboardLockView::CLASS_NAME, UILeaderboardLockView::PREFAB_PATH);
    registry.AddMediator<UILeaderboardLockViewMediator, UILeaderboardLockView>(
        "Vantorel.UI.UILeaderboardLockViewMediator");

    // Profile window: name, avatar, frame and badge. Gallery: {"tab": 1|2|3} shows that tab.
    registry.Add<ProfileView>(ProfileView::CLASS_NAME, ProfileView::PREFAB_PATH,
                              [](engine::UIView& view, const nlohmann::json& args) {
                                  static_cast<ProfileView&>(view).ShowTab(args.value("tab", 1));
                              });
    registry.AddMediator<ProfileViewMediator, ProfileView>("Vantorel.UI.ProfileViewMediator");

    // Menus of the home screen: the quit dialog, the settings windows and the side menu.
    registry.Add<ExitGameView>(ExitGameView::CLASS_NAME, ExitGameView::PREFAB_PATH);
    registry.AddMediator<ExitGameViewMediator, ExitGameView>("Vantorel.UI.ExitGameViewMediator");
    registry.Add<SettingViewUI>(SettingViewUI::CLASS_NAME, SettingViewUI::PREFAB_PATH);
    registry.AddMediator<SettingViewUIMediator, SettingViewUI>("Vantorel.UI.SettingViewUIMediator");
    registry.Add<CustomSettingUI>(CustomSettingUI::CLASS_NAME, CustomSettingUI::PREFAB_PATH);
    registry.AddMediator<CustomSettingUIMediator, CustomSettingUI>("Vantorel.UI.CustomSettingUIMediator");
    // The side menu; nothing opens it yet. The gallery opens windows without their entry, so it slides
    // the panel in when given arguments: {"homeAndRetry": true|false}, whether those entries show.
    registry.Add<MenuView>(MenuView::CLASS_NAME, MenuView::PREFAB_PATH,
                           [](engine::UIView& view, const nlohmann::json& args) {
                               auto& menu = static_cast<MenuView&>(view);
                               menu.Refresh({args.value("homeAndRetry", false)});
                               menu.SlideIn({});
                           });
    registry.AddMediator<MenuViewMediator, MenuView>("Vantorel.UI.MenuViewMediator");
    // Season pass: the pass window, its purchase, welcome and help windows. The gallery runs a round
    // first: {"points": n, "gold": true, "claimed": [task ids]} for the pass, {"round": true} for the
    // purchase and welcome windows.
    registry.Add<PassNewMainView>(PassNewMainView::CLASS_NAME, PassNewMainView::PREFAB_PATH,
                                  PassGallery::ShowMain);
    registry.AddMediator<PassNewMainViewMediator, PassNewMainView>("Vantorel.UI.PassNewMainViewMediator");
    registry.Add<PassNewBuyView>(PassNewBuyView::CLASS_NAME, PassNewBuyView::PREFAB_PATH,
                                 PassGallery::ShowRound);
    registry.AddMediator<PassNewBuyViewMediator, PassNewBuyView>("Vantorel.UI.PassNewBuyViewMediator");
    registry.Add<PassNewWelcomeView>(PassNewWelcomeView::CLASS_NAME, PassNewWelcomeView::PREFAB_PATH,
                                     PassGallery::ShowRound);
    registry.AddMediator<PassNewWelcomeViewMediator, PassNewWelcomeView>(
        "Vantorel.UI.PassNewWelcomeViewMediator");
    registry.Add<PassNewHelpView>(PassNewHelpView::CLASS_NAME, PassNewHelpView::PREFAB_PATH);
    registry.AddMediator<PassNewHelpViewMediator, PassNewHelpView>("Vantorel.UI.PassNewHelpViewMediator");
    // Daily challenge: the calendar page and its help, collection and lock pages. The calendar's gallery shows
    // {"month": yyyymm (default today's), "finished": [days won], "started": [days started, not won],
    // "claimed": [box thresholds], "won": a day just won (plays the finish animation)}; --now sets today.
    registry.Add<UIDailyChallengeView>(UIDailyChallengeView::CLASS_NAME, UIDailyChallengeView::PREFAB_PATH,
                                       DailyChallengeGallery::ShowCalendar);
    registry.AddMediator<UIDailyChallengeViewMediator, UIDailyChallengeView>(
        "Vantorel.UI.UIDailyChallengeViewMediator");
    registry.Add<UIDailyChallengeHelpView>(UIDailyChallengeHelpView::CLASS_NAME,
                                           UIDailyChallengeHelpView::PREFAB_PATH);
    registry.AddMediator<UIDailyChallengeHelpViewMediator, UIDailyChallengeHelpView>(
        "Vantorel.UI.UIDailyChallengeHelpViewMediator");
    // The collection's gallery: {"finished": [yyyymm, ...]} months won whole.
    registry.Add<UIDailyChallengeCollectionView>(UIDailyChallengeCollectionView::CLASS_NAME,
                                                 UIDailyChallengeCollectionView::PREFAB_PATH,
                                                 DailyChallengeGallery::ShowCollection);
    registry.AddMediator<UIDailyChallengeCollectionViewMediator, UIDailyChallengeCollectionView>(
        "Vantorel.UI.UIDailyChallengeCollectionViewMediator");
    registry.Add<UIDailyChallengeLockView>(UIDailyChallengeLockView::CLASS_NAME,
                                           UIDailyChallengeLockView::PREFAB_PATH);
    registry.AddMediator<UIDailyChallengeLockViewMediator, UIDailyChallengeLockView>(
        "Vantorel.UI.UIDailyChallengeLockViewMediator");

    // Daily login. Gallery: {"day": the day to claim (1-7), "claimed": true for a day already claimed
    // today}.
    registry.Add<DayLoginView>(DayLoginView::CLASS_NAME, DayLoginView::PREFAB_PATH,
                               DailyChallengeGallery::ShowDayLogin);
    registry.AddMediator<DayLoginViewMediator, DayLoginView>("Vantorel.UI.DayLoginViewMediator");
    // Win streak: the ladder and its top-stage window. The gallery sets the round first:
    // {"streak": n, "shown": n, "claimed": [ids], "difficulty": d, "play": true}.
    registry.Add<WinStreakView>(WinStreakView::CLASS_NAME, WinStreakView::PREFAB_PATH,
                                WinStreakGallery::ShowLadder);
    registry.AddMediator<WinStreakViewMediator, WinStreakView>("Vantorel.UI.WinStreakViewMediator");
    registry.Add<WinStreakWellDone>(WinStreakWellDone::CLASS_NAME, WinStreakWellDone::PREFAB_PATH);
    registry.AddMediator<WinStreakWellDoneMediator, WinStreakWellDone>(
        "Vantorel.UI.WinStreakWellDoneMediator");
    // Key challenge and passenger club: ladder, welcome and help of each. The gallery stages the round
    // first: {"keys": keys or seats of the round, "claimed": [task ids paid]}.
    registry.Add<UIKeyChallengeView>(UIKeyChallengeView::CLASS_NAME, UIKeyChallengeView::PREFAB_PATH,
                                     EventWindowsGallery::ShowKeyChallenge);
    registry.AddMediator<UIKeyChallengeViewMediator, UIKeyChallengeView>(
        "Vantorel.UI.UIKeyChallengeViewMediator");
    registry.Add<UIKeyChallengeWelcome>(UIKeyChallengeWelcome::CLASS_NAME, UIKeyChallengeWelcome::PREFAB_PATH,
                                        EventWindowsGallery::ShowKeyChallenge);
    registry.AddMediator<UIKeyChallengeWelcomeMediator, UIKeyChallengeWelcome>(
        "Vantorel.UI.UIKeyChallengeWelcomeMediator");
    registry.Add<UIKeyChallengeHelperView>(UIKeyChallengeHelperView::CLASS_NAME,
                                           UIKeyChallengeHelperView::PREFAB_PATH);
    registry.AddMediator<UIKeyChallengeHelperViewMediator, UIKeyChallengeHelperView>(
        "Vantorel.UI.UIKeyChallengeHelperViewMediator");
    registry.Add<UIPassengerClubView>(UIPassengerClubView::CLASS_NAME, UIPassengerClubView::PREFAB_PATH,
                                      EventWindowsGallery::ShowPassengerClub);
    registry.AddMediator<UIPassengerClubViewMediator, UIPassengerClubView>(
        "Vantorel.UI.UIPassengerClubViewMediator");
    registry.Add<UIPassengerClubWelcome>(UIPassengerClubWelcome::CLASS_NAME,
                                         UIPassengerClubWelcome::PREFAB_PATH,
                                         EventWindowsGallery::ShowPassengerClub);
    registry.AddMediator<UIPassengerClubWelcomeMediator, UIPassengerClubWelcome>(
        "Vantorel.UI.UIPassengerClubWelcomeMediator");
    registry.Add<UIPassengerClubHelperView>(UIPassengerClubHelperView::CLASS_NAME,
                                            UIPassengerClubHelperView::PREFAB_PATH);
    registry.AddMediator<UIPassengerClubHelperViewMediator, UIPassengerClubHelperView>(
        "Vantorel.UI.UIPassengerClubHelperViewMediator");
    // Winning-streak announcement. Gallery: {"streak": the current streak (default the first threshold)}.
    registry.Add<WinningStreakBonus>(WinningStreakBonus::CLASS_NAME, WinningStreakBonus::PREFAB_PATH,
                                     EventWindowsGallery::ShowWinningStreakBonus);
    registry.AddMediator<WinningStreakBonusMediator, WinningStreakBonus>(
        "Vantorel.UI.WinningStreakBonusMediator");
    // Winning-streak restore. Gallery: {"lost": the streak lost, "restored": true once a restore happened}.
    registry.Add<WinningStreakRestore>(WinningStreakRestore::CLASS_NAME, WinningStreakRestore::PREFAB_PATH,
                                       EventWindowsGallery::ShowWinningStreakRestore);
    registry.AddMediator<WinningStreakRestoreMediator, WinningStreakRestore>(
        "Vantorel.UI.WinningStreakRestoreMediator");
    // Space treasure: the tower and its help. Gallery: {"level": platform reached, "shown": wins shown
    // towards the next, "wins": wins not shown yet, "broken": true after a loss, "play": true}.
    registry.Add<SpaceTreasureView>(SpaceTreasureView::CLASS_NAME, SpaceTreasureView::PREFAB_PATH,
                                    EventWindowsGallery::ShowSpaceTreasure);
    registry.AddMediator<SpaceTreasureViewMediator, SpaceTreasureView>(
        "Vantorel.UI.SpaceTreasureViewMediator");
    registry.Add<SpaceTreasureHelpView>(SpaceTreasureHelpView::CLASS_NAME,
                                        SpaceTreasureHelpView::PREFAB_PATH);
    registry.AddMediator<SpaceTreasureHelpViewMediator, SpaceTreasureHelpView>(
        "Vantorel.UI.SpaceTreasureHelpViewMediator");
    // Rise up: the ladder and its help. Gallery: {"wins": won levels of the round, "shown": the count the
    // window showed last (the climb plays from it), "claimed": [task ids paid]}.
    registry.Add<UIRiseUpView>(UIRiseUpView::CLASS_NAME, UIRiseUpView::PREFAB_PATH,
                               EventWindowsGallery::ShowRiseUp);
    registry.AddMediator<UIRiseUpViewMediator, UIRiseUpView>("Vantorel.UI.UIRiseUpViewMediator");
    registry.Add<UIRiseUpInfoView>(UIRiseUpInfoView::CLASS_NAME, UIRiseUpInfoView::PREFAB_PATH);
    registry.AddMediator<UIRiseUpInfoViewMediator, UIRiseUpInfoView>("Vantorel.UI.UIRiseUpInfoViewMediator");


    // Decoration: the window with its scene, its four pop-ups and the scene list. Gallery arguments in
    // DecorateGallery.h ({"scene": 1, "restored": 2, "stars": 6}).
    registry.Add<DecorateUIView>(DecorateUIView::CLASS_NAME, DecorateUIView::PREFAB_PATH,
                                 DecorateGallery::ShowWindow);
    registry.AddMediator<DecorateUIViewMediator, DecorateUIView>("Vantorel.UI.DecorateUIViewMediator");
    registry.Add<DecorateGetMoreStars>(DecorateGetMoreStars::CLASS_NAME, WindowPath("DecorateGetMoreStars"),
                                       DecorateGallery::ShowPopup);
    registry.AddMediator<DecorateGetMoreStarsMediator, DecorateGetMoreStars>(
        "Vantorel.UI.DecorateGetMoreStarsMediator");
    registry.Add<DecorateUnlockView>(DecorateUnlockView::CLASS_NAME, DecorateUnlockView::PREFAB_PATH,
                                     DecorateGallery::ShowPopup);
    registry.AddMediator<DecorateUnlockViewMediator, DecorateUnlockView>(
        "Vantorel.UI.DecorateUnlockViewMediator");
    registry.Add<DecorateSceneCompleted>(DecorateSceneCompleted::CLASS_NAME,
                                         DecorateSceneCompleted::PREFAB_PATH,
                                         DecorateGallery::ShowSceneCompleted);
    registry.AddMediator<DecorateSceneCompletedMediator, DecorateSceneCompleted>(
        "Vantorel.UI.DecorateSceneCompletedMediator");
    registry.Add<DecorateEndView>(DecorateEndView::CLASS_NAME, DecorateEndView::PREFAB_PATH);
    registry.AddMediator<DecorateEndViewMediator, DecorateEndView>("Vantorel.UI.DecorateEndViewMediator");
    registry.Add<DecorateSuitListView>(DecorateSuitListView::CLASS_NAME, DecorateSuitListView::PREFAB_PATH,
                                       DecorateGallery::ShowSuitList);
    registry.AddMediator<DecorateSuitListViewMediator, DecorateSuitListView>(
        "Vantorel.UI.DecorateSuitListViewMediator");

    // The card album: its page, the chapter pages, the pack window, the reward sequence, the star
    // exchange, help and lock pages. Gallery arguments in CollectionCardGallery.h.
    registry.Add<UICollectionCardView>(UICollectionCardView::CLASS_NAME, UICollectionCardView::PREFAB_PATH,
                                       CollectionCardGallery::ShowAlbum);
    registry.AddMediator<UICollectionCardViewMediator, UICollectionCardView>(
        "Vantorel.UI.UICollectionCardViewMediator");
    registry.Add<UICollectionCardDetailView>(UICollectionCardDetailView::CLASS_NAME,
                                             UICollectionCardDetailView::PREFAB_PATH,
                                             CollectionCardGallery::ShowDetail);
    registry.AddMediator<UICollectionCardDetailViewMediator, UICollectionCardDetailView>(
        "Vantorel.UI.UICollectionCardDetailViewMediator");
    registry.Add<UICollectionCardPackView>(UICollectionCardPackView::CLASS_NAME,
                                           UICollectionCardPackView::PREFAB_PATH,
                                           CollectionCardGallery::ShowPack);
    registry.AddMediator<UICollectionCardPackViewMediator, UICollectionCardPackView>(
        "Vantorel.UI.UICollectionCardPackViewMediator");
    registry.Add<UICollectionCardChapterCompletedView>(UICollectionCardChapterCompletedView::CLASS_NAME,
                                                       UICollectionCardChapterCompletedView::PREFAB_PATH,
                                                       CollectionCardGallery::ShowChapterCompleted);
    registry.AddMediator<UICollectionCardChapterCompletedViewMediator, UICollectionCardChapterCompletedView>(
        "Vantorel.UI.UICollectionCardChapterCompletedViewMediator");
    registry.Add<UICollectionCardAllCompletedView>(UICollectionCardAllCompletedView::CLASS_NAME,
                                                   UICollectionCardAllCompletedView::PREFAB_PATH,
                                                   CollectionCardGallery::ShowAllCompleted);
    registry.AddMediator<UICollectionCardAllCompletedViewMediator, UICollectionCardAllCompletedView>(
        "Vantorel.UI.UICollectionCardAllCompletedViewMediator");
    registry.Add<UICollectionCardIntroduceView>(UICollectionCardIntroduceView::CLASS_NAME,
                                                UICollectionCardIntroduceView::PREFAB_PATH,
                                                CollectionCardGallery::ShowIntroduce);
    registry.AddMediator<UICollectionCardIntroduceViewMediator, UICollectionCardIntroduceView>(
        "Vantorel.UI.UICollectionCardIntroduceViewMediator");
    registry.Add<UICollectionCardStarsView>(UICollectionCardStarsView::CLASS_NAME,
                                            UICollectionCardStarsView::PREFAB_PATH,
                                            CollectionCardGallery::ShowStars);
    registry.AddMediator<UICollectionCardStarsViewMediator, UICollectionCardStarsView>(
        "Vantorel.UI.UICollectionCardStarsViewMediator");
    registry.Add<UICollectionCardHelpView>(UICollectionCardHelpView::CLASS_NAME,
                                           UICollectionCardHelpView::PREFAB_PATH);
    registry.AddMediator<UICollectionCardHelpViewMediator, UICollectionCardHelpView>(
        "Vantorel.UI.UICollectionCardHelpViewMediator");
    registry.Add<UICollectionCardLockView>(UICollectionCardLockView::CLASS_NAME,
                                           UICollectionCardLockView::PREFAB_PATH);
    registry.AddMediator<UICollectionCardLockViewMediator, UICollectionCardLockView>(
        "Vantorel.UI.UICollectionCardLockViewMediator");
}

} // namespace merrowin
