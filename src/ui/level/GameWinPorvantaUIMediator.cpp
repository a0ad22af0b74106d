/*
 * Turns the win window's buttons and notifications into actions: moving to the next level, leaving
 * for home, and paying out free coins after a rewarded video. The base mediator does its own
 * registration and notification handling first, and this class adds the free-coins button and the
 * icon refresh on top. The window is looked up at each use rather than stored.
 */
#include "ui/level/GameWinPorvantaUIMediator.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/EventManager.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/Commands.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/PowerInfoView.h"
#include "tables/TableHelper.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameWinCommon.h"
#include "ui/level/GameWinPorvantaUI.h"

#include <any>
#include <glm/vec3.hpp>

namespace merrowin {

GameWinPorvantaUIMediator::GameWinPorvantaUIMediator(GameWinPorvantaUI& window)
    : GameWinWindowMediator(NAME, window) {}

GameWinPorvantaUI* GameWinPorvantaUIMediator::Window() const {
    return ViewAs<GameWinPorvantaUI>();
}

void GameWinPorvantaUIMediator::OnRegister() {
    GameWinWindowMediator::OnRegister();
    if (GameWinPorvantaUI* window = Window())
        VantorelAPIExtension::BindClickWithSound(window->btnRv.Get(), window->GetGameObject(),
                                                 [this] { OnFreeCoins(); });
}

std::vector<std::string> GameWinPorvantaUIMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI};
}

void GameWinPorvantaUIMediator::HandleNotification(const engine::INotification& notification) {
    // The base class sees each notification first, CLOSED_UI included; past this line just the
    // one-second tick on a shown window goes on to the icons.
    GameWinWindowMediator::HandleNotification(notification);
    if (notification.GetName() != NotiName::ONE_SECOND_INTERVAL || !ShownWindow()) return;
    if (GameWinPorvantaUI* window = Window()) window->RefreshRvIcons();
}

void GameWinPorvantaUIMediator::OnNext() {
    // The close is handed over as a callback, so GameWinCommon::Next decides when it runs.
    GameWinCommon::Next([] { UIManager::Instance().CloseUIWindow<GameWinPorvantaUI>(false); });
}

void GameWinPorvantaUIMediator::OnHome() {
    // The mode and the coin icon's position are read before the exit event and the close, while
    // the play and the window are still there to ask. A missing window or icon leaves the start
    // point at (0, 0, 0).
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    const bool bonus = play && play->Mode() == GamePlayMode::BonusLevel;
    glm::vec3 from(0.0f);
    if (const GameWinPorvantaUI* window = Window())
        if (const engine::Image* coin = window->moneyImg.Get()) from = coin->GetTransform().Position();
    GameAdsManager::Instance().ShowInterAds(INTER_POS);
    EventManager::Send(GamePlayEvent::Exit{});
    UIManager::Instance().CloseUIWindow<GameWinPorvantaUI>(false);
    // A bonus level's coins wait in the pool until the home background flies them from here.
    if (bonus) SendNotification(NotiName::START_BONUS_GOLD_FLY, from);
}

void GameWinPorvantaUIMediator::OnFreeCoins() {
    if (!ChapRewardUI::IsVideoAllowed()) {
        GameWinPorvantaUI::ShowRvLimitTips();
        return;
    }
    // The ad ends later, perhaps after this window has gone, so the callback holds a weak
    // reference. The reward window opens either way, with 0 coins when the config is null; hiding
    // the button needs the window alive.
    engine::WeakRef<GameWinPorvantaUI> target(Window());
    GameAdsManager::Instance().ShowRvAds(RV_POS, [target] {
        const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
        const int32_t coins = config ? config->RewardvideoFreeCoin : 0;
        ChapRewardUI::Show(RewardDataWrapper(1, ItemManager::ToCount(coins), false), RV_POS);
        if (GameWinPorvantaUI* window = target.Get())
            if (engine::Button* button = window->btnRv.Get()) button->GetGameObject().SetActive(false);
    });
}

} // namespace merrowin
