/*
 * Draws the settings switches from the player's stored values, routes their taps back into
 * storage, and runs the link and purchase actions that several windows share. A tap on a bound
 * switch first stores its value in UserProxy, then SetSwitch repaints the toggle and its row.
 * Music takes its own path through ApplyMusic, because a change there must also be announced.
 * Nothing is remembered here between calls: the settings live in UserProxy and the look in the
 * toggles.
 */
#include "ui/home/SettingControls.h"

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "platform/PlatformServices.h"
#include "services/GDPRView.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/AdsManager.h"
#include "shop/CommonPurchasedView.h"
#include "shop/PaymentManager.h"
#include "ui/framework/UIManager.h"

namespace merrowin::SettingControls {

void SetSwitch(engine::Toggle* toggle, bool on) {
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(on);
    if (engine::Graphic* off = toggle->TargetGraphic()) off->SetEnabled(!on);
    if (engine::Graphic* mark = toggle->GetGraphic()) mark->SetEnabled(on);
    // The row's picture (speaker, note, bell, phone) shows the setting too: greyed while it is off.
    if (engine::Transform* row = toggle->GetTransform().Parent())
        if (engine::Transform* icon = row->Find("icon"))
            if (auto* picture = icon->GetGameObject().GetComponent<engine::Image>())
                picture->SetColor(on ? engine::Color{1, 1, 1, 1} : OFF_ICON_COLOR);
}

void BindSwitch(engine::Toggle* toggle, engine::GameObject& owner, std::function<void(bool)> apply) {
    if (!toggle) return;
    toggle->OnValueChanged()
        .Subscribe([apply = std::move(apply)](const bool& on) { apply(on); })
        .AddTo(owner);
}

void ApplyMusic(bool on, const char* playNotification) {
    UserProxy* user = UserProxy::Instance();
    if (!user) return;
    // Read before the store below, which would otherwise make the old and new values equal and
    // silence the notification.
    const bool old = user->MusicOpened();
    user->SetMusicOpened(on);
    if (on != old) GameFacade::Instance().SendNotification(on ? playNotification : NotiName::STOP_BG_MUSIC);
}

void DrawSwitches(const Switches& switches) {
    const UserProxy* user = UserProxy::Instance();
    if (!user) return;
    SetSwitch(switches.sound, user->SoundOpened());
    SetSwitch(switches.music, user->MusicOpened());
    SetSwitch(switches.vibrate, user->VibrateOpened());
    SetSwitch(switches.noti, user->NotiOpened());
}

void BindSwitches(const Switches& switches, engine::GameObject& owner, const char* playMusic) {
    using Store = void (UserProxy::*)(bool);
    // The toggle is captured weakly, so a handler that runs after the toggle is gone still stores
    // the value and passes null to SetSwitch, which ignores it.
    const auto bind = [&owner](engine::Toggle* toggle, std::function<void(bool)> store) {
        const engine::WeakRef<engine::Toggle> ref(toggle);
        BindSwitch(toggle, owner, [ref, store = std::move(store)](bool on) {
            store(on);
            // The repaint raises no value event, so it cannot call this handler again.
            SetSwitch(ref.Get(), on);
        });
    };
    // UserProxy is looked up at each tap rather than captured when binding; with none present the
    // tap stores nothing.
    const auto setting = [](Store store) {
        return [store](bool on) {
            if (UserProxy* user = UserProxy::Instance()) (user->*store)(on);
        };
    };
    bind(switches.sound, setting(&UserProxy::SetSoundOpened));
    bind(switches.music, [playMusic](bool on) { ApplyMusic(on, playMusic); });
    bind(switches.vibrate, setting(&UserProxy::SetVibrateOpened));
    bind(switches.noti, setting(&UserProxy::SetNotiOpened));
}

void OpenPrivacy() {
    AdsManager& ads = AdsManager::Instance();
    if (ads.IsGDPRRegionUser())
        ads.LoadAndShowCmpFlow();
    else
        platform::Platform::Device().OpenUrl(GDPRView::PrivacyUrl());
}

void OpenTerms() {
    platform::Platform::Device().OpenUrl(GDPRView::TermsUrl());
}

namespace {
constexpr int32_t REMOVE_ADS_SHOP_ID = 1;
}

void PurchaseRemoveAds(std::function<void()> after) {
    const UserProxy* user = UserProxy::Instance();
    if (!user || user->HasPurchasedRemoveAds()) return;
    PaymentManager::Instance().InitiatePurchase(
        REMOVE_ADS_SHOP_ID,
        [after = std::move(after)](const PaymentInfo&) {
            // The confirmation window can come back null; `after` still runs, so the caller's
            // display follows the purchase either way.
            if (CommonPurchasedView* done = UIManager::Instance().OpenUIWindow<CommonPurchasedView>({}, true))
                done->Refresh({REMOVE_ADS_SHOP_ID});
            if (after) after();
        },
        {});
}

} // namespace merrowin::SettingControls
