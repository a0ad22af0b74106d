/*
 * Shows the coins of a won bonus level and then steps through logo, content and collection.
 * Opening fills in the coin count and plays the logo, whose end leads to HandleLogic; half a
 * second later the collection step plays the piggy bank or waits, and FinishCollection asks for
 * the ad and starts the ordered popups. The steps run in the scope of the opening, so a close
 * stops those still pending.
 */
#include "ui/level/GameWinBonusUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"
#include "framework/EventManager.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/PiggyBankProxy.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"
#include "ui/level/GameWinPiggyBankIcon.h"

#include <any>
#include <string>

namespace merrowin {

GameWinBonusUI::GameWinBonusUI() = default;

GameWinBonusUI::~GameWinBonusUI() = default;

void GameWinBonusUI::OnBind() {
    BindCommon();
    goldImageTransform = &Child("uiRoot/contentRoot/gold/goldImage");
    txtBonusGold = &Child<engine::FontText>("uiRoot/contentRoot/gold/txtBonusGold");
    piggyBankIcon = &engine::UIView::AttachTo<GameWinPiggyBankIcon>(
        Child("uiRoot/contentRoot/piggyBankIcon"), PrefabPath() + "#uiRoot/contentRoot/piggyBankIcon");
}

void GameWinBonusUI::OnOpen() {
    GameWinWindow::OnOpen();
    GameWinCommon::ReportWin(RegisteredProxy<UserProxy>().CurLevel());
    if (engine::GameObject* content = contentRoot.Get()) content->SetActive(false);
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    // The count is read from the play still current at opening; without a play the text is x0.
    if (engine::TextGraphic* gold = txtBonusGold.Get())
        gold->SetText("x" + std::to_string(play ? play->PlayParam().CollectedCoin : 0));
    PlayLogoAnimation();
}

void GameWinBonusUI::HandleLogic() {
    if (engine::GameObject* content = contentRoot.Get()) content->SetActive(true);
    // Cleared before the collection step is queued, so that this content step gets one collection.
    mDoAnimationCompleted = false;
    if (GameWinPiggyBankIcon* piggy = piggyBankIcon.Get()) piggy->GetGameObject().SetActive(false);
    const int32_t curLevel = RegisteredProxy<UserProxy>().CurLevel();
    GameWinCommon::RequestPermissionAtLevelTwo(curLevel);

    // With a threshold of 20, level 19 shows Next and Home, and level 20 shows Continue alone.
    ShowNextOrContinue(curLevel < GameWinCommon::WinPrefabNextLevel(), piggyBankIcon.Get());
    const UserProxy& user = RegisteredProxy<UserProxy>();
    GameWinCommon::ShowNextLevel(nextLevelText.Get(), nextLevelBtnGreenBg.Get(), nextLevelBtnRedBg.Get(),
                                 user.GetNextLevelType(), curLevel);

    SendNotification(NotiName::PLAY_SOUND, std::string(GameWinCommon::BOX_SOUND));
    // Covers the wait for the collection step and its fallback: 0.5 plus 0.8 seconds ends at 1.3,
    // inside this 1.4.
    mLocks.Lock(mOpenScope, 1.4f);
    mOpenScope.Add(CommonUtils::DelayExec(0.5f, [this] { OnCollectStarAnimation(); }));
}

void GameWinBonusUI::OnCollectStarAnimation() {
    // Two cues lead here, the half-second delay and the closing of the reward window. The first
    // one does the work and the other returns.
    if (mDoAnimationCompleted) return;
    mDoAnimationCompleted = true;
    const int32_t curLevel = RegisteredProxy<UserProxy>().CurLevel();
    if (GameWinCommon::PlayPiggyBank(piggyBankIcon.Get(), curLevel, GameWinCommon::WinPrefabNextLevel(),
                                     mLocks, mOpenScope, [this] { FinishCollection(); }))
        return;
    // Reached when no piggy bank animation was started, so FinishCollection follows on one path or
    // the other, not on both.
    mLocks.Lock(mOpenScope, 0.8f, [this] { FinishCollection(); });
}

void GameWinBonusUI::FinishCollection() {
    ShowInterAds();
    UIOrderedPopupHelper::Instance().StartProcessPopups(0);
}

void GameWinBonusUI::ShowInterAds() {
    GameAdsManager::Instance().ShowInterAds(GameWinCommon::INTER_POS);
}

// ---- mediator ----

void GameWinBonusUIMediator::OnNext() {
    GameWinCommon::Next([] { UIManager::Instance().CloseUIWindow<GameWinBonusUI>(false); });
}

void GameWinBonusUIMediator::OnHome() {
    const GameWinBonusUI* window = Window();
    // Taken before the window closes, while the coin image is still in place; the flight is
    // announced only after the close. Without a window or image the position is zero.
    const glm::vec3 position =
        GameWinCommon::WorldPosition(window ? window->goldImageTransform.Get() : nullptr);
    EventManager::Send(GamePlayEvent::Exit{});
    UIManager::Instance().CloseUIWindow<GameWinBonusUI>(false);
    SendNotification(NotiName::START_BONUS_GOLD_FLY, position);
}

} // namespace merrowin
