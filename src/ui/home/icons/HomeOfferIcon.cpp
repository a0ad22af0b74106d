/*
 * Common mechanics for the offer icons. A derived icon hands over its button and timer, then calls
 * AfterBind; the tap is attached there or in OnEnable, whichever first finds the object active
 * with a button. A tap runs OnTap, and Open passes a class name to one opener shared by all icons.
 */
#include "ui/home/icons/HomeOfferIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/ActivityBaseProxy.h"
#include "ui/home/page/HomeWindows.h"

namespace merrowin {
namespace {

HomeOfferIcon::WindowOpener& Opener() {
    static HomeOfferIcon::WindowOpener opener = [](std::string_view className) {
        OpenHomeWindow(className, true);
    };
    return opener;
}

} // namespace

HomeOfferIcon::WindowOpener HomeOfferIcon::SetWindowOpener(WindowOpener opener) {
    WindowOpener previous = std::move(Opener());
    // An empty opener is allowed: Open then does nothing.
    Opener() = std::move(opener);
    return previous;
}

void HomeOfferIcon::BindTap(engine::Button& button) {
    mButton = &button;
}

void HomeOfferIcon::BindTimer(engine::TextGraphic& timer) {
    txtTimer = &timer;
}

bool HomeOfferIcon::SetShown(bool shown) {
    GetGameObject().SetActive(shown);
    return shown;
}

void HomeOfferIcon::WriteTimer(int64_t seconds) {
    if (engine::TextGraphic* timer = txtTimer.Get()) timer->SetText(TimeTool::FormatDHorHMorMS(seconds));
}

ActivityProxyCore* HomeOfferIcon::ShowActivity(ActivityProxyCore* activity) {
    // A null activity hides the icon just like one that wants no icon, so callers need no check of
    // their own.
    if (!SetShown(activity && activity->IsShowIcon())) return nullptr;
    WriteTimer(activity->GetRemainingSeconds());
    return activity;
}

void HomeOfferIcon::Open(std::string_view className) {
    if (const WindowOpener& open = Opener()) open(className);
}

void HomeOfferIcon::BindClick() {
    // Once: a second binding would sound and open twice per tap. Before the bind there is no button.
    if (mClickBound || !GetGameObject().ActiveInHierarchy()) return;
    engine::Button* button = mButton.Get();
    if (!button) return;
    // Set only after both checks, so a call that came too early leaves the binding to a later one.
    mClickBound = true;
    VantorelAPIExtension::BindClickWithSound(button, GetGameObject(), [this] { OnTap(); });
}

void SetObjectActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

} // namespace merrowin
