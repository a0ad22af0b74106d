// The game's composition of windows: every window class with the asset path of its template, and every
// window mediator. A window joins the game here, in one place.
#include "features/daily/WheelView.h"
#include "features/events/UICollectionCardPackView.h"
#include "shop/GiftRemoveAdsView.h"
#include "shop/PiggyBankView.h"
#include "shop/ShopView.h"
#include "shop/UIPrivilegeView.h"
#include "ui/framework/CommonTipsDialog.h"
#include "ui/framework/UIWindowRegistry.h"
#include "ui/home/MainChromeView.h"
#include "ui/level/GameItemExpansionUseView.h"
#include "ui/level/GameLoseUI.h"
#include "ui/level/GameViewPorvantaUI.h"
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
    registry.Add<GameViewPorvantaUI>("Vantorel.UI.GameViewPorvantaUI", WindowPath("GameViewPorvantaUI"));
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

    // Shop: windows the purchase routing opens or pays into.
    registry.Add<WheelView>("Vantorel.UI.WheelView", WindowPath("WheelView"));
    registry.Add<PiggyBankView>(PiggyBankView::CLASS_NAME, WindowPath("PiggyBankView"));
}

} // namespace merrowin
