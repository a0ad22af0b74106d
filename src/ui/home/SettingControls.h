#pragma once

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <string>
#include <type_traits>

namespace merrowin {

// What the pause, settings and side-menu windows share: their on/off switches, the music switch's
// rule and the privacy and terms links.
namespace SettingControls {

// Sets the switch to `on` without a value event, so drawing the stored setting changes nothing. Its
// target graphic is its off background and its graphic the on mark: exactly one of the two shows.
void SetSwitch(engine::Toggle* toggle, bool on);
// The colour of a switch row's picture while the switch is off.
inline constexpr engine::Color OFF_ICON_COLOR{0.55f, 0.58f, 0.63f, 0.8f};

// Runs `apply` with each value the player switches to, for as long as `owner` lives. Our toggle reports
// only changes, never its current value when a listener is attached, so there is no first value to
// skip: the first tap applies.
void BindSwitch(engine::Toggle* toggle, engine::GameObject& owner, std::function<void(bool)> apply);

// Stores the music setting; when it changed, sends `playNotification` (on) or "stop.bg.music" (off).
void ApplyMusic(bool on, const char* playNotification);

// The four settings switches of a window.
struct Switches {
    engine::Toggle* sound = nullptr;
    engine::Toggle* music = nullptr;
    engine::Toggle* vibrate = nullptr;
    engine::Toggle* noti = nullptr;
};
// Draws each switch from the stored setting.
void DrawSwitches(const Switches& switches);
// Each tap stores its setting (music through ApplyMusic with `playMusic`) and redraws the switch.
void BindSwitches(const Switches& switches, engine::GameObject& owner, const char* playMusic);

// Shows or hides the object of a component, or an object; nothing for one gone.
template <class T> void SetShown(const engine::WeakRef<T>& ref, bool shown) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        if (engine::GameObject* object = ref.Get()) object->SetActive(shown);
    } else if (T* component = ref.Get()) {
        component->GetGameObject().SetActive(shown);
    }
}

// The privacy link: the ad service's consent flow for a player in a consent region, else the page in
// the browser. The terms link: the terms page in the browser.
void OpenPrivacy();
void OpenTerms();

// Buys remove-ads (shop id 1) unless it is bought already; a purchase shows its confirmation, then
// runs `after`.
void PurchaseRemoveAds(std::function<void()> after);

} // namespace SettingControls
} // namespace merrowin
