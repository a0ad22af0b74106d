/*
 * Reads a reward list from the global config, splits it for display into one coin amount and a few
 * item slots, and hands the unsplit list to the reward window when the player leaves. OnOpen has
 * to run before OnContinue, because it fills the list that OnContinue pays out.
 */
#include "features/daily/WelcomeBack.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/StringTool.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "tables/TableHelper.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <string>

namespace merrowin {

void WelcomeBack::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnContinue = &Child<engine::Button>("uiRoot/btnContinue");
    coinNum = &Child<engine::FontText>("uiRoot/coins/coinNum");
    items.clear();
    for (int i = 1; i <= ITEM_DISPLAYS; ++i)
        items.push_back(&CommonItem1::On(Child("uiRoot/items/item" + std::to_string(i))));
}

void WelcomeBack::OnOpen() {
    UIWindowBase::OnOpen();
    mReward.clear();
    const Tab_Globalconfig* global = TableHelper::GetKeyValueGlobalconfig();
    // If parsing throws, the list stays empty, so the window opens with 0 coins and no items.
    try {
        if (global) mReward = StringTool::ParseItemList(global->BackReward);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("WelcomeBack: BackReward: ") + e.what());
    }
    ItemList shown;
    bool coinTaken = false;
    int32_t coins = 0;
    for (const std::vector<int32_t>& pair : mReward) {
        if (pair.size() < 2) continue;
        // Only the first coin pair goes to the coin label. Coins 100, an item, then coins 50 show
        // as "100" and two item slots.
        if (!coinTaken && pair[0] == ConstDefine::ItemId::Coin) {
            coinTaken = true;
            coins = pair[1];
        } else {
            shown.push_back(pair);
        }
    }
    if (coinNum) coinNum->SetText(std::to_string(coins));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Slots past the list are hidden. Pairs past the last slot are not drawn, but they stay in
        // mReward and are still granted.
        CommonItem1* item = items[i];
        const bool used = i < shown.size();
        item->GetGameObject().SetActive(used);
        if (!used) continue;
        try {
            item->SetData(shown[i][0], shown[i][1]);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("WelcomeBack: ") + e.what());
        }
    }
}

void WelcomeBack::OnContinue() {
    // The button and the back key both end up here; a second press during the closing animation
    // must not grant the reward twice.
    if (windowStatus == WindowStatus::CloseAnim) return;
    RewardDataWrapper reward(mReward, false);
    reward.isHaveExtra = false;
    ChapRewardUI::Show(std::move(reward), REWARD_TAG,
                       [] { GameFacade::Instance().SendNotification(NotiName::WELCOME_BACK_CLOSE); });
    UIManager::Instance().CloseUIWindow(this, true);
}

void WelcomeBackMediator::OnRegister() {
    WelcomeBack* view = ViewAs<WelcomeBack>();
    if (!view) return;
    BindPress(*view, view->btnContinue.Get(), &WelcomeBack::OnContinue);
}

} // namespace merrowin
