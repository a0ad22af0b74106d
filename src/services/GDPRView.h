#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <string>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// The one-time terms and privacy dialog. Only accepting removes it: the back key does nothing, and the
// two links open their pages and leave it open. Nothing in the start-up opens it at present.
class GDPRView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GDPRView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/GDPRView.prefab";
    static constexpr const char* TEXT_KEY = "UI_TERMS_DES";

    GDPRView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::FontText> content;
    engine::WeakRef<engine::Image> accept;
    engine::WeakRef<engine::FontText> terms, privacy;

    void OnBackPressed() override {}
    void OnOpen() override;

    // The dialog's text with the markers of the two linked phrases taken out.
    static std::string ContentText();
    static std::string TermsUrl();
    static std::string PrivacyUrl();

protected:
    void OnBind() override;
};

class GDPRViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "GDPRViewMediator";
    explicit GDPRViewMediator(GDPRView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
