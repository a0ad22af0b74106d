/*
 * Shows a decoration win: the star count, progress towards the decoration unlock level and the
 * buttons. After the logo, HandleLogic fills the bar from the previous level's share to the
 * current one, and the end of that fill starts the collection step, with the piggy bank if it
 * applies, then the ad and the popups. Once the unlock level is passed the bar is hidden and the
 * collection step runs at once. The fill is a member tween, killed on open and close beside the
 * shared scope.
 */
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

GameWinDecorateUI::GameWinDecorateUI() = default;

GameWinDecorateUI::~GameWinDecorateUI() = default;

void GameWinDecorateUI::OnBind() {
    BindCommon();
    bigStarRoot = &Child("uiRoot/contentRoot/bigStarRoot");
    starBar = &engine::UIView::AttachTo<StarBarUI>(Child("uiRoot/contentRoot/starBar"),
                                                   PrefabPath() + "#uiRoot/contentRoot/starBar");
    unlockRoot = &Child("uiRoot/contentRoot/unlockRoot");
    unlockProgress = &Child<engine::Image>("uiRoot/contentRoot/unlockRoot/bar/unlockProgress");
    txtUnlockProgress = &Child<engine::FontText>("uiRoot/contentRoot/unlockRoot/bar/txtUnlockProgress");
    piggyBankIcon = &engine::UIView::AttachTo<GameWinPiggyBankIcon>(
        Child("uiRoot/contentRoot/piggyBankIcon"), PrefabPath() + "#uiRoot/contentRoot/piggyBankIcon");
}

void GameWinDecorateUI::OnOpen() {
    GameWinWindow::OnOpen();
    mProgressFill.Kill();
    if (engine::GameObject* content = contentRoot.Get()) content->SetActive(false);
    PlayLogoAnimation();
}

void GameWinDecorateUI::OnClose() {
    GameWinWindow::OnClose();
    mProgressFill.Kill();
}

void GameWinDecorateUI::HandleLogic() {
    if (engine::GameObject* content = contentRoot.Get()) content->SetActive(true);
    // Has to precede DoUnlockProgressAnimation, which can run the collection step before it
    // returns; clearing the flag afterwards would let the reward window's closing run the step a
    // second time.
    mDoAnimationCompleted = false;
    if (GameWinPiggyBankIcon* piggy = piggyBankIcon.Get()) piggy->GetGameObject().SetActive(false);
    const int32_t curLevel = CurLevel();
    GameWinCommon::RequestPermissionAtLevelTwo(curLevel);

    // At the unlock level itself Continue already shows, while the progress bar still appears for
    // its last fill.
    ShowNextOrContinue(curLevel < UnlockHelper::GetDecorateUnlockLevel(), piggyBankIcon.Get());
    GameWinCommon::ShowNextLevel(nextLevelText.Get(), nextLevelBtnGreenBg.Get(), nextLevelBtnRedBg.Get(),
                                 GameWinCommon::PlayedLevelType(), curLevel);

    SendNotification(NotiName::PLAY_SOUND, std::string(GameWinCommon::BOX_SOUND));
    DoUnlockProgressAnimation([this] { OnCollectStarAnimation(); });
    const DecorateProxy* decorate = DecorateProxy::Instance();
    if (StarBarUI* bar = starBar.Get()) bar->SetCount(decorate ? decorate->RemainingStarCount() : 0);
    mLocks.Lock(mOpenScope, 1.4f);
}

// The callback runs exactly once on the paths without a tween, and directly inside this call;
// otherwise it waits for the tween to complete.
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
    // An earlier fill still running would write to the same image and fight with the new one.
    mProgressFill.Kill();
    mProgressFill = engine::Tweens::To<float>(
        mOpenScope.Token(), [fill] { return fill->GetFillAmount(); },
        [fill](const float& value) { fill->SetFillAmount(value); }, static_cast<float>(c - 1) / span,
        PROGRESS_DURATION);
    // The tween's lambdas hold the bare image pointer, so it is linked to the image's token. The
    // text changes only on completion, not along with the fill.
    mProgressFill.SetLink(fill->Token()).OnComplete([this, c, u, callback = std::move(completedCallback)] {
        if (engine::TextGraphic* text = txtUnlockProgress.Get())
            text->SetText(LevelWinBox::Fraction(c - 1, u - 1));
        if (callback) callback();
    });
}

// Cued by the end of the progress fill or by the closing of the reward window, whichever comes
// first; the flag stops the second.
void GameWinDecorateUI::OnCollectStarAnimation() {
    if (mDoAnimationCompleted) return;
    mDoAnimationCompleted = true;
    // The bound is the same unlock level that decides the buttons, so the piggy bank plays only
    // where Next and Home show.
    if (GameWinCommon::PlayPiggyBank(piggyBankIcon.Get(), CurLevel(), UnlockHelper::GetDecorateUnlockLevel(),
                                     mLocks, mOpenScope, [this] { DoAfterAnimationDone(); }))
        return;
    DoAfterAnimationDone();
}

void GameWinDecorateUI::DoAfterAnimationDone() {
    // Both waits start together and each holds its own lock, so the ad and the popups come half a
    // second after the collection ends, and a close before then cancels both.
    mLocks.Lock(mOpenScope, 0.5f, [this] { ShowInterAds(); });
    mLocks.Lock(mOpenScope, 0.5f, [] { UIOrderedPopupHelper::Instance().StartProcessPopups(0); });
}

void GameWinDecorateUI::ShowInterAds() {
    GameAdsManager::Instance().ShowInterAds(GameWinCommon::INTER_POS);
}

// ---- mediator ----

void GameWinDecorateUIMediator::OnNext() {
    GameWinCommon::Next([] { UIManager::Instance().CloseUIWindow<GameWinDecorateUI>(false); });
}

void GameWinDecorateUIMediator::OnHome() {
    const GameWinDecorateUI* window = Window();
    // Read before the close, while the star still stands in the window; the flight is announced
    // afterwards.
    const glm::vec3 position = GameWinCommon::WorldPosition(window ? window->bigStarRoot.Get() : nullptr);
    EventManager::Send(GamePlayEvent::Exit{});
    UIManager::Instance().CloseUIWindow<GameWinDecorateUI>(false);
    // The stars fly only beyond the unlock level: with an unlock level of 5, going home at level 5
    // sends nothing and at level 6 starts the flight. This is the same condition that hides the
    // progress bar.
    if (UnlockHelper::GetDecorateUnlockLevel() < CurLevel())
        SendNotification(NotiName::START_FLY_WIN_STAR, position);
}

} // namespace merrowin
