#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace merrowin {

class ActivityProxyCore;

namespace engine {
class Button;
class TextGraphic;
} // namespace engine

// What the home page's offer and event icons share: the tap, bound once when the icon's object first
// becomes active (the binding lives as long as that object), the icon's own visibility, and the
// countdown text. The refreshes read everything from the feature's proxy each time and keep nothing.
class HomeOfferIcon : public engine::UIView {
public:
    static constexpr std::string_view TIMER_PATH = "txtTimer";

    // What a tap does with the class name of the window it opens; by default the home screen opens
    // it, animated, without arguments. Tests and tools listen here; returns the one replaced.
    using WindowOpener = std::function<void(std::string_view className)>;
    static WindowOpener SetWindowOpener(WindowOpener opener);

    engine::WeakRef<engine::TextGraphic> txtTimer;

protected:
    HomeOfferIcon() = default;

    // The icon's button and timer text, found by its OnBind.
    void BindTap(engine::Button& button);
    void BindTimer(engine::TextGraphic& timer);

    // What a tap opens.
    virtual void OnTap() = 0;

    // Sets the icon's own object active exactly when `shown`; returns `shown`.
    bool SetShown(bool shown);
    // The timer text: the remaining seconds as days and hours, hours:minutes:seconds or
    // minutes:seconds (zero too: "00:00").
    void WriteTimer(int64_t seconds);
    // The usual refresh: shown while the activity shows its icon, and then its countdown written.
    // Returns the activity when the icon is shown, else null.
    ActivityProxyCore* ShowActivity(ActivityProxyCore* activity);

    // Opens the feature's window by its class name.
    static void Open(std::string_view className);

    void OnEnable() override { BindClick(); }
    // The icon binds its children first, then calls this: an icon already active binds its tap now.
    void AfterBind() { BindClick(); }

private:
    void BindClick();

    engine::WeakRef<engine::Button> mButton;
    bool mClickBound = false;
};

// Shows or hides a part of an icon (red point, lock), when it has one.
void SetObjectActive(const engine::WeakRef<engine::GameObject>& object, bool active);

} // namespace merrowin
