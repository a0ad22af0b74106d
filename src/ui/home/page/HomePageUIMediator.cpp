/*
 * Turns taps and notifications into actions on the home page. OnRegister binds the buttons; a tap
 * then either leaves the page, for a level or the decoration scene, or opens a window.
 * HandleNotification passes each message to the page, widget or icon it concerns. No page state is
 * kept here: methods ask homePage for the window when they need it, and test the weak references
 * to icons before using them. Both ways into a level close the home windows first and send the
 * start command afterwards.
 */
#include "ui/home/page/HomePageUIMediator.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/Commands.h"
#include "shell/ConstDefine.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/PiggyBankProxy.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/DecorateProxy.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/icons/GameDecorateIcon.h"
#include "ui/home/icons/GamePassengerClubIcon.h"
#include "ui/home/icons/GameWinKeyChallengeIcon.h"
#include "ui/home/icons/GameWinPassNewIcon.h"
#include "ui/home/icons/GameWinSuperMoverIcon.h"
#include "ui/home/icons/GameWinTrophyRushIcon.h"
#include "ui/home/icons/GameWinWheelIcon.h"
#include "ui/home/icons/HomePageWinningStreakProgress.h"
#include "ui/home/page/HomePageUI.h"
#include "ui/home/page/HomeWindows.h"
#include "ui/home/widgets/CoinAndTicketBarUI.h"
#include "ui/home/widgets/StarBarUI.h"
#include "ui/level/GameWinPiggyBankIcon.h"
#include "ui/level/GuideManager.h"

#include <any>

namespace merrowin {

HomePageUIMediator::HomePageUIMediator(HomePageUI& window) : engine::Mediator(NAME, &window) {}

// Looked up through the base's view on each call, so callers test the result for null before using
// it.
HomePageUI* HomePageUIMediator::homePage() const {
    return ViewAs<HomePageUI>();
}

// With no page behind the mediator nothing is bound. The page's own object is passed as the owner
// of every binding.
void HomePageUIMediator::OnRegister() {
    engine::Mediator::OnRegister();
    HomePageUI* page = homePage();
    if (!page) return;
    engine::GameObject& owner = page->GetGameObject();
    // The easy, timed and hard buttons of both button sets start the same level. The page decides
    // which of them shows, so one handler serves all five and needs no word of which was tapped.
    for (auto* button : {&page->startGameButtonEasy, &page->startGameButtonTimer, &page->startGameButtonHard,
                         &page->startGameButtonEasyInDecorate, &page->startGameButtonHardInDecorate})
        VantorelAPIExtension::BindClickWithSound(button->Get(), owner, [this] { StartMainLevel(); });
    VantorelAPIExtension::BindClickWithSound(page->btnBonusLevel.Get(), owner, [this] { StartBonusLevel(); });
    VantorelAPIExtension::BindClickWithSound(page->btnDecorate.Get(), owner, [this] { OnDecorate(); });
    VantorelAPIExtension::BindClickWithSound(page->settingButton.Get(), owner,
                                             [] { OpenHomeWindow("Vantorel.UI.SettingViewUI", true, true); });
    VantorelAPIExtension::BindClickWithSound(page->btnLimitGift.Get(), owner,
                                             [] { OpenHomeWindow("Vantorel.UI.LimitGiftView", true); });
    VantorelAPIExtension::BindClickWithSound(page->btnWinningStreak.Get(), owner,
                                             [] { OpenHomeWindow("Vantorel.UI.WinningStreakBonus", true); });
}

// Each name here has its branch in HandleNotification. A new message needs both: an entry, so that
// it is delivered, and a branch, so that it does something.
std::vector<std::string> HomePageUIMediator::ListNotificationInterests() const {
    return {NotiName::UPDATE_COIN_VIEW,
            NotiName::UPDATE_LEVEL_TEXT,
            NotiName::REFRESH_BANNER,
            NotiName::ONE_SECOND_INTERVAL,
            NotiName::GUIDE_START_BY_ID,
            NotiName::UPDATE_STAR_BAR,
            NotiName::CLOSED_UI,
            NotiName::OPEN_UI,
            NotiName::CLOSE_HOME_TO_DECORATE,
            NotiName::WELCOME_BACK_CLOSE,
            NotiName::UPDATE_PIGGY_BANK_COIN,
            NotiName::TROPHY_RUSH_RANKING_RISEDOWN,
            NotiName::TROPHY_RUSH_RANKING_CHANGED,
            NotiName::SUPER_MOVER_RANKING_RISEDOWN,
            NotiName::SUPER_MOVER_RANKING_CHANGED,
            NotiName::STREAK_RESTORE,
            NotiName::NEW_PASS_CLAIMED_ONCE,
            NotiName::UPDATE_LUCKYSPIN_ICON,
            NotiName::UPDATE_ITEM_INFO,
            NotiName::SHOW_WHEEL_BUBBLE,
            NotiName::COLLECTION_CARD_FINISH};
}

void HomePageUIMediator::HandleNotification(const engine::INotification& notification) {
    engine::Mediator::HandleNotification(notification);
    HomePageUI* page = homePage();
    // A hidden page drops what it hears; it refreshes itself at its next opening.
    if (!page || !page->GetGameObject().ActiveInHierarchy()) return;
    // The names exclude one another, so at most one branch runs for a message. Each icon is
    // fetched and tested on its own, and a message for an icon that is not there has no effect.
    const std::string& name = notification.GetName();
    if (name == NotiName::UPDATE_COIN_VIEW) {
        UpdateCoinNum();
    } else if (name == NotiName::UPDATE_LEVEL_TEXT) {
        page->UpdateLevelText();
    } else if (name == NotiName::REFRESH_BANNER) {
        GameAdsManager::Instance().HideBanner();
    } else if (name == NotiName::ONE_SECOND_INTERVAL) {
        page->OnSecond();
    } else if (name == NotiName::GUIDE_START_BY_ID) {
        // The pointer form of any_cast gives null instead of throwing when the body is empty or
        // holds another type. The match is exact: a sender must put in an int here, and a
        // std::string rather than a character pointer for CLOSED_UI.
        const auto* id = std::any_cast<int>(&notification.GetBody());
        if (id && *id == HomePageUI::DECORATE_BUILDING_HOME) HighlightDecorateIcon();
    } else if (name == NotiName::UPDATE_STAR_BAR) {
        // Without the decoration proxy the counter shows 0 rather than keeping an old number.
        const DecorateProxy* decorate = DecorateProxy::Instance();
        if (StarBarUI* stars = page->starBarUI.Get())
            stars->SetCount(decorate ? decorate->RemainingStarCount() : 0);
    } else if (name == NotiName::CLOSED_UI) {
        // Two windows matter when they close: the end of decoration brings back the normal buttons
        // through Init, and the unlock window leads on to the decoration guide, told by the
        // argument that it comes after that window.
        const auto* closed = std::any_cast<std::string>(&notification.GetBody());
        if (closed && *closed == "Vantorel.UI.DecorateEndView") page->Init();
        if (closed && *closed == HomePageUI::UNLOCK_VIEW) page->StartDecorateGuide(true);
    } else if (name == NotiName::OPEN_UI) {
        // A newly opened window takes the pointing hand away, except while a guide is running,
        // whose hand has to stay.
        if (!GuideManager::Instance().mGuiding) GuideManager::Instance().HideGuideHandleOnUI();
    } else if (name == NotiName::CLOSE_HOME_TO_DECORATE) {
        CloseToDecorate();
    } else if (name == NotiName::WELCOME_BACK_CLOSE) {
        page->DoOpenAnimation();
    } else if (name == NotiName::UPDATE_PIGGY_BANK_COIN) {
        if (GameWinPiggyBankIcon* piggy = page->piggyBankIcon.Get()) {
            // The coin number is refreshed before the icon's state. With no proxy both flags are
            // false, so the icon is set up as neither nearly full nor full.
            const PiggyBankProxy* bank = PiggyBankProxy::Instance();
            piggy->UpdateCoinNum();
            piggy->Init(bank && bank->PreFull(), bank && bank->IsFull());
        }
    } else if (name == NotiName::TROPHY_RUSH_RANKING_RISEDOWN) {
        if (GameWinTrophyRushIcon* icon = page->trophyRushIcon.Get()) icon->RankingDown();
    } else if (name == NotiName::TROPHY_RUSH_RANKING_CHANGED) {
        if (GameWinTrophyRushIcon* icon = page->trophyRushIcon.Get()) icon->RefreshRanking();
    } else if (name == NotiName::SUPER_MOVER_RANKING_RISEDOWN) {
        if (GameWinSuperMoverIcon* icon = page->superMoverIcon.Get()) icon->RankingDown();
    } else if (name == NotiName::SUPER_MOVER_RANKING_CHANGED) {
        if (GameWinSuperMoverIcon* icon = page->superMoverIcon.Get()) icon->RefreshRanking();
    } else if (name == NotiName::STREAK_RESTORE) {
        if (HomePageWinningStreakProgress* widget = page->WinningStreakProgress.Get())
            widget->RestoreSuccess();
    } else if (name == NotiName::NEW_PASS_CLAIMED_ONCE) {
        if (GameWinPassNewIcon* icon = page->passNewIcon.Get()) icon->UpdateClaimableShow(false);
    } else if (name == NotiName::UPDATE_LUCKYSPIN_ICON) {
        if (GameWinWheelIcon* icon = page->luckyWheelIcon.Get()) icon->UpdateLuckySpinEntry();
    } else if (name == NotiName::UPDATE_ITEM_INFO) {
        // Nothing else tells the wheel's icon of tokens that come while the page shows.
        const auto* item = std::any_cast<int32_t>(&notification.GetBody());
        // The body carries the id of the item that changed; other items are ignored, so the icon
        // is told only of spin tokens.
        if (item && *item == ConstDefine::ItemId::Spin)
            if (GameWinWheelIcon* icon = page->luckyWheelIcon.Get()) icon->OnTokensGranted();
    } else if (name == NotiName::SHOW_WHEEL_BUBBLE) {
        if (GameWinWheelIcon* icon = page->luckyWheelIcon.Get()) icon->ShowBubble();
    } else if (name == NotiName::COLLECTION_CARD_FINISH) {
        if (GameWinKeyChallengeIcon* icon = page->keyChallengeIcon.Get()) icon->CollectionCardFinish();
        if (GamePassengerClubIcon* icon = page->passengerClubIcon.Get()) icon->CollectionCardFinish();
    }
}

// Needs one unit of power or a running free period; without either, or without the power proxy,
// the power window opens and the home page stays as it is. The check comes before CloseHomePage so
// that a refused start leaves the player where they were.
void HomePageUIMediator::StartMainLevel() {
    const PowerProxy* power = PowerProxy::Instance();
    if (!power || !(power->IsPowerEnough(1) || power->IsPowerFree())) {
        OpenHomeWindow("Vantorel.UI.PowerInfoView", true);
        return;
    }
    CloseHomePage();
    // Sent after the home windows were told to close, from this same mediator, so closing the page
    // must not destroy it on the spot. The body names the home page as the place the start came
    // from.
    SendNotification(Commands::START_MAIN_LEVEL, GameStartChannel::HomePage);
}

// Unlike a main level, this start does not look at power.
void HomePageUIMediator::StartBonusLevel() {
    CloseHomePage();
    SendNotification(Commands::START_BONUS_LEVEL);
}

void HomePageUIMediator::CloseHomePage() {
    UIManager& ui = UIManager::Instance();
    ui.CloseUIWindow(UIManager::MAIN_BG_VIEW, false);
    ui.CloseUIWindow(std::string_view(HomePageUI::CLASS_NAME), false);
    ui.CloseUIWindow<MainChromeView>(false);
}

// Leaves for the decoration scene with the closing slide, unlike CloseHomePage. Only the page
// itself is closed here; the background and the tab bar are left alone.
void HomePageUIMediator::CloseToDecorate() {
    HomePageUI* page = homePage();
    if (!page) return;
    SendNotification(NotiName::DO_DECORATE_BIG_ANIMATION);
    // Closing and opening wait for the end of the slide, because the slide belongs to the open
    // page and would end with it. The callback captures nothing, so it depends on neither this
    // mediator nor the page still being there.
    page->DoUICloseAnimation([] {
        UIManager::Instance().CloseUIWindow(std::string_view(HomePageUI::CLASS_NAME), false);
        OpenHomeWindow("Vantorel.UI.DecorateUIView", false);
    });
}

void HomePageUIMediator::UpdateCoinNum() {
    if (HomePageUI* page = homePage())
        if (CoinAndTicketBarUI* coins = page->barUI.Get()) coins->UpdateCoins();
}

// Both cases end in CloseToDecorate; the tutorial's traces are cleared first only when the player
// stands exactly at the unlock level. If that level were 10, a tap at level 10 would clear them
// and a tap at level 11 would go straight to the scene.
void HomePageUIMediator::OnDecorate() {
    HomePageUI* page = homePage();
    const UserProxy* user = UserProxy::Instance();
    if (page && user && user->CurLevel() == UnlockHelper::GetDecorateUnlockLevel()) {
        // The decoration tutorial's highlight is undone before the scene opens.
        if (engine::Button* button = page->btnDecorate.Get())
            if (engine::Transform* parent = button->GetTransform().Parent())
                UIWindowBase::RemoveHighCanvas(parent->GetGameObject());
        // The bubble, the hand and the mask were put up outside the page's own layout by
        // HighlightDecorateIcon, so each has to be taken down by its own call.
        SendNotification(NotiName::HIDE_ITEM_BUBBLES_UP);
        GuideManager& guide = GuideManager::Instance();
        guide.HideGuideHandleOnUI();
        guide.SetGuidingFlag();
        UIManager::Instance().HideMask();
    }
    CloseToDecorate();
}

// Does nothing without the decoration icon. The hand and the bubble come first and need no canvas;
// the mask and the raised icon follow only if the page has one to take its sorting from.
void HomePageUIMediator::HighlightDecorateIcon() {
    HomePageUI* page = homePage();
    GameDecorateIcon* decorate = page ? page->decorateIcon.Get() : nullptr;
    engine::GameObject* icon = decorate ? &decorate->GetGameObject() : nullptr;
    if (!icon) return;
    const glm::vec3 p = icon->GetTransform().Position();
    GuideManager& guide = GuideManager::Instance();
    guide.ShowGuideHandOnUIAt(icon->GetTransform());
    // The bubble points down at the icon's top edge.
    const engine::RectTransform* rect = engine::RectTransform::Of(icon->GetTransform());
    // An icon without a RectTransform falls back to the x and y of its position.
    const glm::vec2 screen = rect ? UIManager::Instance().ScreenPointAbove(*rect) : glm::vec2(p);
    SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP,
                     CommonBubbleItemsVo(I18N::T("UI_DECORATE_GUIDE1"), screen, false, 2.0f, false));
    // Called as soon as the hand and bubble are up, not when the player taps, and before the
    // canvas test, so a page without a canvas still completes the step.
    guide.CompleteGuide(HomePageUI::DECORATE_BUILDING_HOME, false);
    const engine::Canvas* canvas = page->GetGameObject().GetComponent<engine::Canvas>();
    if (!canvas) return;
    // The mask goes into the page's sorting layer two orders above it: with the page at 100 it
    // lies at 102 and covers the page's content. The icon must then be raised, or it would be
    // covered too.
    UIManager::Instance().ShowMask(canvas->sortingLayerName, canvas->sortingOrder + 2, 1.0f);
    // An icon that already has a canvas of its own is not raised a second time.
    if (!icon->GetComponent<engine::Canvas>()) UIWindowBase::HighRenderElement(*icon, *canvas);
}

} // namespace merrowin
