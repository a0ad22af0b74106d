// The game's composition of windows: every window class with the asset path of its template, and every
// window mediator. A window joins the game here, in one place.
#include "engine/ui/Text.h"
#include "features/daily/UIDailyChallengeLevelInfoView.h"
#include "features/daily/WatchRvView.h"
#include "features/daily/WheelView.h"
#include "features/events/HiddenTreasureBuy.h"
#include "features/events/UICollectionCardPackView.h"
#include "features/races/BalloonRaceGallery.h"
#include "features/races/UIBalloonRaceSignupView.h"
#include "features/races/UIBalloonRaceView.h"
#include "gameplay/LevelLoseParam.h"
#include "services/GDPRView.h"
#include "services/RateUsView.h"
#include "shell/GameFacade.h"
#include "shell/GameProxy.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/CommonPurchasedView.h"
#include "shop/GiftRemoveAdsView.h"
#include "shop/PiggyBankView.h"
#include "shop/PowerInfoView.h"
#include "shop/ShopView.h"
#include "shop/StoreSandboxSheet.h"
#include "shop/UIPrivilegeView.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonTipsDialog.h"
#include "ui/framework/LoadingCircleView.h"
#include "ui/framework/LockViews.h"
#include "ui/framework/ScreenTransitionCircle.h"
#include "ui/framework/UIWindowRegistry.h"
#include "ui/framework/WaitLoadingView.h"
#include "ui/home/DecorateGetMoreStars.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/ProfileView.h"
#include "ui/level/GameItemExpansionUseView.h"
#include "ui/level/GameLose2View.h"
#include "ui/level/GameLoseUI.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GameViewPorvantaUIMediator.h"
#include "ui/level/GameWinBannerView.h"
#include "ui/level/GameWinBonusUI.h"
#include "ui/level/GameWinDecorateUI.h"
#include "ui/level/GameWinPorvantaUI.h"
#include "ui/level/GameWinPorvantaUIMediator.h"
#include "ui/level/GuideInfoView.h"
#include "ui/level/PauseViewUI.h"
#include "ui/level/WinningStreakBonus.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace merrowin {
namespace {

// Where a window's template lives while its own layout is not written yet.
std::string WindowPath(const char* name) {
    return std::string("Assets/Game/GameRes/Prefabs/UI/Windows/") + name + ".prefab";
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

    registry.Add<MainChromeView>("Vantorel.UI.MainChromeView", WindowPath("MainChromeView"));
    // The level screen (HUD) and the windows it and its counters open.
    // Gallery: {"loseBanner": 0 or 1} plays a lose banner, {"counters": true} raises the counters.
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
    registry.Add<UIDailyChallengeLevelInfoView>("Vantorel.UI.UIDailyChallengeLevelInfoView",
                                                WindowPath("UIDailyChallengeLevelInfoView"));
    registry.Add<PowerInfoView>("Vantorel.UI.PowerInfoView", WindowPath("PowerInfoView"));
    registry.Add<WatchRvView>("Vantorel.UI.WatchRvView", WindowPath("WatchRvView"));
    registry.Add<HiddenTreasureBuy>("Vantorel.UI.HiddenTreasureBuy", WindowPath("HiddenTreasureBuy"));
    registry.Add<DecorateGetMoreStars>("Vantorel.UI.DecorateGetMoreStars",
                                       WindowPath("DecorateGetMoreStars"));

    // The win window. The gallery shows the content of a win whose next level is {"level": 5}, the
    // box taking its step after {"boxSteps": 1} steps; {"logo": true} shows the logo instead, {"spin":
    // true} the coin spin of a hard level.
    registry.Add<GameWinPorvantaUI>(GameWinPorvantaUI::CLASS_NAME, GameWinPorvantaUI::PREFAB_PATH,
                                    [](engine::UIView& view, const nlohmann::json& args) {
                                        if (args.value("logo", false)) return;
                                        UserProxy& user = RegisteredProxy<UserProxy>();
                                        user.SetCurLevel(std::max(1, args.value("level", 5)));
                                        user.GetUserData().levelWinReward =
                                            std::max(0, args.value("boxSteps", 1));
                                        auto& window = static_cast<GameWinPorvantaUI&>(view);
                                        window.OnDoubleTap();
                                        if (args.value("spin", false))
                                            window.ShowOffer(GameWinPorvantaUI::Offer::Spin);
                                    });
    registry.AddMediator<GameWinPorvantaUIMediator, GameWinPorvantaUI>(
        "Vantorel.UI.GameWinPorvantaUIMediator");
    // The win banner. The gallery shows it grown in, as it holds.
    registry.Add<GameWinBannerView>(GameWinBannerView::CLASS_NAME, GameWinBannerView::PREFAB_PATH,
                                    [](engine::UIView& view, const nlohmann::json&) {
                                        static_cast<GameWinBannerView&>(view).ShowHeld();
                                    });
    registry.AddMediator<GameWinBannerViewMediator, GameWinBannerView>(
        "Vantorel.UI.GameWinBannerViewMediator");
    // The bonus and decoration win windows. The gallery shows their content for a next level of
    // {"level": 5} (the logo is skipped); the bonus window with {"coins": 120} collected.
    registry.Add<GameWinBonusUI>(GameWinBonusUI::CLASS_NAME, GameWinBonusUI::PREFAB_PATH,
                                 [](engine::UIView& view, const nlohmann::json& args) {
                                     auto& window = static_cast<GameWinBonusUI&>(view);
                                     RegisteredProxy<UserProxy>().SetCurLevel(
                                         std::max(1, args.value("level", 5)));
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
                                            std::max(1, args.value("level", 5)));
                                        auto& window = static_cast<GameWinDecorateUI&>(view);
                                        window.mLogoObj->SetActive(false);
                                        window.fireWorksRoot->SetActive(false);
                                        window.HandleLogic();
                                    });
    registry.AddMediator<GameWinDecorateUIMediator, GameWinDecorateUI>(
        "Vantorel.UI.GameWinDecorateUIMediator");
    registry.Add<PauseViewUI>("Vantorel.UI.PauseViewUI", WindowPath("PauseViewUI"));
    registry.Add<GuideInfoView>("Vantorel.UI.GuideInfoView", WindowPath("GuideInfoView"));
    registry.Add<GameItemExpansionUseView>("Vantorel.UI.GameItemExpansionUseView",
                                           WindowPath("GameItemExpansionUseView"));
    registry.Add<WinningStreakBonus>("Vantorel.UI.WinningStreakBonus", WindowPath("WinningStreakBonus"));
    registry.Add<GiftRemoveAdsView>("Vantorel.UI.GiftRemoveAdsView", WindowPath("GiftRemoveAdsView"));
    registry.Add<UIPrivilegeView>("Vantorel.UI.UIPrivilegeView", WindowPath("UIPrivilegeView"));
    registry.Add<UICollectionCardPackView>("Vantorel.UI.UICollectionCardPackView",
                                           WindowPath("UICollectionCardPackView"));

    // Lose window and level-failed screen. Gallery: {"loseType": 0|1|2} a loss (default a normal one),
    // {"pause": "replay"|"leave"} the pause window's question, {"freeRevive": false} the paid offers
    // where a new player would see the free one, {"page": 7..11} a warning page after it.
    registry.Add<GameLoseUI>(GameLoseUI::CLASS_NAME, GameLoseUI::PREFAB_PATH,
                             [](engine::UIView& view, const nlohmann::json& args) {
                                 auto& window = static_cast<GameLoseUI&>(view);
                                 if (args.contains("pause") && args["pause"].is_string()) {
                                     window.Refresh({LevelPauseParam(args["pause"].get<std::string>())});
                                     return;
                                 }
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
                             });
    registry.AddMediator<GameLoseUIMediator, GameLoseUI>("Vantorel.UI.GameLoseUIMediator");
    registry.Add<GameLose2View>(GameLose2View::CLASS_NAME, GameLose2View::PREFAB_PATH,
                                [](engine::UIView& view, const nlohmann::json&) {
                                    static_cast<GameLose2View&>(view).Refresh(
                                        {std::shared_ptr<GamePlayParam>()});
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
    registry.Add<WheelView>("Vantorel.UI.WheelView", WindowPath("WheelView"));
    registry.Add<PiggyBankView>(PiggyBankView::CLASS_NAME, WindowPath("PiggyBankView"));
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
    registry.Add<UIBalloonRaceLoading>(UIBalloonRaceLoading::CLASS_NAME, UIBalloonRaceLoading::PREFAB_PATH);
    registry.AddMediator<UIBalloonRaceLoadingMediator, UIBalloonRaceLoading>("Vantorel.UI.UIBalloonRaceLoadingMediator");
    registry.Add<UIBalloonRaceHelpView>(UIBalloonRaceHelpView::CLASS_NAME, UIBalloonRaceHelpView::PREFAB_PATH);
    registry.AddMediator<UIBalloonRaceHelpViewMediator, UIBalloonRaceHelpView>(
        "Vantorel.UI.UIBalloonRaceHelpViewMediator");

    // Profile window (opens empty until the home screen's profile comes).
    registry.Add<ProfileView>(ProfileView::CLASS_NAME, WindowPath("ProfileView"));
}

} // namespace merrowin
