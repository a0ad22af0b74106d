/*
 * Shows the terms and privacy dialog and handles its accept button and two links. The view binds
 * its child nodes and fills in the text when it opens, while the mediator attaches the click
 * handlers in OnRegister, so binding has to come first. Accepting records the choice in the player
 * record, closes the window and then destroys it through a scheduled step. The callbacks hold weak
 * references, since the window can be gone by the time they run.
 */
#include "services/GDPRView.h"

#include "engine/BuildSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/VantorelAPIExtension.h"
#include "platform/PlatformServices.h"
#include "shell/UserProxy.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

void GDPRView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    content = &Child<engine::FontText>("uiRoot/content");
    accept = &Child<engine::Image>("uiRoot/accept");
    terms = &Child<engine::FontText>("uiRoot/terms");
    privacy = &Child<engine::FontText>("uiRoot/privacy");
}

std::string GDPRView::ContentText() {
    std::string text = I18N::T(TEXT_KEY);
    // The search resumes where the last marker was cut out, because the following text has moved
    // up to that position. "Read %ts%Terms%te%" becomes "Read Terms".
    for (const std::string_view marker : {"%ts%", "%te%", "%ps%", "%pe%"})
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
            text.erase(at, marker.size());
    return text;
}

std::string GDPRView::TermsUrl() {
    return std::string(engine::BuildSettings::WEB_HOST) + "terms.html";
}

std::string GDPRView::PrivacyUrl() {
    return std::string(engine::BuildSettings::WEB_HOST) + "privacy.html";
}

void GDPRView::OnOpen() {
    UIWindowBase::OnOpen();
    if (engine::FontText* text = content.Get()) text->SetText(ContentText());
}

void GDPRViewMediator::OnRegister() {
    auto* view = ViewAs<GDPRView>();
    if (!view) return;
    const engine::WeakRef<GDPRView> ref(view);
    if (view->accept)
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(view->accept.Get())
            .Subscribe([ref](const engine::Unit&) {
                GDPRView* window = ref.Get();
                if (!window) return;
                if (UserProxy* user = UserProxy::Instance()) {
                    // The choice is recorded before the close begins, so it does not depend on the
                    // close callback being reached. Without a player record the window still
                    // closes.
                    user->SetFirstEnterGame(false);
                    user->SetPopGDPR(true);
                }
                // Destroyed, not kept hidden: the dialog never comes back. The destruction waits for the
                // window manager to finish the close it is in the middle of when this callback runs.
                UIManager::Instance().CloseUIWindow(window, true, [ref](UIWindowBase*, const UIArgs&) {
                    GDPRView* closed = ref.Get();
                    if (!closed) return;
                    closed->GetGameObject().Lifetime().Add(
                        engine::Engine::Current().GetScheduler().AfterFrames(0, [ref] {
                            // The reference is checked once more, since the window may have been
                            // destroyed between the close callback and this step.
                            if (GDPRView* dialog = ref.Get()) UIManager::Instance().DestroyUI(dialog);
                        }));
                });
            })
            .AddTo(view->GetGameObject());
    // The raw view pointer is used only while OnRegister runs; the click handler keeps just its
    // own copy of the address. A text that was not bound is skipped and leaves the other link
    // working.
    const auto link = [view](const engine::WeakRef<engine::FontText>& text, std::string url) {
        if (!text) return;
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(text.Get())
            .Subscribe(
                [url = std::move(url)](const engine::Unit&) { platform::Platform::Device().OpenUrl(url); })
            .AddTo(view->GetGameObject());
    };
    link(view->terms, GDPRView::TermsUrl());
    link(view->privacy, GDPRView::PrivacyUrl());
}

} // namespace merrowin
