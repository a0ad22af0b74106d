/*
 * Runs the settings window: it paints stored settings and purchase states on opening, then keeps
 * the remaining times current while the window is active. The mediator connects the buttons, links
 * and switches, and passes the one-second notification to Tick. The two update methods decide
 * which labels show, while Tick writes only the time texts. Purchase and privilege state is read
 * afresh from UserProxy on each update, so nothing here needs to be kept in step with it. A
 * smaller window with just a close action follows at the end.
 */
#include "ui/home/SettingViewUI.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "services/NativeManager.h"
#include "shell/GlobalInfo.h"
#include "shell/ItemType.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/UIPrivilegeView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"
#include "ui/home/ProfileView.h"
#include "ui/home/SettingControls.h"

#include <cctype>

namespace merrowin {
namespace {

// The button's image takes taps, or lets them through.
void SetTakesTaps(const engine::WeakRef<engine::Button>& button, bool takes) {
    // Only the image's raycast flag changes, so the button stays visible in its purchased state. A
    // button without an image on its own object is left as it was.
    if (!button) return;
    if (auto* image = button->GetGameObject().GetComponent<engine::Image>()) image->SetRaycastTarget(takes);
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

} // namespace

// The paths must match the prefab's hierarchy, so renaming or moving a node there means changing
// it here. The mediator's OnRegister reads these references to attach its handlers.
void SettingViewUI::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    closeButton = &Child<engine::Button>("uiRoot/closeButton");
    privacyText = &Child<engine::FontText>("uiRoot/links/privacyText");
    termsText = &Child<engine::FontText>("uiRoot/links/termsText");
    btnSupport = &Child<engine::Button>("uiRoot/buttons/btnSupport");
    btnProfile = &Child<engine::Button>("uiRoot/buttons/btnProfile");
    removeAdsBtn = &Child<engine::Button>("uiRoot/removeAdsBtn");
    removeAdsStateText = &Child<engine::FontText>("uiRoot/removeAdsBtn/removeAdsStateText");
    removeAdsStatePurchasedText = &Child<engine::FontText>("uiRoot/removeAdsBtn/removeAdsStatePurchasedText");
    noAdsPurchasedFlag = &Child("uiRoot/removeAdsBtn/noAdsPurchasedFlag");
    noAdsLimitTime = &Child("uiRoot/removeAdsBtn/noAdsLimitTime");
    noAdsLimitTimeText = &Child<engine::FontText>("uiRoot/removeAdsBtn/noAdsLimitTime/noAdsLimitTimeText");
    privilegeBtn = &Child<engine::Button>("uiRoot/privilegeBtn");
    privilegeText = &Child<engine::FontText>("uiRoot/privilegeBtn/privilegeText");
    privilegePurchasedText = &Child<engine::FontText>("uiRoot/privilegeBtn/privilegePurchasedText");
    privilegePurchasedFlag = &Child("uiRoot/privilegeBtn/privilegePurchasedFlag");
    vipLimitTime = &Child("uiRoot/privilegeBtn/vipLimitTime");
    vipLimitTimeText = &Child<engine::FontText>("uiRoot/privilegeBtn/vipLimitTime/vipLimitTimeText");
    soundToggle = &Child<engine::Toggle>("uiRoot/switches/sound/soundToggle");
    musicToggle = &Child<engine::Toggle>("uiRoot/switches/music/musicToggle");
    notiToggle = &Child<engine::Toggle>("uiRoot/switches/noti/notiToggle");
    vibrateToggle = &Child<engine::Toggle>("uiRoot/switches/vibrate/vibrateToggle");
    userIDVersionText = &Child<engine::FontText>("uiRoot/userIDVersionText");
}

void SettingViewUI::SetSoundSwitch(bool on) {
    SettingControls::SetSwitch(soundToggle.Get(), on);
}

void SettingViewUI::SetMusicSwitch(bool on) {
    SettingControls::SetSwitch(musicToggle.Get(), on);
}

void SettingViewUI::SetNotiSwitch(bool on) {
    SettingControls::SetSwitch(notiToggle.Get(), on);
}

void SettingViewUI::SetVibrateSwitch(bool on) {
    SettingControls::SetSwitch(vibrateToggle.Get(), on);
}

std::string SettingViewUI::IdVersionLine(const std::string& userId, const std::string& version) {
    std::string id = userId;
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold for bytes above 127. For example, "ab12" with version "1.4" gives "ID:AB12
    // V:1.4".
    for (char& c : id)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "ID:" + id + "   V:" + version;
}

void SettingViewUI::OnOpen() {
    UIWindowBase::OnOpen();
    const UserProxy* user = UserProxy::Instance();
    // The order is sound, music, vibrate, noti, as in Switches. All four have the same type, so a
    // swapped pair would compile and show the wrong settings.
    SettingControls::DrawSwitches(
        {soundToggle.Get(), musicToggle.Get(), vibrateToggle.Get(), notiToggle.Get()});
    UpdateRemoveAdsState();
    UpdatePrivilegeState();
    GameAdsManager::Instance().ShowBanner();
    // Without a user the id part is empty, but the version is still shown.
    SetText(userIDVersionText,
            IdVersionLine(user ? user->UserId() : std::string(), std::string(GlobalInfo::versionName)));
}

// Pairs with the ShowBanner call in OnOpen, so the banner does not outlast the window.
void SettingViewUI::OnClose() {
    UIWindowBase::OnClose();
    GameAdsManager::Instance().HideBanner();
}

// Three states come out of this: not bought shows the offer text and takes taps; bought shows the
// purchased text and flag; bought with timed no-ads running adds the countdown. It runs on opening
// and again after a purchase made from this window.
void SettingViewUI::UpdateRemoveAdsState() {
    const UserProxy* user = UserProxy::Instance();
    const bool bought = user && user->HasPurchasedRemoveAds();
    SetTakesTaps(removeAdsBtn, !bought);
    SettingControls::SetShown(removeAdsStateText, !bought);
    SettingControls::SetShown(removeAdsStatePurchasedText, bought);
    SettingControls::SetShown(noAdsPurchasedFlag, bought);
    // `bought` is true only when `user` is non-null, so the short circuit also guards this
    // dereference.
    const bool timed = bought && user->IsInIceBreakNoAdsTime();
    SettingControls::SetShown(noAdsLimitTime, timed);
    // Fills the countdown at once, so it does not show its previous text until the next one-second
    // notification.
    if (timed) Tick();
}

void SettingViewUI::UpdatePrivilegeState() {
    const UserProxy* user = UserProxy::Instance();
    // A missing user counts as no running privilege, which leaves the offer text showing and the
    // button open to taps.
    const bool running = user && !user->IsPrivilegeExpired();
    SetTakesTaps(privilegeBtn, !running);
    SettingControls::SetShown(privilegeText, !running);
    SettingControls::SetShown(privilegePurchasedText, running);
    SettingControls::SetShown(privilegePurchasedFlag, running);
    // A privilege that runs forever shows as purchased but has no countdown; `running` again
    // implies a non-null user.
    const bool timed = running && !user->IsPrivilegeForever();
    SettingControls::SetShown(vipLimitTime, timed);
    if (timed) Tick();
}

void SettingViewUI::Tick() {
    const UserProxy* user = UserProxy::Instance();
    if (!user) return;
    const int64_t now = TimeTool::GetCurTimeStamp();
    // The end stamp minus the current stamp is what gets formatted: an end of 1000 at time 940
    // passes 60. Both stamps must use the same unit.
    if (user->IsInIceBreakNoAdsTime())
        SetText(noAdsLimitTimeText,
                TimeTool::FormatDHorHMorMS(user->GetLimitedItemEndStamp(ItemType::RemoveAds) - now));
    // A forever privilege is skipped, since its end stamp is not used for a countdown.
    if (!user->IsPrivilegeExpired() && !user->IsPrivilegeForever())
        SetText(vipLimitTimeText,
                TimeTool::FormatDHorHMorMS(user->GetUserData().privilegeVo.endAtTimeStamp - now));
}

void SettingViewUI::OnRemoveAds() {
    // The purchase may finish after this window is gone, so the callback holds it weakly and then
    // does nothing.
    const engine::WeakRef<SettingViewUI> self(this);
    SettingControls::PurchaseRemoveAds([self] {
        if (SettingViewUI* window = self.Get()) window->UpdateRemoveAdsState();
    });
}

void SettingViewUI::OnPrivilege() {
    const UserProxy* user = UserProxy::Instance();
    // The same condition that turns off the button's taps in UpdatePrivilegeState, checked again
    // at the moment of the press.
    if (user && !user->IsPrivilegeExpired()) return;
    UIManager& ui = UIManager::Instance();
    // This window closes before the privilege window opens. `ui` was fetched beforehand and no
    // member is used after this call, so the method does not depend on the window surviving it.
    ui.CloseUIWindow(this, true);
    ui.OpenUIWindow<UIPrivilegeView>({}, true);
}

// ---- mediator ----

std::vector<std::string> SettingViewUIMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

void SettingViewUIMediator::HandleNotification(const engine::INotification& notification) {
    SettingViewUI* window = ViewAs<SettingViewUI>();
    // An inactive window skips the tick; OnOpen brings its times up to date when it is shown
    // again.
    if (!window || !window->GetGameObject().ActiveInHierarchy()) return;
    if (notification.GetName() == NotiName::ONE_SECOND_INTERVAL) window->Tick();
}

// Handlers that need the window hold it weakly or get it through BindPress, while the others
// capture nothing. Sound clicks and switches are bound to the window's object as their owner.
void SettingViewUIMediator::OnRegister() {
    SettingViewUI* window = ViewAs<SettingViewUI>();
    if (!window) return;
    engine::GameObject& owner = window->GetGameObject();
    const engine::WeakRef<SettingViewUI> ref(window);
    VantorelAPIExtension::BindClickWithSound(window->closeButton.Get(), owner, [ref] {
        if (SettingViewUI* w = ref.Get()) UIManager::Instance().CloseUIWindow(w, true);
    });
    VantorelAPIExtension::BindClickWithSound(window->btnSupport.Get(), owner,
                                             [] { NativeManager::SendEmail(); });
    VantorelAPIExtension::BindClickWithSound(
        window->btnProfile.Get(), owner, [] { UIManager::Instance().OpenUIWindow<ProfileView>({}, true); });
    BindPress(*window, window->removeAdsBtn.Get(), &SettingViewUI::OnRemoveAds);
    BindPress(*window, window->privilegeBtn.Get(), &SettingViewUI::OnPrivilege);
    VantorelAPIExtension::BindClickWithSound(window->privacyText.Get(), owner,
                                             [] { SettingControls::OpenPrivacy(); });
    VantorelAPIExtension::BindClickWithSound(window->termsText.Get(), owner,
                                             [] { SettingControls::OpenTerms(); });

    // The music switch is given the home track's notification, so turning music on here starts the
    // home music. The toggles follow the field order of Switches, as in OnOpen.
    SettingControls::BindSwitches({window->soundToggle.Get(), window->musicToggle.Get(),
                                   window->vibrateToggle.Get(), window->notiToggle.Get()},
                                  owner, NotiName::PLAY_HOME_BG_MUSIC);
}

void CustomSettingUI::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    autoTipsToggle = &Child<engine::Toggle>("uiRoot/autoTips/autoTipsToggle");
    closeButton = &Child<engine::Button>("uiRoot/closeButton");
}

// Close is the only control connected here; the toggle bound in OnBind gets no handler.
void CustomSettingUIMediator::OnRegister() {
    CustomSettingUI* window = ViewAs<CustomSettingUI>();
    if (!window) return;
    const engine::WeakRef<CustomSettingUI> ref(window);
    VantorelAPIExtension::BindClickWithSound(window->closeButton.Get(), window->GetGameObject(), [ref] {
        if (CustomSettingUI* w = ref.Get()) UIManager::Instance().CloseUIWindow(w, true);
    });
}

} // namespace merrowin
