#include "ui/level/GameWinDecorateUI.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"
#include "framework/EventManager.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GamePlayEvent.h"
#include "shell/LevelWinBox.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/PiggyBankProxy.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"
#include "ui/home/DecorateProxy.h"
#include "ui/home/widgets/StarBarUI.h"
#include "ui/level/GameWinPiggyBankIcon.h"

#include <algorithm>
#include <any>
#include <string>

namespace merrowin {
namespace {

int32_t CurLevel() {
    return RegisteredProxy<UserProxy>().CurLevel();
}

} // namespace

GameWinDecorateUI::GameWinDecorateUI() {
    uiType = UIType::Normal;
    fullScreen = true;
}

GameWinDecorateUI::~GameWinDecorateUI() = default;

void GameWinDecorateUI::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    spineRoot = &Child("uiRoot/spineRoot");
    mLogoObj = &Child("uiRoot/spineRoot/logo");
    fireWorksRoot = &Child("uiRoot/fireWorksRoot");
    contentRoot = &Child("uiRoot/contentRoot");
    bigStarRoot = &Child("uiRoot/contentRoot/bigStarRoot");
    starBar = &engine::UIView::AttachTo<StarBarUI>(Child("uiRoot/contentRoot/starBar"),
                                                   PrefabPath() + "#uiRoot/contentRoot/starBar");
    unlockRoot = &Child("uiRoot/contentRoot/unlockRoot");
    unlockProgress = &Child<engine::Image>("uiRoot/contentRoot/unlockRoot/bar/unlockProgress");
    txtUnlockProgress = &Child<engine::FontText>("uiRoot/contentRoot/unlockRoot/bar/txtUnlockProgress");
    piggyBankIcon = &engine::UIView::AttachTo<GameWinPiggyBankIcon>(
        Child("uiRoot/contentRoot/piggyBankIcon"), PrefabPath() + "#uiRoot/contentRoot/piggyBankIcon");
    nextLevelBtn = &Child<engine::Button>("uiRoot/contentRoot/btnParentRoot/nextLevelBtn");
    nextLevelBtnGreenBg = &Child<engine::Image>("uiRoot/contentRoot/btnParentRoot/nextLevelBtn/greenBg");
    nextLevelBtnRedBg = &Child<engine::Image>("uiRoot/contentRoot/btnParentRoot/nextLevelBtn/redBg");
    nextLevelText = &Child<engine::FontText>("uiRoot/contentRoot/btnParentRoot/nextLevelBtn/nextLevelText");
    btnHome = &Child<engine::Button>("uiRoot/contentRoot/btnParentRoot/btnHome");
    btnContinue = &Child<engine::Button>("uiRoot/contentRoot/btnParentRoot/btnContinue");
}

void GameWinDecorateUI::OnOpen() {
    UIWindowBase::OnOpen();
    mOpenScope.Cancel();
    mLocks.Clear();
    mProgressFill.Kill();
    GameAdsManager::Instance().ShowBanner();
    if (engine::GameObject* content = contentRoot.Get()) content->SetActive(false);
    PlayLogoAnimation();
}

void GameWinDecorateUI::OnClose() {
    UIWindowBase::OnClose();
    mOpenScope.Cancel();
    mLocks.Clear();
    mProgressFill.Kill();
    SendNotification(NotiName::REFRESH_BANNER);
}

void GameWinDecorateUI::PlayLogoAnimation() {
    GameWinCommon::PlayLogo(mOpenScope, mLogoObj.Get(), fireWorksRoot.Get(), [this] {
        if (engine::GameObject* logo = mLogoObj.Get()) logo->SetActive(false);
        if (engine::GameObject* fireworks = fireWorksRoot.Get()) fireworks->SetActive(false);
        mOpenScope.Add(CommonUtils::DelayExec(delayShowContent, [this] { HandleLogic(); }));
    });
}

void GameWinDecorateUI::HandleLogic() {
    if (engine::GameObject* content = contentRoot.Get()) content->SetActive(true);
    mDoAnimationCompleted = false;
    if (GameWinPiggyBankIcon* piggy = piggyBankIcon.Get()) piggy->GetGameObject().SetActive(false);
    const int32_t curLevel = CurLevel();
    GameWinCommon::RequestPermissionAtLevelTwo(curLevel);

    const bool nextAndHome = curLevel < UnlockHelper::GetDecorateUnlockLevel();
    if (engine::Button* next = nextLevelBtn.Get()) next->GetGameObject().SetActive(nextAndHome);
    if (engine::Button* home = btnHome.Get()) home->GetGameObject().SetActive(nextAndHome);
    if (engine::Button* go = btnContinue.Get()) go->GetGameObject().SetActive(!nextAndHome);
    if (nextAndHome)
        if (GameWinPiggyBankIcon* piggy = piggyBankIcon.Get()) {
            const PiggyBankProxy* bank = PiggyBankProxy::Instance();
            piggy->Init(bank && bank->PreFull(), bank && bank->IsFull());
        }
    GameWinCommon::ShowNextLevel(nextLevelText.Get(), nextLevelBtnGreenBg.Get(), nextLevelBtnRedBg.Get(),
                                 GameWinCommon::PlayedLevelType(), curLevel);

    SendNotification(NotiName::PLAY_SOUND, std::string(GameWinCommon::BOX_SOUND));
    DoUnlockProgressAnimation([this] { OnCollectStarAnimation(); });
    const DecorateProxy* decorate = DecorateProxy::Instance();
    if (StarBarUI* bar = starBar.Get()) bar->SetCount(decorate ? decorate->RemainingStarCount() : 0);
    mLocks.Lock(mOpenScope, 1.4f);
}

void GameWinDecorateUI::DoUnlockProgressAnimation(std::function<void()> completedCallback) {
    const int32_t c = CurLevel();
    const int32_t u = UnlockHelper::GetDecorateUnlockLevel();
    if (engine::GameObject* root = unlockRoot.Get()) root->SetActive(u >= c);
    if (u < c) {
        if (completedCallback) completedCallback();
        return;
    }
    // A win always reaches level 2 or more, so u - 1 >= 1 here; kept safe for a table that says less.
    const float span = static_cast<float>(std::max(u - 1, 1));
    if (engine::TextGraphic* text = txtUnlockProgress.Get())
        text->SetText(LevelWinBox::Fraction(c - 2, u - 1));
    engine::Image* fill = unlockProgress.Get();
    if (!fill) {
        if (completedCallback) completedCallback();
        return;
    }
    fill->SetFillAmount(static_cast<float>(c - 2) / span);
    mProgressFill.Kill();
    mProgressFill = engine::Tweens::To<float>(
        mOpenScope.Token(), [fill] { return fill->GetFillAmount(); },
        [fill](const float& value) { fill->SetFillAmount(value); }, static_cast<float>(c - 1) / span,
        PROGRESS_DURATION);
    mProgressFill.SetLink(fill->Token()).OnComplete([this, c, u, callback = std::move(completedCallback)] {
        if (engine::TextGraphic* text = txtUnlockProgress.Get())
            text->SetText(LevelWinBox::Fraction(c - 1, u - 1));
        if (callback) callback();
    });
}

void GameWinDecorateUI::OnCollectStarAnimation() {
    if (mDoAnimationCompleted) return;
    mDoAnimationCompleted = true;
    if (GameWinCommon::PlayPiggyBank(piggyBankIcon.Get(), CurLevel(), UnlockHelper::GetDecorateUnlockLevel(),
                                     mLocks, mOpenScope, [this] { DoAfterAnimationDone(); }))
        return;
    DoAfterAnimationDone();
}

void GameWinDecorateUI::DoAfterAnimationDone() {
    mLocks.Lock(mOpenScope, 0.5f, [this] { ShowInterAds(); });
    mLocks.Lock(mOpenScope, 0.5f, [] { UIOrderedPopupHelper::Instance().StartProcessPopups(0); });
}

void GameWinDecorateUI::ShowInterAds() {
    GameAdsManager::Instance().ShowInterAds(GameWinCommon::INTER_POS);
}

// ---- mediator ----

void GameWinDecorateUIMediator::OnRegister() {
    GameWinDecorateUI* window = Window();
    if (!window) return;
    GameWinCommon::BindButtons(
        window->GetGameObject(), window->nextLevelBtn.Get(), window->btnHome.Get(), window->btnContinue.Get(),
        [this] { OnNext(); }, [this] { OnHome(); });
}

std::vector<std::string> GameWinDecorateUIMediator::ListNotificationInterests() const {
    return {NotiName::CLOSED_UI};
}

void GameWinDecorateUIMediator::HandleNotification(const engine::INotification& notification) {
    engine::Mediator::HandleNotification(notification);
    GameWinDecorateUI* window = Window();
    if (!window || !window->GetGameObject().ActiveInHierarchy()) return;
    if (GameWinCommon::IsRewardWindowClosed(notification)) window->OnCollectStarAnimation();
}

void GameWinDecorateUIMediator::OnNext() {
    GameWinCommon::Next([] { UIManager::Instance().CloseUIWindow<GameWinDecorateUI>(false); });
}

void GameWinDecorateUIMediator::OnHome() {
    const GameWinDecorateUI* window = Window();
    const glm::vec3 position = GameWinCommon::WorldPosition(window ? window->bigStarRoot.Get() : nullptr);
    EventManager::Send(GamePlayEvent::Exit{});
    UIManager::Instance().CloseUIWindow<GameWinDecorateUI>(false);
    if (UnlockHelper::GetDecorateUnlockLevel() < CurLevel())
        SendNotification(NotiName::START_FLY_WIN_STAR, position);
}

} // namespace merrowin
