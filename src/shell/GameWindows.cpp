// The game's composition of windows: every window class with the asset path of its template, and every
// window mediator. A window joins the game here, in one place.
#include "features/daily/UIDailyChallengeLevelInfoView.h"
#include "features/daily/WatchRvView.h"
#include "features/events/HiddenTreasureBuy.h"
#include "features/events/UICollectionCardPackView.h"
#include "gameplay/LevelLoseParam.h"
#include "services/GDPRView.h"
#include "services/RateUsView.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shop/GiftRemoveAdsView.h"
#include "shop/PowerInfoView.h"
#include "shop/ShopView.h"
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
#include "ui/level/GameItemExpansionUseView.h"
#include "ui/level/GameLoseUI.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GameViewPorvantaUIMediator.h"
#include "ui/level/GameWinPorvantaUI.h"
#include "ui/level/GuideInfoView.h"
#include "ui/level/PauseViewUI.h"
#include "ui/level/WinningStreakBonus.h"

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

    registry.Add<GameWinPorvantaUI>("Vantorel.UI.GameWinPorvantaUI", WindowPath("GameWinPorvantaUI"));
    registry.Add<GameLoseUI>("Vantorel.UI.GameLoseUI", WindowPath("GameLoseUI"));
    registry.Add<PauseViewUI>("Vantorel.UI.PauseViewUI", WindowPath("PauseViewUI"));
    registry.Add<GuideInfoView>("Vantorel.UI.GuideInfoView", WindowPath("GuideInfoView"));
    registry.Add<GameItemExpansionUseView>("Vantorel.UI.GameItemExpansionUseView",
                                           WindowPath("GameItemExpansionUseView"));
    registry.Add<WinningStreakBonus>("Vantorel.UI.WinningStreakBonus", WindowPath("WinningStreakBonus"));
    registry.Add<ShopView>("Vantorel.UI.ShopView", WindowPath("ShopView"));
    registry.Add<GiftRemoveAdsView>("Vantorel.UI.GiftRemoveAdsView", WindowPath("GiftRemoveAdsView"));
    registry.Add<UIPrivilegeView>("Vantorel.UI.UIPrivilegeView", WindowPath("UIPrivilegeView"));
    registry.Add<UICollectionCardPackView>("Vantorel.UI.UICollectionCardPackView",
                                           WindowPath("UICollectionCardPackView"));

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
}

} // namespace merrowin
