/*
 * Turns game notifications into changes on the level screen. HandleNotification drops everything
 * while the screen is gone or inactive, then picks one branch by name, reads the body with a typed
 * cast and calls the window, its flights or a helper here. The one-second tick goes through
 * TimerTick, which reads the remaining time from the current gameplay and starts pulses through
 * PulseDue. Names without a branch of their own are looked up by RootFor, and PlaceLabel moves the
 * announced label from board or screen coordinates into the UI. No state is kept here between
 * notifications; the window is fetched anew for each one.
 */
#include "ui/level/GameViewPorvantaUIMediator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/UIDailyChallengeLevelInfoView.h"
#include "framework/EventManager.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "gameplay/LevelLoseParam.h"
#include "level/BoardOverlay.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/GiftRemoveAdsView.h"
#include "ui/framework/UIManager.h"
#include "ui/home/widgets/CoinAndTicketBarUI.h"
#include "ui/home/widgets/PowerBarUI.h"
#include "ui/home/widgets/RvTicketBarUI.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GuideManager.h"
#include "ui/level/HudFlights.h"
#include "ui/level/PauseViewUI.h"

#include <any>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace merrowin {

namespace {

// Under the root, unscaled, at its origin, unturned.
void Adopt(engine::GameObject& label, engine::Transform& root) {
    engine::Transform& transform = label.GetTransform();
    transform.SetParent(&root, false);
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

// Sets a world position, so it has to follow Adopt, which zeroes the local one. With no UI camera
// the label simply stays at its root's origin.
void PlaceAtScreenPoint(engine::Transform& label, const glm::vec3& screenPoint) {
    if (const engine::Camera* uiCamera = UIManager::Instance().UICamera())
        label.SetPosition(uiCamera->ScreenToWorldPoint(screenPoint));
}

// Null when the referenced object is gone, which lets RootFor answer the same way for a lost root
// as for an unknown name.
engine::Transform* TransformOf(const engine::WeakRef<engine::GameObject>& object) {
    engine::GameObject* target = object.Get();
    return target ? &target->GetTransform() : nullptr;
}

// Text for the error log only. The return after the switch covers a value outside the listed
// enumerators.
const char* LoseTypeName(LevelLoseType type) {
    switch (type) {
    case LevelLoseType::Normal:
        return "Normal";
    case LevelLoseType::AmbulanceDead:
        return "AmbulanceDead";
    case LevelLoseType::OutOfTimer:
        return "OutOfTimer";
    }
    return "Unknown";
}

// The coin, heart and ticket counters that are there.
std::vector<engine::GameObject*> CounterObjects(const GameViewPorvantaUI& window) {
    // Counters that no longer exist are left out, so callers need no null checks. The pointers are
    // raw and meant for immediate use, not for keeping.
    std::vector<engine::GameObject*> bars;
    if (CoinAndTicketBarUI* coins = window.barUI.Get()) bars.push_back(&coins->GetGameObject());
    if (PowerBarUI* hearts = window.barPowerUI.Get()) bars.push_back(&hearts->GetGameObject());
    if (RvTicketBarUI* tickets = window.rvTicketUI.Get()) bars.push_back(&tickets->GetGameObject());
    return bars;
}

} // namespace

// The window is one second wide and open at the bottom, so ticks one second apart hit it once.
// With a start of 10, a tick at 10.4 is too early, 9.4 is due since 9 < 9.4 <= 10, and 8.4 is past
// it. Exactly 10 is due, exactly 9 is not.
bool GameViewPorvantaUIMediator::PulseDue(const TimerBreath& breath, float remaining) {
    return breath.startAtRemaining - 1.0f < remaining && remaining <= breath.startAtRemaining;
}

GameViewPorvantaUIMediator::GameViewPorvantaUIMediator(GameViewPorvantaUI& window)
    : engine::Mediator(NAME, &window) {}

GameViewPorvantaUI* GameViewPorvantaUIMediator::Window() const {
    return ViewAs<GameViewPorvantaUI>();
}

// Null means either that the name is no label announcement or that the root is gone.
// HandleNotification uses the result as its test for label names, and PlaceLabel asks again for
// the root itself.
engine::Transform* GameViewPorvantaUIMediator::RootFor(std::string_view name) const {
    const GameViewPorvantaUI* window = Window();
    if (!window) return nullptr;
    if (name == NotiName::CREATE_GARAGE_NUM) return TransformOf(window->garageNumRoot);
    if (name == NotiName::CREATE_TRAFFIC_NUM) return TransformOf(window->stationNumRoot);
    if (name == NotiName::CREATE_TUNNEL_NUM) return TransformOf(window->tunnelNumRoot);
    if (name == NotiName::CREATE_CLOCK_NUM) return TransformOf(window->clockNumRoot);
    if (name == NotiName::CREATE_VIP_SEAT) return TransformOf(window->VIPSeatRoot);
    if (name == NotiName::CREATE_VEHICLE_VIP_SEAT) return TransformOf(window->vehicleVIPSeatRoot);
    if (name == NotiName::CREATE_VIP_SEAT_PASSENGER) return TransformOf(window->VIPSeatPassengerRoot);
    if (name == NotiName::CREATE_PASSENGER_COLOR_NUM) return TransformOf(window->PassengerColorNumRoot);
    return nullptr;
}

void GameViewPorvantaUIMediator::OnRegister() {
    GameViewPorvantaUI* window = Window();
    if (!window) return;
    engine::GameObject& owner = window->GetGameObject();
    VantorelAPIExtension::BindClickWithSound(
        window->btnSettings.Get(), owner, [] { UIManager::Instance().OpenUIWindow<PauseViewUI>({}, true); });
    // The handler runs on a later click, so it holds a weak reference and does nothing once the
    // window is gone.
    VantorelAPIExtension::BindClickWithSound(
        window->btnHardTipContinue.Get(), owner, [target = engine::WeakRef<GameViewPorvantaUI>(window)] {
            GameViewPorvantaUI* hud = target.Get();
            if (!hud) return;
            if (engine::GameObject* tip = hud->hardTipNode.Get()) tip->SetActive(false);
            if (engine::GameObject* mask = hud->hardTipMask.Get()) mask->SetActive(false);
            const UserProxy* user = UserProxy::Instance();
            // The tip and its mask are hidden before this, so a guide never starts beneath them.
            // On levels other than the one that unlocks Expansion, the click only closes the tip.
            if (user && user->CurLevel() == UnlockHelper::GetItemUnlockedLevel(ItemType::Expansion))
                GuideManager::Instance().StartGuideWhenEnterGame();
        });
    VantorelAPIExtension::BindClickWithSound(window->btnCloseAds.Get(), owner, [] {
        UIManager::Instance().OpenUIWindow<GiftRemoveAdsView>({}, true);
    });
    VantorelAPIExtension::BindClickWithSound(window->btnDailyChallengeInfo.Get(), owner, [] {
        UIManager::Instance().OpenUIWindow<UIDailyChallengeLevelInfoView>({}, true);
    });
}

// Each name here needs a branch in HandleNotification, and a new branch needs its name here. The
// eight CREATE names share the last branch, through RootFor.
std::vector<std::string> GameViewPorvantaUIMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::OPEN_UI, NotiName::CLOSED_UI, NotiName::UPDATE_ITEM_INFO,
            NotiName::UPDATE_COIN_VIEW, NotiName::GAMEPLAY_PASSENGER_GET_ON, NotiName::REFRESH_BANNER,
            NotiName::UPDATE_NOADS_ENTRY, NotiName::HIGH_RENDER_COIN_BAR, NotiName::NORMAL_RENDER_COIN_BAR,
            NotiName::SHOW_LOSE_BANNER, NotiName::GUIDE_START_BY_ID, NotiName::GUIDE_CLOSED_BY_ID,
            NotiName::LEVEL_1_GUIDE_START, NotiName::LEVEL_1_GUIDE_END, NotiName::LEVEL_2_GUIDE_END,
            NotiName::LEVEL_3_GUIDE_END, NotiName::CREATE_GARAGE_NUM, NotiName::CREATE_TRAFFIC_NUM,
            NotiName::CREATE_TUNNEL_NUM, NotiName::CREATE_CLOCK_NUM, NotiName::CREATE_VIP_SEAT,
            NotiName::CREATE_VEHICLE_VIP_SEAT, NotiName::CREATE_VIP_SEAT_PASSENGER,
            NotiName::CREATE_PASSENGER_COLOR_NUM,
            NotiName::PLAY_COLLECT_KEY, NotiName::PLAY_COLLECT_LIGHT, NotiName::FLY_GUIDE_ITEM,
            NotiName::PLAY_EXCHANGE_VFX_ON_UI, NotiName::SHOW_FREE_ONCE_REWARD_EFFECT};
}

void GameViewPorvantaUIMediator::HandleNotification(const engine::INotification& notification) {
    // The base class gets the notification even when the screen is hidden, because the check for
    // that comes after it.
    engine::Mediator::HandleNotification(notification);
    GameViewPorvantaUI* window = Window();
    if (!window || !window->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    const std::any& body = notification.GetBody();

    if (name == NotiName::ONE_SECOND_INTERVAL) {
        // The hearts counter is refreshed only while visible, which it is between
        // HIGH_RENDER_COIN_BAR and NORMAL_RENDER_COIN_BAR.
        TimerTick(*window);
        if (PowerBarUI* hearts = window->barPowerUI.Get();
            hearts && hearts->GetGameObject().ActiveInHierarchy())
            hearts->UpdateShow();
    } else if (name == NotiName::OPEN_UI) {
        // Opening sends the stop without looking at the count, while closing sends the start only
        // when a single window is left. With three open, closing one leaves two and sends nothing;
        // closing the next leaves one and the timer goes on.
        EventManager::Send(GamePlayEvent::TimerModeStateChanged{false});
    } else if (name == NotiName::CLOSED_UI) {
        if (UIManager::Instance().GetOpenedUIs() == 1)
            EventManager::Send(GamePlayEvent::TimerModeStateChanged{true});
    } else if (name == NotiName::UPDATE_ITEM_INFO) {
        // The cast matches the exact type only: a body holding an ItemType or another integer
        // width gives null and the notification is ignored.
        if (const auto* item = std::any_cast<int32_t>(&body)) window->UpdateItemInfo(*item);
    } else if (name == NotiName::UPDATE_COIN_VIEW) {
        if (CoinAndTicketBarUI* coins = window->barUI.Get()) coins->UpdateCoins();
    } else if (name == NotiName::GAMEPLAY_PASSENGER_GET_ON) {
        window->UpdatePassengerProgress();
    } else if (name == NotiName::REFRESH_BANNER) {
        window->RefreshBanner();
    } else if (name == NotiName::UPDATE_NOADS_ENTRY) {
        // Hiding the node and moving the row are independent, so a missing node does not keep the
        // row from its new place.
        if (engine::GameObject* node = window->closeAdsNode.Get()) node->SetActive(false);
        if (engine::GameObject* row = window->node_items_parent.Get())
            if (auto* rect = engine::RectTransform::Of(row->GetTransform()))
                rect->SetAnchoredPosition({0.0f, GameViewPorvantaUI::ITEMS_ROW_Y_WITHOUT_BANNER});
    } else if (name == NotiName::HIGH_RENDER_COIN_BAR) {
        // Any other body counts as no canvas: the counters show, raised above nothing.
        const engine::Canvas* canvas = nullptr;
        // std::any does not convert between pointer types, so a const and a non-const canvas
        // pointer each need their own cast.
        if (const auto* given = std::any_cast<engine::Canvas*>(&body)) canvas = *given;
        if (const auto* given = std::any_cast<const engine::Canvas*>(&body)) canvas = *given;
        // Hearts and tickets are switched on here and off again by NORMAL_RENDER_COIN_BAR. The
        // coin counter is raised and lowered with them but its active state is left alone.
        if (PowerBarUI* hearts = window->barPowerUI.Get()) hearts->GetGameObject().SetActive(true);
        if (RvTicketBarUI* tickets = window->rvTicketUI.Get()) tickets->GetGameObject().SetActive(true);
        if (canvas)
            for (engine::GameObject* bar : CounterObjects(*window))
                UIWindowBase::HighRenderElement(*bar, *canvas);
    } else if (name == NotiName::NORMAL_RENDER_COIN_BAR) {
        for (engine::GameObject* bar : CounterObjects(*window))
            UIWindowBase::RemoveHighCanvas(*bar);
        if (PowerBarUI* hearts = window->barPowerUI.Get()) hearts->GetGameObject().SetActive(false);
        if (RvTicketBarUI* tickets = window->rvTicketUI.Get()) tickets->GetGameObject().SetActive(false);
    } else if (name == NotiName::SHOW_LOSE_BANNER) {
        HandleLoseBanner(*window, notification);
    } else if (name == NotiName::GUIDE_START_BY_ID) {
        const auto* id = std::any_cast<int32_t>(&body);
        if (!id) return;
        // Maps a guide's id to the booster it explains. Other ids fall through to the default and
        // leave the screen unchanged.
        switch (*id) {
        case 15:
            window->GuidingItem(ItemType::Exchange);
            break;
        case 16:
            window->GuidingItem(ItemType::Shuffle);
            break;
        case 17:
            window->GuidingItem(ItemType::Expansion);
            break;
        case 18:
            window->GuidingItem(ItemType::Undo);
            break;
        default:
            break;
        }
    } else if (name == NotiName::LEVEL_1_GUIDE_START) {
        window->ShowTopBottomMask();
    } else if (name == NotiName::GUIDE_CLOSED_BY_ID || name == NotiName::LEVEL_1_GUIDE_END ||
               name == NotiName::LEVEL_2_GUIDE_END || name == NotiName::LEVEL_3_GUIDE_END) {
        // The id in the body is not read: the closing of any guide takes the masks away.
        window->HideTopBottomMask();
    } else if (name == NotiName::PLAY_COLLECT_KEY) {
        if (const auto* at = std::any_cast<glm::vec3>(&body)) window->Flights().PlayCollectKey(*at);
    } else if (name == NotiName::PLAY_COLLECT_LIGHT) {
        // The sender must pack exactly this pair, a position and a 32-bit integer, or no flight
        // starts.
        if (const auto* at = std::any_cast<std::pair<glm::vec3, int32_t>>(&body))
            window->Flights().PlayCollectLight(at->first, at->second);
    } else if (name == NotiName::FLY_GUIDE_ITEM) {
        if (const auto* item = std::any_cast<int32_t>(&body)) window->Flights().FlyGuideItem(*item);
    } else if (name == NotiName::PLAY_EXCHANGE_VFX_ON_UI) {
        window->Flights().PlayExchangeVfx();
    } else if (name == NotiName::SHOW_FREE_ONCE_REWARD_EFFECT) {
        window->Flights().ShowFreeOnceRewardEffect();
    } else if (RootFor(name)) {
        PlaceLabel(notification);
    }
}

void GameViewPorvantaUIMediator::HandleLoseBanner(GameViewPorvantaUI& window,
                                                  const engine::INotification& notification) {
    const auto* type = notification.BodyAs<LevelLoseType>();
    if (!type) return;
    engine::GameObject* banner = *type == LevelLoseType::Normal          ? window.loseBanner.Get()
                                 : *type == LevelLoseType::AmbulanceDead ? window.ambulanceLoseBanner.Get()
                                                                         : nullptr;
    // The type is tested again because a null banner is ambiguous: it can also mean that the
    // banner object of a supported type is gone, which is passed over without a log entry.
    // OutOfTimer ends here with an error and shows nothing.
    if (*type != LevelLoseType::Normal && *type != LevelLoseType::AmbulanceDead) {
        engine::Log::Error(std::string("lose type ") + LoseTypeName(*type) + " need to do !!!");
        return;
    }
    if (banner) window.ShowLoseBanner(*banner);
}

void GameViewPorvantaUIMediator::TimerTick(GameViewPorvantaUI& window) {
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    if (!play) return;
    const float remaining = play->TimerRemaining();
    // Only the text uses the whole seconds, so 59.9 is shown as 59 and 0.4 as 0. The slider and
    // the pulses work with the exact value.
    const auto whole = static_cast<int64_t>(remaining); // toward zero
    // The weak pulse is tested first, so if both thresholds fall into the same tick only the weak
    // one starts. The caller passes in which image pulses, since the two timer modes have separate
    // ones.
    const auto pulse = [&](auto&& start) {
        if (PulseDue(window.weakBreath, remaining))
            start(window.weakBreath);
        else if (PulseDue(window.strongBreath, remaining))
            start(window.strongBreath);
    };
    if (play->Mode() == GamePlayMode::TimerLevel) {
        if (engine::TextGraphic* text = window.txtTimer.Get())
            text->SetText(TimeTool::FormatDHorHMorMS(whole));
        const int32_t total = play->LevelConfig().TimerLeveltime;
        // The check on the total prevents a division by zero for a level without a time. With 45
        // of 180 seconds left the fill is 0.25.
        if (engine::Image* slider = window.sliderProgress.Get(); slider && total > 0)
            slider->SetFillAmount(remaining / static_cast<float>(total));
        pulse([&window](const TimerBreath& breath) { window.Breath(breath); });
    } else if (play->Mode() == GamePlayMode::DailyChallengeLevel) {
        if (engine::TextGraphic* text = window.dailyChallengeTimeText.Get())
            text->SetText(TimeTool::FormatDHorHMorMS(whole));
        pulse([&window](const TimerBreath& breath) { window.DailyChallengeBreath(breath); });
    }
}

void GameViewPorvantaUIMediator::PlaceLabel(const engine::INotification& notification) {
    const std::string& name = notification.GetName();
    const std::any& body = notification.GetBody();
    engine::Transform* root = RootFor(name);
    if (!root) return;
    // These four names carry a label with a ready screen point. The remaining ones carry a label
    // and the board object it belongs to, whose position must first be projected.
    const bool atPointKind = name == NotiName::CREATE_GARAGE_NUM || name == NotiName::CREATE_CLOCK_NUM ||
                             name == NotiName::CREATE_TUNNEL_NUM || name == NotiName::CREATE_TRAFFIC_NUM;
    if (atPointKind) {
        const auto* atPoint = std::any_cast<BoardOverlay::LabelAtPoint>(&body);
        if (!atPoint || !atPoint->first) return;
        engine::GameObject* label = atPoint->first;
        // Tunnel and traffic labels are switched on here; garage and clock labels keep the active
        // state they arrive with.
        if (name == NotiName::CREATE_TUNNEL_NUM || name == NotiName::CREATE_TRAFFIC_NUM)
            label->SetActive(true);
        Adopt(*label, *root);
        PlaceAtScreenPoint(label->GetTransform(), atPoint->second);
        // Adopt sets only position and scale, so the rotation is cleared here as the last step.
        label->GetTransform().SetLocalRotation(glm::identity<glm::quat>());
        return;
    }
    const auto* overObject = std::any_cast<BoardOverlay::LabelOverObject>(&body);
    if (!overObject || !overObject->first || !overObject->second) return;
    engine::GameObject& label = *overObject->first;
    const glm::vec3 anchor = overObject->second->GetTransform().Position();
    Adopt(label, *root);
    engine::Transform& transform = label.GetTransform();
    const engine::Camera* mapCamera = BoardOverlay::MapCamera();
    // The anchor goes from the board's world to the screen through the map camera, then from the
    // screen to the UI's world through the UI camera. Without a map camera the label stays at the
    // root's origin.
    if (mapCamera) PlaceAtScreenPoint(transform, mapCamera->WorldToScreenPoint(anchor));
    transform.SetLocalRotation(glm::identity<glm::quat>());
    if (name == NotiName::CREATE_PASSENGER_COLOR_NUM) {
        // The lift of one unit applies only if both cameras exist, that is, only if the label was
        // really placed over its object.
        if (mapCamera && UIManager::Instance().UICamera())
            transform.SetPosition(transform.Position() + glm::vec3(0, 1, 0));
        // A tween left from an earlier announcement of the same label would fight the new one over
        // the scale, so it is killed first. The label then grows from 0 to 1, replacing the full
        // scale Adopt gave it.
        engine::Tweens::Kill(&transform);
        transform.SetLocalScale(glm::vec3(0.0f));
        engine::Tweens::Scale(transform, 1.0f, 0.3f);
    }
}

} // namespace merrowin
