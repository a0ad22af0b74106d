/*
 * Shows a titled message and runs an action on OK. OnBind finds the parts, OnRefresh stores the
 * record and fills the texts, and the mediator's click handler reads that record when OK is
 * pressed. The dialog must be bound before OnRegister runs, or no handler is attached.
 */
#include "ui/framework/CommonTipsDialog.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/VantorelAPIExtension.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

void CommonTipsDialog::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    title = &Child<engine::FontText>("uiRoot/titleBg/title");
    content = &Child<engine::FontText>("uiRoot/content");
    okBtn = &Child<engine::Image>("uiRoot/okBtn");
}

void CommonTipsDialog::OnRefresh(const UIArgs& args) {
    if (args.empty()) return;
    // Cleared before the type check, so a wrong argument leaves no earlier caller's action behind
    // OK; empty args return above and keep the record.
    Vo.reset();
    const auto* vo = std::any_cast<CommonTipsVo>(&args[0]);
    if (!vo) return;
    Vo = *vo;
    if (engine::FontText* text = title.Get()) text->SetText(vo->title);
    if (engine::FontText* text = content.Get()) text->SetText(vo->content);
}

void CommonTipsDialogMediator::OnRegister() {
    auto* dialog = ViewAs<CommonTipsDialog>();
    if (!dialog || !dialog->okBtn) return;
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(dialog->okBtn.Get())
        .Subscribe([dialog = engine::WeakRef<CommonTipsDialog>(dialog)](const engine::Unit&) {
            CommonTipsDialog* window = dialog.Get();
            if (!window) return;
            if (window->Vo && window->Vo->okCallback) window->Vo->okCallback();
            UIManager::Instance().CloseUIWindow(window, true);
        })
        .AddTo(dialog->GetGameObject());
}

} // namespace merrowin
