#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

namespace merrowin {

namespace engine {
class Image;
}

// The rate-us pop-up: an up-vote starts the store's review flow, a down-vote or the close button just
// closes it.
class RateUsView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.RateUsView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/RateUsView.prefab";

    RateUsView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> closeBtn, downVoteBtn, upVoteBtn;

protected:
    void OnBind() override;
};

class RateUsViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "RateUsViewMediator";
    explicit RateUsViewMediator(RateUsView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
