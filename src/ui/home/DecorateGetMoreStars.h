#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// Too few stars for a building: win the next level to earn more. Its play button names that level.
class DecorateGetMoreStars : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.DecorateGetMoreStars";

    engine::WeakRef<engine::Image> btnClose, btnConfirm;
    engine::WeakRef<engine::FontText> txtConfirm;

    DecorateGetMoreStars() { uiType = UIType::PopUp; }
    void OnOpen() override;

protected:
    void OnBind() override;
};

class DecorateGetMoreStarsMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "DecorateGetMoreStarsMediator";
    explicit DecorateGetMoreStarsMediator(DecorateGetMoreStars& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
