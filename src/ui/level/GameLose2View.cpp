/*
 * Shows the lost level with its retry and exit choices, and a carousel of warnings about event
 * progress at stake. OnOpen sets the title, logs the failure and fills the carousel, which Update
 * then drives each frame. The power icon is refreshed by OnRefresh and by the mediator's
 * one-second tick. Both ways out send the Exit event before anything else is started or opened:
 * OnReplay then starts a level again, and OnCloseButton goes back to the home chrome.
 */
#include "ui/level/GameLose2View.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "framework/AssetLoader.h"
#include "framework/EventManager.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "services/GameLogManager.h"
#include "shell/Commands.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "shop/PowerInfoView.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"
#include "ui/home/ChromeType.h"
#include "ui/home/MainChromeView.h"
#include "ui/level/GameLoseBoardPeek.h"
#include "ui/level/GameLoseCarouselPages.h"
#include "ui/level/GameViewPorvantaUI.h"

#include <string>

namespace merrowin {
void GameLose2View::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    txtTitle = &Child<engine::FontText>("uiRoot/titleBg/txtTitle");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnReplay = &Child<engine::Image>("uiRoot/btnReplay");
    txtDesc = &Child<engine::FontText>("uiRoot/txtDesc");
    powerIcon = &Child<engine::Image>("uiRoot/powerIcon");
    bottomBalloonRace = &Child("bottomBalloonRace");
    mCarousel.Bind(Child("bottomBalloonRace/bottomView"), PrefabPath());
    auto& peek = Child("bgMask").AddComponent<GameLoseBoardPeek>();
    // The callbacks hold a plain pointer to this window, which works because the component sits on
    // the window's own child.
    peek.onPress = [this] { PeekBoard(true); };
    peek.onRelease = [this] { PeekBoard(false); };
}

// Holding the mask reveals the board. The mask is only made transparent and its object stays
// active, because it carries the component that reports the release; switching it off could leave
// the window hidden.
void GameLose2View::PeekBoard(bool peek) {
    if (engine::GameObject* root = uiRoot.Get()) root->SetActive(!peek);
    if (engine::Image* mask = bgMask.Get())
        VantorelAPIExtension::Alpha(*mask, peek ? 0.0f : GameLoseBoardPeek::MASK_ALPHA);
}

void GameLose2View::NotchScreenAdpater() {
    UIWindowBase::NotchScreenAdpater();
    const CustomParam* param = CustomParam::Instance();
    engine::GameObject* bottom = bottomBalloonRace.Get();
    if (!param || !param->isNotchScreen || !bottom) return;
    // The shift is added to the position the panel has now, so a second call would move it by the
    // same amount again.
    if (engine::RectTransform* rect = engine::RectTransform::Of(bottom->GetTransform()))
        rect->SetAnchoredPosition(rect->AnchoredPosition() +
                                  glm::vec2(0.0f, static_cast<float>(ConstDefine::NOTCH_SCR_DOWN_SHIFT)));
}

void GameLose2View::OnOpen() {
    UIWindowBase::OnOpen();
    const UserProxy* user = UserProxy::Instance();
    // Level 1 stands in when there is no user. A level equal to CUR_MAX_LEVEL still gets its
    // number; the endless title starts one above it.
    const int32_t level = user ? user->CurLevel() : 1;
    if (engine::FontText* title = txtTitle.Get())
        title->SetText(level > ConstDefine::CUR_MAX_LEVEL
                           ? I18N::T("UI_ENDLESS_LEVEL")
                           : I18N::T("UI_LEVEL_NUMBER", {{"n", std::to_string(level)}}));
    GameLogManager::Instance().SendLevelFailLog();
    // The streak warning comes before the balloon race when both apply. If neither does, the
    // carousel is filled with an empty list, which also replaces pages from an earlier opening.
    std::vector<LoseCarousel::Page> pages;
    if (NeedsExitWarning<WinningStreakProxy>())
        pages.push_back(EventPage(GameLoseWinningStreakWarning::TEMPLATE));
    if (NeedsExitWarning<BalloonRaceActivityProxy>())
        pages.push_back(EventPage(GameLoseBalloonRaceWarning::TEMPLATE));
    mCarousel.Fill(std::move(pages));
    GameFacade::Instance().SendNotification(NotiName::REFRESH_BANNER);
}

// OnOpen fills the carousel as well, so a caller with its own pages has to call this after the
// window has opened. The pages go in before the move because the index refers to the new list.
void GameLose2View::ShowCarousel(std::vector<LoseCarousel::Page> pages, int page) {
    mCarousel.Fill(std::move(pages));
    mCarousel.MoveTo(page);
}

void GameLose2View::Update() {
    // The carousel's time stands still while the window is hidden.
    if (GetGameObject().ActiveInHierarchy()) mCarousel.Tick(engine::Engine::Current().GetTime().DeltaTime());
}

void GameLose2View::OnRefresh(const UIArgs& args) {
    UIWindowBase::OnRefresh(args);
    UpdatePowerShow();
}

// Runs every second while the window is visible, so the icon changes when free power starts or
// ends without the window being reopened.
void GameLose2View::UpdatePowerShow() {
    if (engine::FontText* desc = txtDesc.Get()) desc->SetText(I18N::T("UI_LOSE_DES2"));
    engine::Image* icon = powerIcon.Get();
    if (!icon) return;
    const PowerProxy* power = PowerProxy::Instance();
    const bool free = power && power->IsPowerFree();
    // If the sprite cannot be loaded, the icon keeps its current picture and size.
    if (const engine::Sprite* sprite =
            AssetLoader::LoadSprite(free ? "ui_common_live_free_1" : "ui_common_live_2")) {
        icon->SetSprite(sprite);
        // The native size comes from the current sprite, so it must be applied after the new one
        // is set.
        icon->SetNativeSize();
    }
}

namespace {

// With no level in play the answer is false, and OnReplay then takes the main level path with its
// power check.
bool IsBonusLevelInPlay() {
    const GamePlayVehicle* level = GameManager::Instance().CurrentGamePlay();
    return level && level->PlayParam().Mode == GamePlayMode::BonusLevel;
}

} // namespace

// A bonus level restarts without a power check. A main level needs one power or a free period, and
// a missing proxy counts as having neither; the power window then opens over this one and the lost
// level is not left. The check itself takes no power.
void GameLose2View::OnReplay() {
    const char* start = Commands::START_BONUS_LEVEL;
    // The mode is read from the level in play, so it has to be settled before Exit is sent below.
    if (!IsBonusLevelInPlay()) {
        const PowerProxy* power = PowerProxy::Instance();
        if (!power || !(power->IsPowerEnough(1) || power->IsPowerFree())) {
            UIManager::Instance().OpenUIWindow<PowerInfoView>({}, true);
            return;
        }
        start = Commands::START_MAIN_LEVEL;
    }
    GameLogManager::Instance().SendLevelStageRetryLog();
    // The lost level is told to end before the start command goes out, so the new level does not
    // begin while the old one is still running.
    EventManager::Send(GamePlayEvent::Exit{});
    GameFacade::Instance().SendNotification(start);
    UIManager::Instance().CloseUIWindow(this, true);
}

void GameLose2View::OnCloseButton() {
    // Exit goes first, while the game view is still open; after that the game view and this window
    // close, and the main chrome opens on its home page.
    EventManager::Send(GamePlayEvent::Exit{});
    UIManager& ui = UIManager::Instance();
    ui.CloseUIWindow<GameViewPorvantaUI>(false);
    ui.CloseUIWindow(this, true);
    if (MainChromeView* chrome = ui.OpenUIWindow<MainChromeView>({}, false))
        chrome->Refresh({ChromeType::Home});
}

std::vector<std::string> GameLose2ViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

void GameLose2ViewMediator::HandleNotification(const engine::INotification& notification) {
    GameLose2View* window = ViewAs<GameLose2View>();
    // The tick is skipped while the window is hidden; OnRefresh also brings the power icon up to
    // date.
    if (window && notification.GetName() == NotiName::ONE_SECOND_INTERVAL &&
        window->GetGameObject().ActiveInHierarchy())
        window->UpdatePowerShow();
}

void GameLose2ViewMediator::OnRegister() {
    GameLose2View* window = ViewAs<GameLose2View>();
    if (!window) return;
    // Bound here rather than in OnBind, so the presses work only once the mediator is registered.
    BindPress(*window, window->btnClose.Get(), &GameLose2View::OnCloseButton);
    BindPress(*window, window->btnReplay.Get(), &GameLose2View::OnReplay);
}

} // namespace merrowin
