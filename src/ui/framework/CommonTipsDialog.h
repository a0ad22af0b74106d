#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <functional>
#include <optional>
#include <string>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// What the tips dialog shows: texts already localised by the caller, and what OK does.
struct CommonTipsVo {
    std::string title;
    std::string content;
    std::function<void()> okCallback; // may be empty
};

// A modal dialog with a title, a text and an OK button.
class CommonTipsDialog final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.CommonTipsDialog";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Common/CommonTipsDialog.prefab";

    CommonTipsDialog() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::FontText> title;
    engine::WeakRef<engine::FontText> content;
    engine::WeakRef<engine::Image> okBtn;
    std::optional<CommonTipsVo> Vo;

protected:
    void OnBind() override;

public:
    // args[0] a CommonTipsVo: shown; anything else: no record (OK then just closes).
    void OnRefresh(const UIArgs& args) override;
};

// Runs the dialog's OK action, then closes it.
class CommonTipsDialogMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "CommonTipsDialogMediator";
    explicit CommonTipsDialogMediator(CommonTipsDialog& dialog) : engine::Mediator(NAME, &dialog) {}
    void OnRegister() override;
};

} // namespace merrowin
