/*
 * Binds the quit dialog's three buttons to two outcomes: yes quits the engine, while no and close
 * both run OnNo. Leaving through OnNo takes two deferred steps, the window manager's close
 * callback and then a scheduled task that destroys the dialog.
 */
#include "ui/home/ExitGameView.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

namespace merrowin {

void ExitGameView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    yes = &Child<engine::Button>("uiRoot/yes");
    no = &Child<engine::Button>("uiRoot/no");
    close = &Child<engine::Button>("uiRoot/close");
}

void ExitGameView::OnYes() {
    engine::Engine::Current().Quit();
}

void ExitGameView::OnNo() {
    // Weak, because both callbacks run later and the dialog may be gone by then; each one looks it
    // up again before using it.
    const engine::WeakRef<ExitGameView> self(this);
    UIManager::Instance().CloseUIWindow(this, true, [self](UIWindowBase*, const UIArgs&) {
        ExitGameView* closed = self.Get();
        if (!closed) return;
        // The window manager is still inside its close when this runs: destroy on the next frame.
        closed->GetGameObject().Lifetime().Add(
            engine::Engine::Current().GetScheduler().AfterFrames(0, [self] {
                if (ExitGameView* dialog = self.Get()) UIManager::Instance().DestroyUI(dialog);
            }));
    });
}

// Reads the buttons that OnBind stored, so the view has to be bound before its mediator registers.
void ExitGameViewMediator::OnRegister() {
    ExitGameView* view = ViewAs<ExitGameView>();
    if (!view) return;
    BindPress(*view, view->yes.Get(), &ExitGameView::OnYes);
    BindPress(*view, view->no.Get(), &ExitGameView::OnNo);
    BindPress(*view, view->close.Get(), &ExitGameView::OnNo);
}

} // namespace merrowin
